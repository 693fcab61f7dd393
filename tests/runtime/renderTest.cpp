// The renderer: where shapes land at each device scale, visibility, alpha, tints, text
// fields, Graphics lines, glows, redraw decisions, the layer cache and PNG output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "runtime/art/artLibrary.h"
#include "runtime/display/clip.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/blur.h"
#include "runtime/render/cairo/renderer.h"
#include "tests/runtime/renderFixture.h"

namespace {

using sb::Clip;
using sb::Renderer;
using namespace sb::testing;

// Pixels of a stage rectangle brighter than near-black.
int litPixels(const Renderer& r, double x0, double y0, double x1, double y1) {
  // Counts device pixels, not stage units, so the same drawing gives about four times the count at
  // scale 2. Compare counts only when they come from the same scale. The right and bottom edges
  // are exclusive, so rectangles that share an edge count no pixel twice.
  int n = 0;
  double s = r.scale();
  for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s); ++y)
    for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s); ++x) {
      Rgba c = rgba(r.pixel(x, y));
      // The three channels are summed, so dim antialiased edges count as well: {21, 21, 21} gives
      // 63 and is lit, {20, 20, 20} gives 60 and is not.
      if (c.r + c.g + c.b > 60) ++n;
    }
  return n;
}

// Compares the whole packed word, alpha included, so a transparent pixel fails just as a coloured
// one does. An image without pixels would pass, which is why the callers assert a successful
// render first.
bool wholeImageBlack(const Renderer& r) {
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (r.pixel(x, y) != 0xff000000u) return false;
  return true;
}

// A 40x20 red box inside a holder inside the root.
const char* boxArt = R"({"symbols": {
  "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ff0000"}]},
  "holder": {"children": [{"name": "b", "symbol": "box"}]},
  "root": {"children": [{"name": "p", "symbol": "holder"}]}
}})";

// The defaults are the identity, so a case can write {} for an untouched clip or stop early: {10,
// 10, 2, 2} sets position and scale and leaves the rotation at 0.
struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  void applyTo(Clip& c) const {
    c.setPosition(x, y);
    c.setScaleX(scaleX);
    c.setScaleY(scaleY);
    c.setRotation(rotation);
  }
};

struct PlacementCase {
  const char* name;
  double deviceScale;
  // The box's transform is applied inside the holder's, so its position is in the holder's units
  // and is scaled along with it.
  Transform holder, box;
  std::vector<sb::Point> inside, outside;  // stage points
};

// The expected edges follow from the 40 × 20 box. With the holder at 10,10 scaled by 2 and the box
// at 20,10, the box starts at 10 + 2 × 20 = 50 and 10 + 2 × 10 = 30 and ends at 130,70. Rotated by
// 90 at 300,100, its width runs down and its height runs left, covering x 280 to 300 and y 100 to
// 140. Mirrored there, it covers x 260 to 300.
TEST(RenderPlacement, ShapesLandWhereTheArtPutsThem) {
  const PlacementCase cases[] = {
      // Edges on whole pixels stay crisp: the first pixel in is red, the last one out black.
      {"1x translated", 1, {}, {100, 50}, {{100.1, 50.1}, {139.9, 69.9}, {120, 60}}, {{99.9, 60}, {140.1, 60}, {120, 49.9}, {120, 70.1}}},
      {"2x translated", 2, {}, {100, 50}, {{100.1, 50.1}, {139.9, 69.9}, {120, 60}}, {{99.9, 60}, {140.1, 60}, {120, 49.9}, {120, 70.1}}},
      {"1x parent scaled 2", 1, {10, 10, 2, 2}, {20, 10}, {{50.5, 30.5}, {129.5, 69.5}}, {{49.5, 50}, {130.5, 50}, {90, 29.5}, {90, 70.5}}},
      {"2x parent scaled 0.5", 2, {0, 0, 0.5, 0.5}, {400, 200}, {{200.1, 100.1}, {219.9, 109.9}}, {{199.9, 105}, {220.1, 105}}},
      {"1x stretched", 1, {}, {100, 50, 2, 1}, {{110, 60}, {170, 60}}, {{96, 60}, {184, 60}, {140, 47}, {140, 73}}},
      {"2x rotated 90", 2, {}, {300, 100, 1, 1, 90}, {{282, 102}, {298, 138}}, {{277, 120}, {303, 120}, {290, 97}, {290, 143}}},
      {"1x mirrored", 1, {}, {300, 100, -1, 1}, {{262, 102}, {298, 118}}, {{257, 110}, {303, 110}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(boxArt);
    Clip& holder = s.root->child("p");
    c.holder.applyTo(holder);
    c.box.applyTo(holder.child("b"));
    Renderer r(c.deviceScale);
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_EQ(r.width(), static_cast<int>(std::ceil(1096 * c.deviceScale)));
    EXPECT_EQ(r.height(), static_cast<int>(std::ceil(658 * c.deviceScale)));
    for (auto p : c.inside) EXPECT_TRUE(isRed(at(r, p.x, p.y))) << "inside at " << p.x << "," << p.y;
    for (auto p : c.outside) EXPECT_TRUE(isBlack(at(r, p.x, p.y))) << "outside at " << p.x << "," << p.y;
    // Opposite corners are compared exactly, which shows that the background reaches the full
    // width and height of the image. None of the cases puts the box in either corner.
    EXPECT_EQ(r.pixel(0, 0), 0xff000000u) << "the background is opaque black";
    EXPECT_EQ(r.pixel(r.width() - 1, r.height() - 1), 0xff000000u);
  }
}

TEST(RenderVisibility, HiddenAndTransparentClipsDrawNothing) {
  // A setup receives both clips so that a case can act on the box itself or on its parent, and
  // hiding has to work through the tree as well as directly.
  const std::pair<const char*, std::function<void(Clip& holder, Clip& box)>> cases[] = {
      {"box hidden", [](Clip&, Clip& b) { b.hide(); }},
      {"box alpha 0", [](Clip&, Clip& b) { b.setAlpha(0); }},
      {"holder hidden", [](Clip& h, Clip&) { h.hide(); }},
      {"holder alpha 0", [](Clip& h, Clip&) { h.setAlpha(0); }},
      {"holder scaled to nothing", [](Clip& h, Clip&) { h.setScale(0); }},
      {"box outside the stage", [](Clip&, Clip& b) { b.setPosition(-500, 2000); }},
  };
  for (const auto& [name, setup] : cases) {
    SCOPED_TRACE(name);
    Scene s(boxArt);
    Clip& holder = s.root->child("p");
    Clip& box = holder.child("b");
    // Puts the box in plain view before the setup runs. If a setup had no effect, red pixels would
    // remain and the black check would fail; the last case moves the box away again.
    box.setPosition(100, 100);
    setup(holder, box);
    for (double scale : {1.0, 2.0}) {
      Renderer r(scale);
      // The render at the first scale leaves the stage clean. Marking it again gives the second
      // renderer a reason to draw that does not rest on its being new.
      s.stage->markDirty();
      ASSERT_TRUE(r.render(*s.stage));
      EXPECT_TRUE(wholeImageBlack(r)) << "at scale " << scale;
    }
  }
}

TEST(RenderAlpha, AlphaMultipliesDownTheTree) {
  Scene s(R"({"symbols": {
    "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ffffff"}]},
    "faint": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ffffff", "opacity": 0.5}]},
    "holder": {"children": [{"name": "b", "symbol": "box", "x": 100, "y": 100}, {"name": "f", "symbol": "faint", "x": 200, "y": 100}]},
    "root": {"children": [{"name": "p", "symbol": "holder"}]}
  }})");
  Clip& holder = s.root->child("p");
  // The holder's alpha reaches both children. The box then halves again through its clip alpha and
  // the other child through its shape's opacity, so two different routes must end at the same
  // value.
  holder.setAlpha(0.5);
  holder.child("b").setAlpha(0.5);
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  // White at a quarter over opaque black gives 0.25 × 255 = 63.75, so about 64 in the colour
  // channels, while alpha stays at 255.
  EXPECT_TRUE(near(at(r, 120, 110), {64, 64, 64, 255}));    // 0.5 × 0.5
  EXPECT_TRUE(near(at(r, 220, 110), {64, 64, 64, 255}));    // 0.5 holder × 0.5 shape opacity
}

TEST(RenderTint, TintsReplaceColoursByTheirAmount) {
  auto tint = [](const char* hex, double amount) { return sb::Tint{sb::parseColor(hex), amount}; };
  struct Case {
    const char* name;
    // An empty optional is passed on to setTint as it is, and stands for a clip with no tint of
    // its own.
    std::optional<sb::Tint> onHolder, onBox;
    Rgba want;
  };
  // A tint mixes the art's colour with its own by the amount. For half blue over red, red becomes
  // 255 × 0.5 and blue 255 × 0.5, both 127.5, which near() accepts as 128.
  const Case cases[] = {
      {"none", {}, {}, {255, 0, 0, 255}},
      {"full blue", {}, tint("#0000ff", 1), {0, 0, 255, 255}},
      {"half blue", {}, tint("#0000ff", 0.5), {128, 0, 128, 255}},
      {"zero amount", {}, tint("#0000ff", 0), {255, 0, 0, 255}},
      {"inherited from the parent", tint("#00ff00", 1), {}, {0, 255, 0, 255}},
      {"the nearest tint wins", tint("#00ff00", 1), tint("#0000ff", 1), {0, 0, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(boxArt);
    Clip& holder = s.root->child("p");
    Clip& box = holder.child("b");
    box.setPosition(100, 100);
    holder.setTint(c.onHolder);
    box.setTint(c.onBox);
    Renderer r;
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_TRUE(near(at(r, 120, 110), c.want));
  }
}

TEST(RenderTint, ChangingATintRedrawsInTheNewColour) {
  Scene s(boxArt);
  Clip& box = s.root->child("p").child("b");
  box.setPosition(100, 100);
  Renderer r;
  // Draws the box in red first, so that a layer in the old colour already exists. The next frame
  // must not show that layer for the tinted clip.
  r.render(*s.stage);
  box.setTint(sb::Tint{sb::parseColor("#0000ff"), 1});
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_TRUE(near(at(r, 120, 110), {0, 0, 255, 255}));
  // Taking the tint off must bring back the art's own red, which shows that tinting does not
  // change the symbol's colour for good.
  box.setTint(std::nullopt);
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_TRUE(near(at(r, 120, 110), {255, 0, 0, 255}));
}

TEST(RenderRedraw, AMovedClipIsRedrawnAtItsNewPlace) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Scene s(boxArt);
    Clip& box = s.root->child("p").child("b");
    box.setPosition(100, 100);
    Renderer r(scale);
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_TRUE(isRed(at(r, 120, 110)));
    // A setter alone has to mark the stage dirty, since render() is not told what changed.
    // Successful drawing clears the mark again, and the old place must turn black, so the new
    // frame may not be painted over the last one.
    box.setX(400);
    EXPECT_TRUE(s.stage->dirty());
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_FALSE(s.stage->dirty());
    EXPECT_TRUE(isBlack(at(r, 120, 110)));
    EXPECT_TRUE(isRed(at(r, 420, 110)));
  }
}

TEST(RenderRedraw, NothingIsDrawnWhenNothingChanged) {
  Scene s(boxArt);
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  // Hits plus misses is the number of layer lookups so far. If it stays the same across a render,
  // the clips were not visited, which says more than the false return value alone.
  auto walked = r.cacheStats().hits + r.cacheStats().misses;
  EXPECT_FALSE(r.render(*s.stage));
  EXPECT_EQ(r.cacheStats().hits + r.cacheStats().misses, walked) << "a clean stage is not even walked";

  // Forces one redraw although the stage is clean. The second call returns false again, so the
  // request is used up by the frame it causes.
  r.invalidate();
  EXPECT_TRUE(r.render(*s.stage));
  EXPECT_FALSE(r.render(*s.stage));

  r.setScale(2);
  EXPECT_TRUE(r.render(*s.stage)) << "a new scale redraws";
  EXPECT_EQ(r.width(), 2192);
  EXPECT_EQ(cairo_image_surface_get_width(r.surface()), 2192);
  EXPECT_EQ(cairo_image_surface_get_height(r.surface()), 1316);
  EXPECT_FALSE(r.render(*s.stage));

  Scene other(boxArt);
  // With the new stage's dirty flag cleared, the change of stage is the only reason left to draw.
  // The renderer therefore has to notice which stage it is given, not just whether that stage is
  // dirty.
  other.stage->clearDirty();
  EXPECT_TRUE(r.render(*other.stage)) << "another stage is drawn even if it is clean";
}

TEST(RenderText, FieldsShowTheTextTheCodeSets) {
  Scene s(R"({"symbols": {
    "field": {"shapes": [{"kind": "text", "x": 0, "y": 40, "text": "1", "size": 40, "fill": "#ffffff", "field": true}]},
    "label": {"shapes": [{"kind": "text", "x": 0, "y": 40, "text": "1", "size": 40, "fill": "#ffffff"}]},
    "root": {"children": [{"name": "f", "symbol": "field", "x": 100, "y": 100},
                          {"name": "l", "symbol": "label", "x": 100, "y": 300}]}
  }})");
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Renderer r(scale);
    s.stage->markDirty();
    ASSERT_TRUE(r.render(*s.stage));
    // The two clips differ in y by exactly 200 units and the two rectangles do too, so equal text
    // falls on the same pixel offsets and the counts can be compared exactly.
    int field = litPixels(r, 90, 90, 500, 160), label = litPixels(r, 90, 290, 500, 360);
    EXPECT_GT(field, 0);
    EXPECT_EQ(field, label) << "the same text draws the same pixels";

    s.root->child("f").setText("888888");
    s.root->child("l").setText("888888");
    ASSERT_TRUE(r.render(*s.stage));
    // Six wide digits in place of a single "1" must light far more than four times the pixels, so
    // the test does not depend on the exact shapes of the font's glyphs.
    EXPECT_GT(litPixels(r, 90, 90, 500, 160), 4 * field);
    EXPECT_EQ(litPixels(r, 90, 290, 500, 360), label) << "plain text ignores the override";

    s.root->child("f").setText("");
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_EQ(litPixels(r, 90, 90, 500, 160), 0) << "an empty override shows nothing";
    // Puts the field back to "1" for the next scale. The scene outlives the loop pass, so
    // otherwise the field would still be empty and its first count could not equal the label's.
    s.root->child("f").setText("1");
  }
}

TEST(RenderText, TextAlignsWithinItsWidth) {
  struct Case {
    const char* align;
    double inkFrom, inkTo;  // where the ink must lie, stage x
  };
  // The text box runs from x = 100 to 400. Each range is 80 units wide: it starts at the left
  // edge, is centred on 250, or ends at the right edge. The ranges do not overlap, so ink in the
  // wrong alignment cannot pass.
  const Case cases[] = {{"left", 100, 180}, {"center", 210, 290}, {"right", 320, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    std::string art = std::string(R"({"symbols": {"t": {"shapes": [{"kind": "text", "x": 100, "y": 140, "text": "MMM",
        "size": 24, "fill": "#ffffff", "width": 300, "align": ")") + c.align + R"("}]},
        "root": {"children": [{"name": "t", "symbol": "t"}]}}})";
    Scene s(art);
    Renderer r;
    ASSERT_TRUE(r.render(*s.stage));
    // Counts the ink over the full width of the stage. When the count inside the expected range
    // equals this total, nothing lies outside it; the check for more than 0 keeps a blank picture
    // from passing.
    int all = litPixels(r, 0, 100, 1096, 160);
    EXPECT_GT(all, 0);
    EXPECT_EQ(litPixels(r, c.inkFrom, 100, c.inkTo, 160), all) << "ink outside " << c.inkFrom << ".." << c.inkTo;
  }
}

TEST(RenderLines, LinesLieOverTheClipsShapesAndUnderItsChildren) {
  Scene s(R"({"symbols": {
    "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ff0000"}]},
    "holder": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 60, "h": 100, "fill": "#0000ff"}],
               "children": [{"name": "b", "symbol": "box", "x": 100, "y": 50}]},
    "root": {"children": [{"name": "p", "symbol": "holder"}]}
  }})");
  Clip& holder = s.root->child("p");
  holder.graphics().lineStyle(10, sb::parseColor("#ffffff"));
  holder.graphics().moveTo(0, 60);
  holder.graphics().lineTo(400, 60);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Renderer r(scale);
    s.stage->markDirty();
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_TRUE(near(at(r, 30, 60), {255, 255, 255, 255})) << "over the holder's own shape";
    EXPECT_TRUE(near(at(r, 30, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(isRed(at(r, 120, 60))) << "under the child";
    EXPECT_TRUE(near(at(r, 300, 60), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(r, 300, 58), {255, 255, 255, 255}));
    EXPECT_TRUE(isBlack(at(r, 300, 52)));
    EXPECT_TRUE(near(at(r, 403, 60), {255, 255, 255, 255})) << "round caps reach past the end";
    EXPECT_TRUE(isBlack(at(r, 406, 60)));
  }
}

TEST(RenderGlow, AGlowColoursPixelsAroundTheClip) {
  const char* art = R"({"symbols": {
    "white": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ffffff"}]},
    "holder": {"children": [{"name": "w", "symbol": "white", "x": 200, "y": 200}]},
    "root": {"children": [{"name": "p", "symbol": "holder"}]}
  }})";
  sb::Glow glow{sb::parseColor("#00ff00"), 1, 6, 6, 2, 2};
  struct Case {
    const char* name;
    double scale;
    bool onHolder;
  };
  // In the last case the glow sits on the holder, which has no shapes of its own. The glow then
  // has to come from what its child draws, and must look the same around the box.
  for (const Case& c : {Case{"1x", 1, false}, Case{"2x", 2, false}, Case{"on an ancestor", 1, true}}) {
    SCOPED_TRACE(c.name);
    Scene s(art);
    Clip& holder = s.root->child("p");
    Renderer r(c.scale);
    ASSERT_TRUE(r.render(*s.stage));
    // Checks the spot before the glow is set, so the green found there afterwards can only come
    // from the glow.
    EXPECT_TRUE(isBlack(at(r, 197, 210)));

    (c.onHolder ? holder : holder.child("w")).setGlow(glow);
    ASSERT_TRUE(r.render(*s.stage));
    // The white box covers x 200 to 240 and y 200 to 220, so these points lie 3 units outside its
    // left, right, top and bottom edges.
    for (sb::Point p : {sb::Point{197, 210}, sb::Point{243, 210}, sb::Point{220, 197}, sb::Point{220, 223}}) {
      Rgba g = at(r, p.x, p.y);
      EXPECT_GT(g.g, 40) << "beside the clip at " << p.x << "," << p.y;
      EXPECT_LT(g.r, 4);
      EXPECT_LT(g.b, 4);
    }
    EXPECT_TRUE(near(at(r, 220, 210), {255, 255, 255, 255})) << "the clip stays on top of its glow";
    EXPECT_TRUE(isBlack(at(r, 170, 210))) << "the glow fades out";
    EXPECT_TRUE(isBlack(at(r, 600, 400)));
    EXPECT_GT(at(r, 197, 210).g, at(r, 192, 210).g) << "the glow fades with distance";

    holder.setAlpha(0);
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_TRUE(wholeImageBlack(r)) << "an invisible clip has no glow";
  }
}

TEST(RenderGlow, AGlowFadesWithItsClipAndNestedGlowsAreNotCut) {
  Scene s(R"({"symbols": {
    "white": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ffffff"}]},
    "holder": {"children": [{"name": "w", "symbol": "white", "x": 200, "y": 200}]},
    "root": {"children": [{"name": "p", "symbol": "holder"}]}
  }})");
  Clip& holder = s.root->child("p");
  Clip& white = holder.child("w");
  white.setGlow(sb::Glow{sb::parseColor("#00ff00"), 1, 6, 6, 2, 2});
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  // Keeps the glow's strength at full alpha as the reference for the faded frame, so no exact blur
  // result has to be written into the test.
  int fullGlow = at(r, 197, 210).g;

  holder.setAlpha(0.5);
  ASSERT_TRUE(r.render(*s.stage));
  // Half of 255 is 127.5. If the holder's alpha were applied both to the clip and again when clip
  // and glow are put together, the centre would come out near 64.
  EXPECT_TRUE(near(at(r, 220, 210), {128, 128, 128, 255})) << "the clip fades once, not twice";
  EXPECT_NEAR(at(r, 197, 210).g, fullGlow / 2.0, 3) << "and its glow fades with it";

  // A wide glow inside a clip with a narrow one reaches past the outer glow's own margin.
  holder.setAlpha(1);
  holder.setGlow(sb::Glow{sb::parseColor("#0000ff"), 1, 1, 1, 1, 1});
  white.setGlow(sb::Glow{sb::parseColor("#00ff00"), 1, 10, 10, 3, 2});
  ASSERT_TRUE(r.render(*s.stage));
  // The box's left edge is at 200 and its bottom edge at 220, so x = 185 and y = 235 are both 15
  // units out, checked along each axis in turn.
  EXPECT_GT(at(r, 185, 210).g, 20) << "15 px out";
  EXPECT_GT(at(r, 220, 235).g, 20);
}

TEST(RenderGlow, BlurSpreadsCoverageByRadiusTimesPasses) {
  struct Case {
    const char* name;
    int radius, passes;
    double strength;
    int reach;     // farthest sample from the impulse that gets coverage
    double peak;   // coverage at the impulse
  };
  // One pass averages over 2 × radius + 1 samples, so radius 2 leaves 1/5 at the impulse. A second
  // pass makes a triangle whose peak is 5/25, again 0.2. Three passes of radius 1 give 7/27. A
  // strength of 10 turns 0.2 into 2, which is clamped to 1.
  const Case cases[] = {
      {"no blur", 0, 1, 1, 0, 1},
      {"one pass", 2, 1, 1, 2, 0.2},
      {"two passes", 2, 2, 1, 4, 0.2},
      {"three passes", 1, 3, 1, 3, 7.0 / 27},
      {"strength clamps", 2, 1, 10, 2, 1},
  };
  // The impulse has ten samples on either side and the widest case reaches four, so no coverage
  // runs off the ends and the sum can be expected to stay 1.
  const int n = 21, mid = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool vertical : {false, true}) {
      std::vector<float> cov(n, 0.0f);
      cov[mid] = 1;
      // The cross radius has a single sample to act on, which keeps its value.
      if (vertical) {
        sb::blurCoverage(cov, 1, n, 0, c.radius, c.passes, c.strength);
      } else {
        sb::blurCoverage(cov, n, 1, c.radius, 0, c.passes, c.strength);
      }
      double sum = 0;
      for (int i = 0; i < n; ++i) {
        sum += cov[i];
        if (std::abs(i - mid) <= c.reach) {
          EXPECT_GT(cov[i], 0) << i;
        } else {
          // Demands exact zero, not a small number, so rounding residue beyond the blur's reach
          // fails the test.
          EXPECT_EQ(cov[i], 0) << i;
        }
      }
      EXPECT_NEAR(cov[mid], c.peak, 1e-5);
      // The sum is checked only at strength 1. In the clamped case five samples end at 1 and add
      // up to 5.
      if (c.strength == 1) {
        EXPECT_NEAR(sum, 1, 1e-5) << "blurring keeps the coverage";
      }
    }
  }
}

TEST(RenderCache, LayersAreReusedAcrossFramesAndScaleSteps) {
  Scene s(R"({"symbols": {
    "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#ff0000"}]},
    "field": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 80, "h": 40, "fill": "#333333"},
                         {"kind": "text", "x": 0, "y": 30, "text": "0", "size": 24, "fill": "#ffffff", "field": true}]},
    "root": {"children": [{"name": "a", "symbol": "box", "x": 10, "y": 10}, {"name": "b", "symbol": "box", "x": 100, "y": 10},
                          {"name": "f", "symbol": "field", "x": 10, "y": 100}]}
  }})");
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  // A copy of the counters, so later frames cannot change it and differences can be taken against
  // it.
  auto first = r.cacheStats();
  EXPECT_EQ(first.misses, 2u) << "two boxes share one layer; the field has its own";
  EXPECT_EQ(first.entries, 2u);
  EXPECT_GT(first.bytes, 0u);

  s.root->child("b").setX(101);  // one clip moves: the next frame looks every layer up again
  ASSERT_TRUE(r.render(*s.stage));
  auto second = r.cacheStats();
  EXPECT_EQ(second.misses, first.misses);
  // Three visible clips make three lookups. The move by a whole pixel changes no layer's content,
  // so all of them are hits.
  EXPECT_EQ(second.hits, first.hits + 3);

  // A scale tween within one raster step reuses its layer.
  Clip& a = s.root->child("a");
  // Growing from 1 to 1.1 leaves the first raster step and costs one miss. Going on to 1.2 stays
  // within the new step, so the stored layer is scaled as it is drawn.
  a.setScale(1.1);
  r.render(*s.stage);
  EXPECT_EQ(r.cacheStats().misses, second.misses + 1);
  a.setScale(1.2);
  r.render(*s.stage);
  EXPECT_EQ(r.cacheStats().misses, second.misses + 1);
  // At 1.2 the box ends at 10 + 48 = 58, so 55 must be red and 61 black. A layer reused without
  // rescaling would put the edge elsewhere.
  EXPECT_TRUE(isRed(at(r, 10 + 1.2 * 40 - 3, 30))) << "drawn at the new scale";
  EXPECT_TRUE(isBlack(at(r, 10 + 1.2 * 40 + 3, 30)));

  // New tints and new field text each make a layer.
  auto before = r.cacheStats().misses;
  s.root->child("b").setTint(sb::Tint{sb::parseColor("#00ff00"), 1});
  s.root->child("f").setText("42");
  r.render(*s.stage);
  EXPECT_EQ(r.cacheStats().misses, before + 2);
  s.root->child("f").setText("0");
  r.render(*s.stage);
  EXPECT_EQ(r.cacheStats().misses, before + 3) << "an override equal to the art's text is still its own key";

  r.clearCache();
  EXPECT_EQ(r.cacheStats().entries, 0u);
  EXPECT_EQ(r.cacheStats().bytes, 0u);
  EXPECT_TRUE(r.render(*s.stage)) << "clearing the cache redraws";
}

TEST(RenderCache, TheCacheStaysWithinItsLimit) {
  Scene s(boxArt);
  Clip& box = s.root->child("p").child("b");
  box.setPosition(100, 100);
  Renderer r;
  const std::size_t limit = 40 * 1024;
  r.setCacheLimit(limit);
  for (int i = 0; i < 60; ++i) {
    // Steps blue from 0 to 1 in sixty different tints. A tint is part of a layer's key, so each
    // frame asks for a new layer while the older ones fall out of use.
    box.setTint(sb::Tint{{0, 0, i / 59.0, 1}, 1});
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_LE(r.cacheStats().bytes, limit);
    // The expected blue follows the tint: i = 30 gives 30 / 59 × 255 = 129.7, rounded to 130. This
    // shows that a frame after an eviction still gets its own colour.
    EXPECT_TRUE(near(at(r, 120, 110), {0, 0, static_cast<int>(std::lround(i / 59.0 * 255)), 255}));
  }
  // Without this check the test would also pass if the limit had never been reached.
  EXPECT_GT(r.cacheStats().evictions, 0u);
  EXPECT_EQ(r.cacheStats().limitBytes, limit);
}

TEST(RenderCache, AFrameKeepsItsLayersPastTheLimitAndLaterFramesReuseThem) {
  // Six layers of about 7.7 kB each: each one is small enough to cache under a 32 kB limit,
  // but together they are more than it holds.
  std::string art = R"({"symbols": {"root": {"children": [)";
  // Clips stand 60 apart and are 40 wide, so they never overlap. Each has its own symbol, which
  // keeps them from sharing a layer, and c6 starts hidden so that it can serve as the later
  // picture.
  for (int i = 0; i < 7; ++i)
    art += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "s)" + std::to_string(i) +
           R"(", "x": )" + std::to_string(10 + 60 * i) + R"(, "y": 10)" + (i == 6 ? R"(, "visible": false)" : "") + "}";
  art += "]}";
  for (int i = 0; i < 7; ++i)
    art += R"(, "s)" + std::to_string(i) + R"(": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 40, "fill": "#)" +
           (i == 6 ? std::string("888888") : "ff00" + std::string(1, "0123456789"[i]) + "0") + R"("}]})";
  art += "}}";
  Scene s(art);
  Renderer r;
  // Six layers of about 7.7 kB come to some 46 kB, well past the 32768 bytes allowed here.
  r.setCacheLimit(32 * 1024);
  ASSERT_TRUE(r.render(*s.stage));
  auto first = r.cacheStats();
  EXPECT_EQ(first.misses, 6u);
  EXPECT_EQ(first.entries, 6u) << "the frame's own layers stay while it is drawn";
  EXPECT_GT(first.bytes, first.limitBytes);
  // Moves one clip by a whole pixel, which makes the stage dirty but leaves the layers' contents
  // as they were. If layers had been dropped between frames, the miss count would rise.
  s.root->child("c0").setY(11);
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_EQ(r.cacheStats().misses, first.misses) << "the next frame reuses them instead of redrawing them";
  // Another picture: the layers it no longer uses go, down to the limit.
  for (int i = 0; i < 6; ++i) s.root->child("c" + std::to_string(i)).hide();
  // The only clip left on show needs a single layer, so the six from before are free to go. It
  // stands at x = 10 + 60 × 6 = 370, and its grey 0x88 reads back as 136.
  s.root->child("c6").show();
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_LE(r.cacheStats().bytes, first.limitBytes);
  EXPECT_TRUE(near(at(r, 10 + 360 + 20, 30), {136, 136, 136, 255}));
}

TEST(RenderCache, ShapesTooLargeToCacheAreDrawnDirectly) {
  Scene s(R"({"symbols": {
    "wall": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 1096, "h": 658, "fill": "#ff0000"},
                        {"kind": "ellipse", "cx": 548, "cy": 329, "rx": 100, "ry": 50, "fill": "#0000ff"}]},
    "root": {"children": [{"name": "w", "symbol": "wall"}]}
  }})");
  Renderer r(2);
  // At scale 2 the wall covers 2192 × 1316 pixels, about 11.5 MB at four bytes each, against a
  // limit of 1 MB. The zero bytes checked below show that the ellipse, small enough to fit alone,
  // is not stored apart from the wall.
  r.setCacheLimit(1 << 20);
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_GT(r.cacheStats().directDraws, 0u);
  EXPECT_EQ(r.cacheStats().bytes, 0u);
  EXPECT_TRUE(isRed(at(r, 10, 10)));
  EXPECT_TRUE(isRed(at(r, 1090, 650)));
  EXPECT_TRUE(near(at(r, 548, 329), {0, 0, 255, 255}));
}

TEST(RenderPng, WritesTheImageOrSaysWhyNot) {
  Scene s(boxArt);
  Renderer r;
  // The process id in the folder's name keeps test runs that happen at the same time from writing
  // to or deleting each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("renderTest-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "frame.png").string();
  EXPECT_FALSE(r.writePng(path)) << "nothing rendered yet";
  EXPECT_NE(r.lastError().find(path), std::string::npos);

  ASSERT_TRUE(r.render(*s.stage));
  ASSERT_TRUE(r.writePng(path)) << r.lastError();
  std::ifstream in(path, std::ios::binary);
  // Zero-filled, so a missing or short file leaves zeros and fails the comparison. The letters
  // "PNG" are bytes 1 to 3 of the signature, hence the offset of one.
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");

  // The folder in this path is never created, so opening the file fails even though a picture is
  // ready, and the error must name this path, not the earlier one.
  std::string bad = (dir / "no-such-folder" / "frame.png").string();
  EXPECT_FALSE(r.writePng(bad));
  EXPECT_NE(r.lastError().find(bad), std::string::npos) << r.lastError();
  std::filesystem::remove_all(dir);
}

TEST(RenderScale, ScalesOutsideTheSupportedRangeAreRefused) {
  // NaN is listed because comparisons with it are false, so a check such as "scale < low or scale
  // > high" would let it through.
  for (double bad : {0.0, -1.0, 9.0, std::nan("")}) {
    EXPECT_THROW(Renderer{bad}, std::invalid_argument) << bad;
    Renderer r;
    EXPECT_THROW(r.setScale(bad), std::invalid_argument) << bad;
    // A refused setScale must leave the renderer at its default scale of 1, not half changed.
    EXPECT_EQ(r.scale(), 1);
  }
}

}  // namespace
