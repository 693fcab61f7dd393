// The web page's loop without a page: the window letterboxes the stage, pointers reach it (or
// the stand-ins' cards) one at a time, the back key and the page's visibility reach the game,
// and the stage is drawn only when and where it changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/stage.h"
#include "runtime/render/painter.h"
#include "runtime/render/sceneRenderer.h"
#include "game/standins/standInOverlay.h"
#include "backends/web/webLoop.h"
#include "backends/web/webServices.h"
#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

// A painter that draws nothing and counts whole redraws.
class CountingPainter final : public Painter {
 public:
  int clears = 0;
  void save() override {}
  void restore() override {}
  void setTransform(const Matrix& m) override { m_ = m; }
  void transform(const Matrix& m) override { m_ = m_ * m; }
  Matrix currentTransform() const override { return m_; }
  void beginPath() override {}
  void moveTo(Point) override {}
  void lineTo(Point) override {}
  void cubicTo(Point, Point, Point) override {}
  void closePath() override {}
  void fill(const Color&) override {}
  void fillGradient(const Gradient&) override {}
  void stroke(const Color&, const StrokeStyle&) override {}
  TextMetrics measureText(const std::string& text, const Font& font) override {
    return {font.size * 0.5 * text.size(), {0, -font.size, font.size * 0.5 * text.size(), font.size}};
  }
  void fillText(const std::string&, Point, const Font&, const Color&) override {}
  void clear(const Color&) override { ++clears; }
  Rect targetArea() const override { return {0, 0, 4000, 4000}; }
  void clipTo(const std::vector<PixelRect>&) override {}
  void unclip() override {}
  void beginGroup(const Rect&) override {}
  void endGroup(double, const GlowStyle*) override {}
  std::shared_ptr<Layer> createLayer(int w, int h) override { return std::make_shared<NullLayer>(w, h); }
  void drawLayer(const Layer&, const Matrix&, double) override {}

 private:
  class NullLayer final : public Layer {
   public:
    NullLayer(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    Painter& painter() override { return *painter_; }
    void finish() override {}

   private:
    int w_, h_;
    std::unique_ptr<CountingPainter> painter_ = std::make_unique<CountingPainter>();
  };
  Matrix m_;
};

// A stage with a button in the middle (100 px square at 498, 279) that counts taps.
constexpr const char* art = R"({"symbols":{
  "root":{"frames":1,"children":[{"name":"btn","symbol":"button","x":498,"y":279}]},
  "button":{"frames":1,"shapes":[{"kind":"rect","x":0,"y":0,"w":100,"h":100,"fill":"#ff0000"}]}}})";

struct Page {
  testing::StageFixture fixture{art};
  SceneRenderer renderer;
  CountingPainter game, overlay;
  WebLifecycle lifecycle;
  StandInOverlay cards{StandInOverlay::Options{}};
  std::vector<Rect> placed;
  std::vector<std::pair<int, int>> pixels;
  int taps = 0;
  double realMs = 0;  // the page's clock when input arrives
  std::unique_ptr<WebLoop> loop;

  Page() {
    fixture.start("root");
    fixture.root().child("btn").onTap("count", [this](PointerEvent&) { ++taps; });
    WebLoopHooks hooks;
    hooks.placeCanvases = [this](const Rect& area, int w, int h) {
      // As on the page: a canvas given another size loses its pixels.
      bool lost = pixels.empty() || pixels.back() != std::make_pair(w, h);
      placed.push_back(area);
      pixels.emplace_back(w, h);
      return lost;
    };
    hooks.now = [this] { return realMs; };
    loop = std::make_unique<WebLoop>(*fixture.stage, renderer, game, overlay, lifecycle, &cards, hooks);
  }
  Stage& stage() { return *fixture.stage; }
};

TEST(WebLoop, TheStageKeepsItsShapeInTheWindowWithPixelsForTheDisplay) {
  struct Case {
    double w, h, ratio;
    Rect area;
    int pixelW, pixelH;
  };
  for (const Case& c : std::vector<Case>{
           {844, 390, 3, {(844 - 390 * 1096.0 / 658) / 2, 0, 390 * 1096.0 / 658, 390}, 2192, 1316},  // phone, sideways
           {390, 844, 3, {0, (844 - 390 * 658.0 / 1096) / 2, 390, 390 * 658.0 / 1096}, 1370, 823},   // phone, upright
           {1096, 658, 1, {0, 0, 1096, 658}, 1096, 658},                                           // the stage's own size
       }) {
    Page p;
    p.loop->resize(c.w, c.h, c.ratio);
    ASSERT_EQ(p.placed.size(), 1u);
    EXPECT_NEAR(p.placed[0].x, c.area.x, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(p.placed[0].y, c.area.y, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(p.placed[0].w, c.area.w, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(p.placed[0].h, c.area.h, 1e-6) << c.w << "x" << c.h;
    EXPECT_EQ(p.pixels[0], std::make_pair(c.pixelW, c.pixelH)) << c.w << "x" << c.h;
  }
}

TEST(WebLoop, APointerInTheWindowLandsOnTheStageWhereThePlayerSeesIt) {
  Page p;
  p.loop->resize(844, 390, 3);
  // The window's centre is the stage's centre, on the button.
  p.loop->pointer(PointerPhase::Down, 1, 422, 195);
  p.loop->pointer(PointerPhase::Up, 1, 422, 195);
  EXPECT_EQ(p.taps, 1);
  // A tap in the band beside the stage reaches nothing.
  p.loop->pointer(PointerPhase::Down, 1, 20, 195);
  p.loop->pointer(PointerPhase::Up, 1, 20, 195);
  EXPECT_EQ(p.taps, 1);
}

TEST(WebLoop, OnePointerAtATime) {
  Page p;
  p.loop->resize(1096, 658, 1);
  p.loop->pointer(PointerPhase::Down, 7, 548, 329);    // the first finger
  p.loop->pointer(PointerPhase::Down, 8, 10, 10);      // a second finger meanwhile: ignored
  p.loop->pointer(PointerPhase::Move, 8, 10, 10);
  p.loop->pointer(PointerPhase::Up, 8, 10, 10);
  p.loop->pointer(PointerPhase::Up, 7, 548, 329);
  EXPECT_EQ(p.taps, 1);
  // A press the browser cancels ends where the finger was last seen, on the button.
  p.loop->pointer(PointerPhase::Down, 9, 548, 329);
  p.loop->pointer(PointerPhase::Cancel, 9, 0, 0);
  EXPECT_EQ(p.taps, 2);
}

TEST(WebLoop, ACardTakesThePointerAndTheBackKey) {
  Page p;
  p.loop->resize(1096, 658, 1);
  int answered = 0;
  ASSERT_TRUE(p.cards.showRating({"t", "m", "a", "l", "n"}, [&](RatingChoice) { ++answered; }));
  p.loop->pointer(PointerPhase::Down, 1, 548, 329);
  p.loop->pointer(PointerPhase::Up, 1, 548, 329);
  EXPECT_EQ(p.taps, 0) << "the game beneath a card sees no touch";
  int gameBackKeys = 0;
  p.lifecycle.keyDown().subscribe("test", [&](const std::string& k) { return k == "back" && ++gameBackKeys; });
  EXPECT_TRUE(p.loop->backKey());
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(gameBackKeys, 0);
  EXPECT_EQ(p.cards.card(), StandInOverlay::Card::None);
  EXPECT_TRUE(p.loop->backKey());
  EXPECT_EQ(gameBackKeys, 1);
}

TEST(WebLoop, ABackKeyNobodyTakesIsLetGo) {
  Page p;
  EXPECT_FALSE(p.loop->backKey());
}

TEST(WebLoop, DrawsOnlyWhenTheStageChanged) {
  Page p;
  p.loop->resize(1096, 658, 1);
  for (int n = 0; n < 10; ++n) p.loop->frame(n * 1000.0 / 60);
  EXPECT_EQ(p.game.clears, 1) << "a still stage is drawn once";
  p.fixture.root().child("btn").setX(10);
  p.loop->frame(200);
  p.loop->frame(220);
  EXPECT_EQ(p.game.clears, 2);
}

TEST(WebLoop, RedrawsOnlyWhatMovedAndAllOfItWhenTheCanvasChanged) {
  Page p;
  p.loop->resize(1096, 658, 1);
  p.loop->frame(0);
  RedrawCount first = p.loop->redrawn();
  EXPECT_EQ(first.frames, 1u);
  EXPECT_EQ(first.wholeFrames, 1u);
  EXPECT_EQ(first.pixels, 1096.0 * 658);
  // The button moves: where it was and where it is are redrawn, and nothing else.
  p.fixture.root().child("btn").setX(10);
  p.loop->frame(100);
  RedrawCount moved = p.loop->redrawn();
  EXPECT_EQ(moved.frames, 2u);
  EXPECT_EQ(moved.wholeFrames, 1u);
  double square = moved.pixels - first.pixels;
  EXPECT_GE(square, 2 * 100.0 * 100);
  EXPECT_LE(square, 2 * 106.0 * 106) << "the button's two places, with a few pixels for antialiasing";
  // A window of another size gives the canvas another size: everything is drawn again.
  p.loop->resize(844, 390, 3);
  p.loop->frame(200);
  RedrawCount resized = p.loop->redrawn();
  EXPECT_EQ(resized.frames, 3u);
  EXPECT_EQ(resized.wholeFrames, 2u);
  EXPECT_EQ(resized.pixels - moved.pixels, double(p.renderer.width()) * p.renderer.height());
  // The same size again keeps the canvas and its picture: nothing to draw.
  p.loop->resize(844, 390, 3);
  p.loop->frame(300);
  EXPECT_EQ(p.loop->redrawn().frames, 3u);
}

TEST(WebLoop, AHiddenPageIsTheGameSentToTheBack) {
  Page p;
  int activated = 0, deactivated = 0;
  p.lifecycle.activated().subscribe("test", [&] { ++activated; });
  p.lifecycle.deactivated().subscribe("test", [&] { ++deactivated; });
  p.loop->resize(1096, 658, 1);
  p.loop->visibility(false);
  p.loop->visibility(false);
  EXPECT_EQ(deactivated, 1);
  p.loop->frame(100);
  EXPECT_EQ(p.game.clears, 0) << "nothing is drawn while hidden";
  p.loop->visibility(true);
  EXPECT_EQ(activated, 1);
  p.loop->frame(200);
  EXPECT_EQ(p.game.clears, 1);
}

TEST(WebLoop, SleepsUntilSomethingIsDue) {
  Page p;
  p.loop->resize(1096, 658, 1);
  EXPECT_EQ(p.loop->frame(0), -1) << "the first picture drawn, a still stage wants no frame until an input";
  EXPECT_EQ(p.loop->framesDrawn(), 1u);
  // A timer of the game wakes the loop when it is due.
  bool ran = false;
  p.stage().addTimer(&p.fixture.root(), 500, 0, [&] {
    ran = true;
    p.fixture.root().child("btn").setX(20);
  });
  EXPECT_NEAR(p.loop->nextFrameIn(), 500, 1);
  // The page slept 500 ms: idle time, not a stall, so the stage catches all of it up, and the
  // frame draws what the timer moved.
  EXPECT_EQ(p.loop->frame(517), -1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(p.loop->framesDrawn(), 2u);
  // Input that changes the picture wants the next frame.
  p.fixture.root().child("btn").onPress("move", [&](PointerEvent&) { p.fixture.root().child("btn").setX(30); });
  // A tap long after, with no frame in between, happens at its own time.
  p.realMs = 10000;
  p.loop->pointer(PointerPhase::Down, 1, 70, 329);
  EXPECT_EQ(p.loop->nextFrameIn(), 0);
  p.loop->pointer(PointerPhase::Up, 1, 80, 329);
  EXPECT_EQ(p.taps, 1);
  EXPECT_GE(p.stage().now(), 9990);
}

TEST(WebLoop, ATimeHiddenIsAStallNotIdleTime) {
  Page p;
  p.loop->resize(1096, 658, 1);
  p.loop->frame(0);
  p.loop->frame(17);
  p.realMs = 1000;
  p.loop->visibility(false);
  std::int64_t away = p.stage().now();
  p.realMs = 60000;
  p.loop->visibility(true);
  p.loop->frame(60000);
  EXPECT_LE(p.stage().now() - away, FrameClock::maxStepMs + 34) << "the game resumes where it was";
}

TEST(WebLoop, AResizeDropsTheLayersOfTheOldSize) {
  Page p;
  p.loop->resize(1096, 658, 1);
  p.loop->frame(0);
  ASSERT_GT(p.renderer.cacheStats().entries, 0u);
  std::size_t oneSize = p.renderer.cacheStats().bytes;
  p.loop->resize(844, 390, 3);
  EXPECT_EQ(p.renderer.cacheStats().entries, 0u);
  p.loop->frame(17);
  EXPECT_GT(p.renderer.cacheStats().bytes, oneSize) << "only the new size's layers, drawn larger";
  p.loop->resize(1096, 658, 1);
  p.loop->frame(34);
  EXPECT_EQ(p.renderer.cacheStats().bytes, oneSize) << "turned back, the cache holds one size's layers again";
}

}  // namespace
}  // namespace sb
