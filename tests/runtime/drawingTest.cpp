// Bounds and overlap, line drawing, a clip that follows the pointer, text fields.
#include <gtest/gtest.h>

#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

using testing::StageFixture;

// The group's placement and scale make stage and local coordinates differ, so a test that mixes
// them up fails. The box's stroke is 2 wide, so its bounds run from -1 to 61.
const std::string drawArt = R"({"symbols":{
  "host": {"children": [
    {"name": "group", "symbol": "group", "x": 100, "y": 50, "scale": 2},
    {"name": "lone", "symbol": "box", "x": 230, "y": 60},
    {"name": "far", "symbol": "box", "x": 800, "y": 500},
    {"name": "label", "symbol": "label", "x": 10, "y": 600}
  ]},
  "group": {"children": [{"name": "inner", "symbol": "box", "x": 10, "y": 10}, {"name": "off", "symbol": "box", "x": 500, "visible": false}]},
  "box": {"shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ffffff","stroke":"#1a1a2e","width":2}]},
  "label": {"shapes": [{"kind":"text","x":0,"y":30,"width":200,"text":"0","field":true}]}
}})";

TEST(Drawing, BoundsAreInStageCoordinatesAndOverlapIsOnThem) {
  StageFixture f(drawArt);
  Clip& host = f.start("host");
  // x is 118 and w is 124, so the right edge lies at 242.
  Rect inner = host.child("group").child("inner").bounds();
  EXPECT_NEAR(inner.x, 100 + 2 * (10 - 1), 1e-9);  // the stroke reaches 1 px outside
  EXPECT_NEAR(inner.w, 2 * 62, 1e-9);
  // Were "off" counted, the right edge would be 1222 instead of 242.
  Rect group = host.child("group").bounds();  // the hidden child does not count
  EXPECT_NEAR(group.right(), inner.right(), 1e-9);
  // The lone box starts at x 229, left of the group's edge at 242, and their heights overlap too.
  EXPECT_TRUE(host.child("group").hitTestObject(host.child("lone")));
  EXPECT_FALSE(host.child("group").hitTestObject(host.child("far")));
  host.child("far").setPosition(200, 100);
  EXPECT_TRUE(host.child("far").hitTestObject(host.child("group")));
}

TEST(Drawing, LinesAreDrawnHitAndCleared) {
  StageFixture f(drawArt);
  Clip& host = f.start("host");
  auto pad = f.stage->createEmpty("pad");
  host.addChild(pad);
  pad->graphics().lineStyle(10, parseColor("#c62828"));
  pad->graphics().moveTo(500, 300);
  pad->graphics().lineTo(600, 300);
  // The line is 10 wide, so it covers y 295 to 305: 303 hits and 320 misses.
  EXPECT_EQ(f.stage->hitTest({550, 303}), pad.get());
  EXPECT_EQ(f.stage->hitTest({550, 320}), nullptr);
  Rect b = pad->bounds();
  // Half the line's width is added past each end, giving 495 to 605.
  EXPECT_NEAR(b.x, 495, 1e-9);
  EXPECT_NEAR(b.w, 110, 1e-9);
  pad->graphics().clear();
  EXPECT_EQ(f.stage->hitTest({550, 303}), nullptr);
}

TEST(Drawing, AFollowerKeepsItsOriginUnderThePointer) {
  StageFixture f(drawArt);
  Clip& host = f.start("host");
  Clip& inner = host.child("group").child("inner");
  inner.startFollow();
  f.stage->pointerMove({300, 250});
  // Under the parent's offset and scale, the clip's own position has to become (100, 100) for its
  // origin to land on the pointer.
  Point at = inner.localToGlobal({0, 0});
  EXPECT_NEAR(at.x, 300, 1e-9);
  EXPECT_NEAR(at.y, 250, 1e-9);
  inner.stopFollow();
  f.stage->pointerMove({10, 10});
  EXPECT_NEAR(inner.localToGlobal({0, 0}).x, 300, 1e-9);
}

TEST(Drawing, TextFieldsShowTheirString) {
  StageFixture f(drawArt);
  Clip& label = f.start("host").child("label");
  // The "0" in the art does not count: text() has no value until setText gives one.
  EXPECT_FALSE(label.text().has_value());
  // Cleared first so that only setText can account for the dirty mark checked below.
  f.stage->clearDirty();
  label.setText("10:50");
  EXPECT_EQ(*label.text(), "10:50");
  EXPECT_TRUE(f.stage->dirty());
}

TEST(Drawing, GlowIsSetAndCleared) {
  StageFixture f(drawArt);
  Clip& lone = f.start("host").child("lone");
  lone.setGlow(Glow{parseColor("#ffd54f"), 1, 10, 10, 3, 2});
  // An ASSERT, since the next line dereferences the optional.
  ASSERT_TRUE(lone.glow().has_value());
  EXPECT_EQ(lone.glow()->quality, 2);
  lone.setGlow(std::nullopt);
  EXPECT_FALSE(lone.glow().has_value());
}

}  // namespace
}  // namespace sb
