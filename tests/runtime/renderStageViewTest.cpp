// Where the stage sits in a window: stretched over all of it, or letterboxed in its own shape,
// and the pointer's way from window coordinates (or fractions of the window) onto the stage.
#include <gtest/gtest.h>

#include "runtime/render/stageView.h"

namespace {

using sb::Point;
using sb::Rect;
using sb::StageFit;
using sb::StageView;

TEST(StageView, StretchedOrLetterboxedTheStageFillsWhatItShould) {
  struct Case {
    const char* name;
    StageFit fit;
    double w, h;
    Rect area;
    Point window, stage;  // a window point and where it lands on the stage
  };
  const Case cases[] = {
      {"stretched at the stage's size", StageFit::Stretch, 1096, 658, {0, 0, 1096, 658}, {100, 200}, {100, 200}},
      {"stretched scales x and y apart", StageFit::Stretch, 548, 1316, {0, 0, 548, 1316}, {274, 658}, {548, 329}},
      {"letterboxed at the stage's size", StageFit::Letterbox, 1096, 658, {0, 0, 1096, 658}, {10, 20}, {10, 20}},
      {"a tall window gets bands above and below", StageFit::Letterbox, 548, 1316, {0, 493.5, 548, 329},
       {274, 658}, {548, 329}},
      {"a wide window gets bands at the sides", StageFit::Letterbox, 2192, 658, {548, 0, 1096, 658},
       {548, 0}, {0, 0}},
      {"a point in a band lies off the stage", StageFit::Letterbox, 2192, 658, {548, 0, 1096, 658},
       {100, 329}, {-448, 329}},
      {"twice the size, letterboxed", StageFit::Letterbox, 2192, 1316, {0, 0, 2192, 1316}, {2192, 1316}, {1096, 658}},
  };
  for (const auto& c : cases) {
    StageView v{c.fit, c.w, c.h};
    Rect a = v.stageArea();
    EXPECT_DOUBLE_EQ(a.x, c.area.x) << c.name;
    EXPECT_DOUBLE_EQ(a.y, c.area.y) << c.name;
    EXPECT_DOUBLE_EQ(a.w, c.area.w) << c.name;
    EXPECT_DOUBLE_EQ(a.h, c.area.h) << c.name;
    Point s = v.toStage(c.window);
    EXPECT_DOUBLE_EQ(s.x, c.stage.x) << c.name;
    EXPECT_DOUBLE_EQ(s.y, c.stage.y) << c.name;
    Point back = v.toWindow(s);
    EXPECT_NEAR(back.x, c.window.x, 1e-9) << c.name;
    EXPECT_NEAR(back.y, c.window.y, 1e-9) << c.name;
    Point f = v.fractionToStage(c.window.x / c.w, c.window.y / c.h);
    EXPECT_NEAR(f.x, c.stage.x, 1e-9) << c.name;
    EXPECT_NEAR(f.y, c.stage.y, 1e-9) << c.name;
  }
}

TEST(StageView, ALetterboxedStageIsRenderedAtTheScaleOfItsOwnArea) {
  struct Case { int w, h; StageFit fit; double scale; };
  const Case cases[] = {
      {2192, 658, StageFit::Stretch, 2},      // stretched, the wider ratio decides
      {2192, 658, StageFit::Letterbox, 1},    // letterboxed, the narrower one
      {1096, 1316, StageFit::Letterbox, 1},
      {1920, 1080, StageFit::Letterbox, 1.75},  // 1080 / 658 = 1.64, rounded up
      {100, 60, StageFit::Letterbox, 0.25},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sb::stageScaleFor(c.w, c.h, 0, c.fit), c.scale) << c.w << "x" << c.h;
}

}  // namespace
