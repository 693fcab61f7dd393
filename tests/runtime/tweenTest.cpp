// Tweens of position, scale and opacity.
#include <gtest/gtest.h>

#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

using testing::StageFixture;

// Checks tweens by describing them with a TweenSettings chain, handing them to a clip and stepping
// the stage's clock to chosen milliseconds. Between steps the tests compare the clip's values with
// hand-computed ones, watch whether the callback has run, and read tweenCount, which drops once a
// tween has ended or its clip has left the display.
const std::string tweenArt = R"({"symbols":{
  "host": {"frames": 2, "stops": "all", "children": [{"name": "a", "symbol": "box"}, {"name": "b", "symbol": "box", "frames": 1}]},
  "box": {"shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ffffff"}]}
}})";

TEST(Tween, LinearMoveCompletesOnTimeWithItsCallback) {
  StageFixture f(tweenArt);
  Clip& a = f.start("host").child("a");
  std::int64_t doneAt = -1;
  a.tween(TweenSettings().to(500).toX(100).toAlpha(0).easing(Ease::Linear).then([&] { doneAt = f.stage->now(); }));
  f.stage->advance(250);
  // Half of the 500 ms has passed, so x is halfway from 0 to 100 and alpha halfway from 1 to 0.
  EXPECT_NEAR(a.x(), 50, 1e-9);
  EXPECT_NEAR(a.alpha(), 0.5, 1e-9);
  f.stage->advance(250);
  EXPECT_EQ(doneAt, 500);
  EXPECT_EQ(a.x(), 100);
  EXPECT_EQ(f.stage->tweenCount(), 0u);
}

TEST(Tween, EndlessYoyoWithAPauseIsWhereItShouldBe) {
  StageFixture f(tweenArt);
  Clip& a = f.start("host").child("a");
  bool completed = false;
  // Scale to 0.9 over 500 ms and back, pausing 200 ms between passes.
  a.tween(TweenSettings().to(500).toScale(0.9).easing(Ease::Linear).repeating(-1, true, 200).then([&] { completed = true; }));
  struct Case { std::int64_t at; double scale; };
  std::int64_t now = 0;
  // Times are counted from the start. A full cycle takes 1400 ms: 500 down, 200 still, 500 back,
  // 200 still. So 950 is 250 ms into the way back, and 1650 is 250 ms into the second cycle; both
  // give 0.95.
  for (const Case& c : std::vector<Case>{{250, 0.95}, {500, 0.9}, {600, 0.9}, {700, 0.9}, {950, 0.95},
                                         {1200, 1.0}, {1350, 1.0}, {1650, 0.95}, {2100, 0.9}, {2350, 0.95}}) {
    f.stage->advance(c.at - now);
    now = c.at;
    EXPECT_NEAR(a.scaleX(), c.scale, 1e-9) << "at " << c.at;
    EXPECT_NEAR(a.scaleY(), c.scale, 1e-9) << "at " << c.at;
  }
  f.stage->advance(60000);
  EXPECT_FALSE(completed);
  EXPECT_EQ(f.stage->tweenCount(), 1u);
}

TEST(Tween, CountedRepeatsEndWhereTheLastPassEnds) {
  StageFixture f(tweenArt);
  Clip& a = f.start("host").child("a");
  std::int64_t doneAt = -1;
  // The 2 counts the repeats after the first pass, not the passes.
  a.tween(TweenSettings().to(100).toY(10).easing(Ease::Linear).repeating(2, true, 50).then([&] { doneAt = f.stage->now(); }));
  f.stage->advance(399);
  EXPECT_EQ(doneAt, -1);
  f.stage->advance(1);
  EXPECT_EQ(doneAt, 400);  // three passes of 100 and two pauses of 50
  EXPECT_EQ(a.y(), 10);    // forward, back, forward
}

TEST(Tween, ANewTweenTakesOverTheSamePropertyAndEasesApply) {
  StageFixture f(tweenArt);
  Clip& a = f.start("host").child("a");
  bool firstDone = false;
  a.tween(TweenSettings().to(1000).toX(1000).toY(50).easing(Ease::Linear).then([&] { firstDone = true; }));
  f.stage->advance(100);
  // After 100 of its 1000 ms the first tween has brought x to 100, and the new one starts from
  // there. It names only x, so y stays with the first.
  a.tween(TweenSettings().to(100).toX(0).easing(Ease::QuadOut));
  f.stage->advance(50);
  EXPECT_NEAR(a.x(), 100 * (1 - 0.75), 1e-9);  // quad out at half time is 3/4 of the way
  // Runs past the first tween's end at 1000 ms, which still calls back although it lost x on the
  // way.
  f.stage->advance(2000);
  EXPECT_EQ(a.x(), 0);
  EXPECT_EQ(a.y(), 50);  // the first tween kept animating y
  EXPECT_TRUE(firstDone);
}

TEST(Tween, ATweenOfAClipThatLeftTheDisplayStopsWithoutItsCallback) {
  StageFixture f(tweenArt);
  Clip& host = f.start("host");
  bool done = false;
  host.child("b").tween(TweenSettings().to(300).toX(100).then([&] { done = true; }));
  f.stage->advance(100);
  // b exists on frame 1 only, so this jump removes it 100 ms into a tween of 300.
  host.gotoAndStop(2);
  f.stage->advance(500);
  EXPECT_FALSE(done);
  EXPECT_EQ(f.stage->tweenCount(), 0u);
}

}  // namespace
}  // namespace sb
