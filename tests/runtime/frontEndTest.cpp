// The front end every backend shares: one pointer drives the stage from down to up, the
// overlay takes the pointer where it says (all of it while modal) and the back key first, the
// stage beneath an opaque overlay is not drawn, a screen left behind drops its layers, the
// cursor follows what lies under the pointer, and the game's exit ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/render/frontEnd.h"
#include "runtime/render/sceneRenderer.h"
#include "runtime/render/screenOverlay.h"
#include "runtime/services/hostLifecycle.h"
#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

// A button at (0, 0, 100, 100) that counts taps; the root has two frames (two screens).
constexpr const char* art = R"({"symbols":{
  "root":{"frames":2,"children":[{"name":"btn","symbol":"button","x":0,"y":0}]},
  "button":{"frames":1,"shapes":[{"kind":"rect","x":0,"y":0,"w":100,"h":100,"fill":"#ff0000"}]}}})";

// An overlay over the band y >= 500, or over everything while modal; it logs what reaches it.
class BandOverlay final : public ScreenOverlay {
 public:
  bool shown = true, isModal = false, isOpaque = false, takesBack = false;
  std::vector<std::string> got;

  bool takesPointer(Point p) const override { return shown && (isModal || p.y >= 500); }
  bool modal() const override { return shown && isModal; }
  void pointerDown(Point) override { got.push_back("down"); }
  void pointerMove(Point) override { got.push_back("move"); }
  void pointerUp(Point) override { got.push_back("up"); }
  bool handCursorAt(Point p) const override { return p.x < 50; }
  bool backKey() override {
    got.push_back("back");
    return takesBack;
  }
  bool empty() const override { return !shown; }
  bool opaque() const override { return isOpaque; }
  std::uint64_t version() const override { return 1; }
  void paint(Painter&) const override {}
  Rect paintArea() const override { return {0, 500, 1096, 158}; }
};

class TestLifecycle final : public HostLifecycle {
 public:
  void keepAwake() override {}
  std::string architecture() override { return "x86"; }
};

struct Front {
  testing::StageFixture fixture{art};
  SceneRenderer renderer;
  BandOverlay overlay;
  TestLifecycle lifecycle;
  std::vector<bool> cursor;
  int taps = 0, stagePresses = 0, stageMoves = 0, dropped = 0, keys = 0;
  std::unique_ptr<FrontEnd> front;

  explicit Front(bool withOverlay = true) {
    fixture.start("root");
    fixture.root().stop();
    fixture.root().child("btn").onTap("count", [this](PointerEvent&) { ++taps; });
    fixture.stage->stagePress.subscribe(fixture.root(), "presses", [this](PointerEvent&) { ++stagePresses; });
    fixture.stage->stageMove.subscribe(fixture.root(), "moves", [this](PointerEvent&) { ++stageMoves; });
    lifecycle.keyDown().subscribe("game", [this](const std::string&) { return ++keys > 0; });
    front = std::make_unique<FrontEnd>(*fixture.stage, renderer,
                                       FrontEndOptions{.overlay = withOverlay ? &overlay : nullptr,
                                                       .lifecycle = &lifecycle,
                                                       .dropLayersOnScreenChange = true,
                                                       .layersDropped = [this] { ++dropped; },
                                                       .setHandCursor = [this](bool hand) { cursor.push_back(hand); }});
  }
  void tap(std::int64_t id, Point p) {
    front->pointer(PointerPhase::Down, id, p);
    front->pointer(PointerPhase::Up, id, p);
  }
};

TEST(FrontEnd, OnePointerDrivesTheStageFromDownToUp) {
  struct Case {
    const char* what;
    std::vector<std::pair<PointerPhase, std::int64_t>> events;  // all at the button
    int taps;
  };
  using P = PointerPhase;
  for (const Case& c : std::vector<Case>{
           {"a tap", {{P::Down, 1}, {P::Up, 1}}, 1},
           {"a second pointer meanwhile is ignored", {{P::Down, 1}, {P::Down, 2}, {P::Up, 2}, {P::Up, 1}}, 1},
           {"an up of a pointer that is not down does nothing", {{P::Up, 3}}, 0},
           {"a cancelled press ends where the pointer was last seen", {{P::Down, 1}, {P::Cancel, 1}}, 1},
           {"a down of the pointer already down is a fresh press", {{P::Down, 1}, {P::Down, 1}, {P::Up, 1}}, 1},
       }) {
    Front f;
    for (auto [phase, id] : c.events) f.front->pointer(phase, id, {50, 50});
    EXPECT_EQ(f.taps, c.taps) << c.what;
    EXPECT_FALSE(f.front->pressed()) << c.what;
  }
  // A cancel reported far away still lands where the finger was.
  Front f;
  f.front->pointer(PointerPhase::Down, 4, {50, 50});
  f.front->pointer(PointerPhase::Cancel, 4, {900, 600});
  EXPECT_EQ(f.taps, 1);
  EXPECT_TRUE(f.overlay.got.empty());
}

TEST(FrontEnd, AFingerNeverHoversAMouseDoes) {
  Front f(false);
  f.front->pointer(PointerPhase::Move, 1, {50, 50}, /*hovers*/ false);
  EXPECT_EQ(f.stageMoves, 0);
  f.front->pointer(PointerPhase::Move, 1, {50, 50}, /*hovers*/ true);
  EXPECT_EQ(f.stageMoves, 1);
  // While one pointer is down, another's moves go nowhere.
  f.front->pointer(PointerPhase::Down, 1, {50, 50});
  f.front->pointer(PointerPhase::Move, 2, {60, 60});
  EXPECT_EQ(f.stageMoves, 1);
}

TEST(FrontEnd, TheOverlayTakesThePointerWhereItSaysAndAllOfItWhileModal) {
  Front f;
  f.tap(1, {50, 600});  // on the band
  EXPECT_EQ(f.overlay.got, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(f.stagePresses, 0);
  f.tap(1, {50, 50});  // above it: the stage's
  EXPECT_EQ(f.taps, 1);
  // A drag stays with whoever took its press...
  f.overlay.got.clear();
  f.front->pointer(PointerPhase::Down, 1, {50, 50});
  f.front->pointer(PointerPhase::Move, 1, {50, 600});
  f.front->pointer(PointerPhase::Up, 1, {50, 600});
  EXPECT_TRUE(f.overlay.got.empty());
  // ... unless a card comes up meanwhile: from then on everything is the card's.
  f.front->pointer(PointerPhase::Down, 1, {50, 50});
  f.overlay.isModal = true;
  f.front->pointer(PointerPhase::Move, 1, {50, 60});
  f.front->pointer(PointerPhase::Up, 1, {50, 50});
  EXPECT_EQ(f.overlay.got, (std::vector<std::string>{"move", "up"}));
  f.tap(1, {50, 50});
  EXPECT_EQ(f.taps, 1) << "the press before the card never became a tap, nor any after";
  EXPECT_EQ(f.overlay.got, (std::vector<std::string>{"move", "up", "down", "up"}));
}

TEST(FrontEnd, TheBackKeyIsTheOverlaysFirst) {
  Front f;
  f.overlay.takesBack = true;
  EXPECT_TRUE(f.front->backKey());
  EXPECT_EQ(f.keys, 0);
  f.overlay.takesBack = false;
  EXPECT_TRUE(f.front->backKey());
  EXPECT_EQ(f.keys, 1);
}

TEST(FrontEnd, BeneathAnOpaqueOverlayTheStageIsNotDrawn) {
  Front f;
  struct Case {
    bool shown, opaque, visible;
    bool drawn, stage, overlay;
  };
  for (const Case& c : std::vector<Case>{
           {false, false, true, true, true, false},
           {true, false, true, true, true, true},
           {true, true, true, true, false, true},
           {true, false, false, false, false, false},  // nobody sees it: nothing is drawn
       }) {
    f.overlay.shown = c.shown;
    f.overlay.isOpaque = c.opaque;
    FrontEnd::Frame frame = f.front->frame(c.visible);
    EXPECT_EQ(frame.shown, c.drawn);
    EXPECT_EQ(frame.drawStage, c.stage);
    EXPECT_EQ(frame.overlay != nullptr, c.overlay);
  }
}

TEST(FrontEnd, AScreenLeftBehindDropsItsLayersOnceTheNextIsDrawn) {
  Front f;
  f.front->frame();
  f.front->drawn(true);
  EXPECT_EQ(f.dropped, 0) << "the first screen drops nothing";
  f.fixture.root().gotoAndStop(2);
  f.front->frame(false);
  f.front->drawn(false);
  EXPECT_EQ(f.dropped, 0) << "not before the new screen is rendered";
  f.front->frame();
  f.front->drawn(true);
  EXPECT_EQ(f.dropped, 1);
  f.front->frame();
  f.front->drawn(true);
  EXPECT_EQ(f.dropped, 1);
}

TEST(FrontEnd, TheCursorFollowsWhatLiesUnderThePointer) {
  Front f;
  f.front->pointer(PointerPhase::Move, 1, {50, 50});  // the button
  f.front->pointer(PointerPhase::Move, 1, {60, 60});  // still the button: no change
  f.front->pointer(PointerPhase::Move, 1, {300, 300});
  f.front->pointer(PointerPhase::Move, 1, {20, 600});  // the overlay's hand
  f.front->pointer(PointerPhase::Move, 1, {20, 620}, true, /*hasCursor*/ false);
  EXPECT_EQ(f.cursor, (std::vector<bool>{true, false, true}));
}

TEST(FrontEnd, TheGamesExitEndsItUnlessTheHostGoesOn) {
  for (bool ends : {true, false}) {
    Front f;
    f.front = std::make_unique<FrontEnd>(*f.fixture.stage, f.renderer,
                                         FrontEndOptions{.lifecycle = &f.lifecycle, .endsOnExit = ends});
    f.lifecycle.exit();
    f.front->advance(10);
    EXPECT_EQ(f.front->ended(), ends);
    f.tap(1, {50, 50});
    EXPECT_EQ(f.taps, ends ? 0 : 1);
    EXPECT_EQ(f.front->frame().shown, !ends);
  }
}

}  // namespace
}  // namespace sb
