// What an effect lays over the stage without touching the game: a clip's nudge (drawn, never hit
// or counted in bounds), a look-only clip (neither hit nor counted), and a cross-fade from the
// picture on view to the next (the pixels in between blend the two; input and the tree are the
// new scene's at once).
#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/render/cairo/renderer.h"
#include "tests/runtime/renderFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// A red box over a white one, each 40 by 20, in a holder; the blue symbol for a second scene.
const char* art = R"({"symbols": {
  "red": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ff0000"}]},
  "white": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ffffff"}]},
  "blue": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 1096, "h": 658, "fill": "#0000ff"}]},
  "root": {"frames": 2, "stops": "all", "children": [
    {"name": "w", "symbol": "white", "x": 300, "y": 100, "frames": [1, 1]},
    {"name": "b", "symbol": "red", "x": 100, "y": 100, "frames": [1, 1]},
    {"name": "sea", "symbol": "blue", "frames": [2, 2]}]}
}})";

struct Drawn {
  Scene scene{art};
  Renderer renderer;
  Clip& box() { return scene.root->child("b"); }
  Rgba pixel(double x, double y) {
    renderer.render(*scene.stage);
    return at(renderer, x, y);
  }
};

TEST(Nudge, IsDrawnButNeverHitNorCountedNorReported) {
  struct Case {
    const char* name;
    Nudge nudge;
    Point drawnAt, notDrawnAt;
  };
  const Case cases[] = {
      {"shifted", {.dx = 200, .dy = 0}, {320, 110}, {120, 110}},
      {"turned a quarter about its middle", {.rotation = 90, .pivot = {20, 10}}, {120, 95}, {105, 110}},
      {"scaled twice about its middle", {.scale = 2, .pivot = {20, 10}}, {85, 95}, {75, 85}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn d;
    Clip& box = d.box();
    Rect before = box.bounds();
    box.setNudge(c.nudge);
    EXPECT_TRUE(isRed(d.pixel(c.drawnAt.x, c.drawnAt.y)));
    EXPECT_FALSE(isRed(d.pixel(c.notDrawnAt.x, c.notDrawnAt.y)));
    // Everything a program reads of the clip stays where the clip is.
    EXPECT_EQ(d.scene.stage->hitTest({110, 105}), &box);
    Rect after = box.bounds();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.w, before.w);
    EXPECT_EQ(box.x(), 100);
    EXPECT_EQ(box.rotation(), 0);
    EXPECT_EQ(box.alpha(), 1);
    box.clearNudge();
    EXPECT_TRUE(isRed(d.pixel(120, 110))) << "cleared, it is drawn where it is";
  }
}

TEST(Nudge, FadesGlowsAndGhostsOnlyThePicture) {
  Drawn d;
  Clip& box = d.box();
  box.setNudge({.alpha = 0.5});
  EXPECT_TRUE(near(d.pixel(120, 110), {128, 0, 0, 255}));
  box.setNudge({.glow = Glow{{1, 1, 0, 1}, 1, 6, 6, 2, 1}});
  EXPECT_FALSE(box.glow().has_value());
  Rgba beside = d.pixel(97, 110);
  EXPECT_GT(beside.r + beside.g, 100) << "the glow shows round it";
  // A hidden clip with a ghost is drawn faintly, and still is not hit.
  box.hide();
  box.setNudge({.ghost = 0.5});
  EXPECT_TRUE(near(d.pixel(120, 110), {128, 0, 0, 255}));
  EXPECT_NE(d.scene.stage->hitTest({110, 105}), &box);
  box.setNudge({});
  EXPECT_TRUE(isBlack(d.pixel(120, 110)));
}

TEST(LookOnly, TakesNoPointerAndCountsInNoBounds) {
  Drawn d;
  Clip& holder = *d.scene.root;
  Rect before = holder.bounds();
  auto cover = d.scene.stage->create("red", "cover");
  cover->setPosition(100, 100);
  cover->lookOnly = true;
  holder.addChild(cover);
  cover->setPosition(600, 400);
  EXPECT_TRUE(isRed(d.pixel(620, 410))) << "it is drawn";
  EXPECT_EQ(d.scene.stage->hitTest({610, 405}), nullptr);
  cover->setPosition(100, 100);
  EXPECT_EQ(d.scene.stage->hitTest({110, 105}), &d.box()) << "a touch goes to what lies beneath";
  Rect after = holder.bounds();
  EXPECT_EQ(after.w, before.w);
  EXPECT_EQ(after.h, before.h);
}

TEST(CrossFade, BlendsFromThePictureOnViewWhileTheNewSceneTakesTouches) {
  Drawn d;
  d.renderer.keepPicturesOf(*d.scene.stage);
  Stage& stage = *d.scene.stage;
  ASSERT_TRUE(isRed(d.pixel(120, 110)));
  stage.crossFade(200);
  d.scene.root->gotoAndStop(2);  // the blue sea over everything
  EXPECT_EQ(stage.hitTest({120, 110}), &d.scene.root->child("sea")) << "the new scene takes touches at once";
  Rgba start = d.pixel(120, 110);
  EXPECT_GT(start.r, 240) << "at first the old picture shows";
  stage.advance(100);
  EXPECT_TRUE(stage.dirty()) << "the fade draws every frame";
  Rgba half = d.pixel(120, 110);
  EXPECT_GT(half.r, 60);
  EXPECT_GT(half.b, 60) << "half way the two blend";
  stage.advance(120);
  EXPECT_TRUE(stage.dirty()) << "and once more after it ends";
  EXPECT_TRUE(near(d.pixel(120, 110), {0, 0, 255, 255}));
  EXPECT_FALSE(stage.fading());
  EXPECT_FALSE(d.renderer.render(stage)) << "then a still scene draws nothing";
}

TEST(CrossFade, WithNothingDrawnYetThereIsNoPictureToFadeFrom) {
  Drawn d;
  d.renderer.keepPicturesOf(*d.scene.stage);
  d.scene.stage->crossFade(200);
  d.scene.root->gotoAndStop(2);
  EXPECT_TRUE(near(d.pixel(120, 110), {0, 0, 255, 255})) << "the first picture is the new scene";
}

}  // namespace
}  // namespace sb
