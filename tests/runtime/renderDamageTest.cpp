// Redrawing only what changed: over a sequence of frames in which clips move, scale, turn,
// fade, change tint, frame, text, lines, glow, visibility and stacking order, appear and go,
// the image redrawn piece by piece is the image a full redraw makes, pixel for pixel, at
// whole and fractional device scales; and what is redrawn stays near what changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo/renderer.h"
#include "tests/runtime/renderFixture.h"

namespace {

using sb::Clip;
using sb::PixelRect;
using sb::Renderer;
using namespace sb::testing;

// A room of a gradient wall, boxes that overlap, a two-frame lamp, a text field, a clip that
// draws lines and a container with two children.
const char* roomArt = R"({"symbols": {
  "wall": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 1096, "h": 658,
                       "fill": {"linear": [0, 0, 0, 658], "stops": [[0, "#203050"], [1, "#506080"]]}}]},
  "box": {"shapes": [{"kind": "roundrect", "x": 0, "y": 0, "w": 60, "h": 40, "r": 8, "fill": "#c62828",
                      "stroke": "#1a1a2e", "width": 3}]},
  "disc": {"shapes": [{"kind": "ellipse", "cx": 0, "cy": 0, "rx": 30, "ry": 30,
                       "fill": {"radial": [0, 0, 30], "stops": [[0, "#fff8e1"], [1, "#f9a825", 0.5]]}}]},
  "lamp": {"frames": 2, "shapes": [
    {"kind": "rect", "frames": 1, "x": 0, "y": 0, "w": 30, "h": 50, "fill": "#555555"},
    {"kind": "ellipse", "frames": 2, "cx": 15, "cy": 25, "rx": 25, "ry": 25, "fill": "#ffd54f", "opacity": 0.8}]},
  "label": {"shapes": [{"kind": "text", "x": 0, "y": 30, "text": "12", "size": 28, "bold": true, "fill": "#ffffff",
                        "width": 120, "align": "center", "field": true}]},
  "pen": {},
  "pair": {"children": [{"name": "l", "symbol": "box", "x": 0, "y": 0}, {"name": "r", "symbol": "disc", "x": 90, "y": 20}]},
  "root": {"children": [
    {"name": "under", "symbol": "disc", "x": 50, "y": 600},
    {"name": "wall", "symbol": "wall"},
    {"name": "a", "symbol": "box", "x": 100, "y": 100},
    {"name": "b", "symbol": "box", "x": 130, "y": 115},
    {"name": "c", "symbol": "disc", "x": 400, "y": 300},
    {"name": "lamp", "symbol": "lamp", "x": 600, "y": 100},
    {"name": "label", "symbol": "label", "x": 800, "y": 400},
    {"name": "pen", "symbol": "pen", "x": 0, "y": 0},
    {"name": "pair", "symbol": "pair", "x": 200, "y": 450}
  ]}
}})";

// Where two images first differ, or empty when they are the same.
std::string firstDifference(const Renderer& got, const Renderer& want) {
  // Must come first: the comparisons below use the wanted image's size for both.
  if (got.width() != want.width() || got.height() != want.height()) return "sizes differ";
  cairo_surface_t *a = got.surface(), *b = want.surface();
  int stride = cairo_image_surface_get_stride(a);
  // With equal strides the whole buffers can be compared at once. A mismatch here is not yet a
  // difference, since rows may carry padding, so the pixels decide.
  if (stride == cairo_image_surface_get_stride(b) &&
      std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), size_t(stride) * want.height()) == 0)
    return {};
  // Goes row by row, so the place reported is the topmost difference, and the leftmost in its row.
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "(%d,%d): %08x, a full redraw has %08x", x, y, got.pixel(x, y), want.pixel(x, y));
        return buf;
      }
  return {};
}

// The device pixels in the areas the last render changed. The sum is a true count only while the
// areas do not overlap, which the frame test checks separately.
std::int64_t redrawn(const Renderer& r) {
  std::int64_t sum = 0;
  for (const PixelRect& a : r.changedAreas()) sum += a.area();
  return sum;
}

// One step of a sequence. Its change is applied to the scene the earlier steps left, so a step may
// rely on them.
struct Frame {
  const char* what;
  std::function<void(Scene&)> change;
  double mostRedrawn;  // the largest share of the image this change may redraw
};

TEST(RenderDamage, RedrawingOnlyWhatChangedMatchesAFullRedrawFrameAfterFrame) {
  // The glow step keeps a reference to this, so it must live as long as the list of frames.
  sb::Glow glow{sb::parseColor("#00e5ff"), 1, 6, 6, 2, 2};
  // The order matters: "extra" has to be added before it is removed, and the disc hidden before it
  // is shown elsewhere. The shares leave room for edges and for both the old and new place. At
  // scale 1 the stage is 1096 by 658, so 0.02 is about 14,400 pixels, while a 60 by 40 box moved
  // by 10, with its stroke, touches about 73 by 43, or some 3,100.
  const std::vector<Frame> frames = {
      {"a box moves by whole pixels", [](Scene& s) { s.root->child("a").setX(110); }, 0.02},
      {"a box moves by a fraction", [](Scene& s) { s.root->child("a").setPosition(113.4, 101.7); }, 0.02},
      {"a scale between raster steps (filtered)", [](Scene& s) { s.root->child("c").setScale(1.13); }, 0.02},
      {"a scale back to whole", [](Scene& s) { s.root->child("c").setScale(1); }, 0.02},
      {"a turn", [](Scene& s) { s.root->child("b").setRotation(17); }, 0.02},
      {"a fade", [](Scene& s) { s.root->child("b").setAlpha(0.4); }, 0.02},
      {"a tint", [](Scene& s) { s.root->child("a").setTint(sb::Tint{sb::parseColor("#2e7d32"), 0.7}); }, 0.02},
      {"another frame", [](Scene& s) { s.root->child("lamp").gotoAndStop(2); }, 0.02},
      {"new text", [](Scene& s) { s.root->child("label").setText("345"); }, 0.02},
      {"hidden", [](Scene& s) { s.root->child("c").hide(); }, 0.02},
      {"shown again elsewhere", [](Scene& s) {
         // The disc was already wiped from its old place by the frame before, so only the new
         // place needs drawing.
         s.root->child("c").setPosition(700, 500);
         s.root->child("c").show();
       }, 0.03},
      {"lines drawn", [](Scene& s) {
         auto& g = s.root->child("pen").graphics();
         g.lineStyle(6, sb::parseColor("#ffffff"));
         g.moveTo(300, 200);
         g.lineTo(360, 260);
         g.lineTo(420, 200);
       }, 0.03},
      {"a hairline added", [](Scene& s) {
         // The earlier lines span x 300 to 420 and y 200 to 260. With this one the box becomes 300
         // to 500 by 50 to 260, about 42,000 pixels or 5.8 percent of the stage, hence the larger
         // share.
         auto& g = s.root->child("pen").graphics();
         g.lineStyle(0, sb::parseColor("#ff00ff"));
         g.moveTo(500, 50);
         g.lineTo(500, 150);
       }, 0.08},  // one clip's lines are one step: their box grows to hold both
      {"lines cleared", [](Scene& s) { s.root->child("pen").graphics().clear(); }, 0.08},
      {"a glow comes on", [&glow](Scene& s) { s.root->child("a").setGlow(glow); }, 0.03},
      {"the glowing clip moves", [](Scene& s) { s.root->child("a").setY(140); }, 0.03},
      {"the glow goes", [](Scene& s) { s.root->child("a").setGlow(std::nullopt); }, 0.03},
      {"two overlapping boxes change places in the stack", [](Scene& s) {
         // Holding the pointer keeps the clip alive between its removal and its return to the
         // tree.
         auto b = s.root->childPtr("b");
         s.root->removeChild(*b);
         s.root->addChildAt(b, 1);
       }, 0.02},
      {"a container moves with its children", [](Scene& s) { s.root->child("pair").setPosition(260, 470); }, 0.04},
      {"a clip added by code", [](Scene& s) {
         // A created clip is not in the tree until it is added; the next step finds it by this
         // name.
         auto extra = s.stage->create("disc", "extra");
         extra->setPosition(900, 150);
         s.root->addChild(extra);
       }, 0.02},
      {"a clip removed", [](Scene& s) { s.root->child("extra").removeFromParent(); }, 0.02},
      {"several things at once", [](Scene& s) {
         s.root->child("a").setX(150);
         s.root->child("lamp").gotoAndStop(1);
         s.root->child("label").setText("6");
         s.root->child("pair").child("r").setAlpha(0.5);
       }, 0.08},
      {"the wall changes: everything is redrawn", [](Scene& s) { s.root->child("wall").setTint(sb::Tint{{0.1, 0.1, 0.1, 1}, 0.5}); }, 1},
      {"the wall goes: what it hid shows", [](Scene& s) { s.root->child("wall").hide(); }, 1},
      {"a disc moves where the wall was", [](Scene& s) { s.root->child("under").setX(80); }, 0.02},
      {"the wall is back", [](Scene& s) { s.root->child("wall").show(); }, 1},
      {"the wall fades: it no longer hides", [](Scene& s) { s.root->child("wall").setAlpha(0.9); }, 1},
      {"beneath it, the disc moves", [](Scene& s) { s.root->child("under").setX(120); }, 0.02},
  };
  // 1.75 puts edges between device pixels: even the stage's height of 658 becomes 1151.5.
  for (double scale : {1.0, 1.75, 2.0}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    // A fresh scene for each scale, since the steps change it for good and must start from the
    // same state.
    Scene s(roomArt);
    Renderer partial(scale), full(scale);
    // This renderer is the reference: it redraws the whole image whenever it draws.
    full.scene().setPartialRedraw(false);
    ASSERT_TRUE(partial.render(*s.stage));
    EXPECT_TRUE(partial.scene().redrewAll()) << "the first frame draws everything";
    for (const auto& f : frames) {
      SCOPED_TRACE(f.what);
      f.change(s);
      ASSERT_TRUE(partial.render(*s.stage));
      // The partial renderer has already drawn this change, and this one must still notice it, so
      // each has to keep its own record of what it last drew.
      ASSERT_TRUE(full.render(*s.stage));
      EXPECT_EQ(firstDifference(partial, full), "");
      // Measured against the image in device pixels, so the same limit holds at all three scales.
      double share = double(redrawn(partial)) / (double(partial.width()) * partial.height());
      EXPECT_LE(share, f.mostRedrawn);
      EXPECT_GT(share, 0);
      const auto& areas = partial.changedAreas();
      // An overlap would be drawn twice and counted twice in the share above.
      for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(areas[i].overlaps(areas[j])) << "areas overlap";
    }
  }
}

TEST(RenderDamage, AHundredFramesOfMixedChangesMatchFullRedraws) {
  // Every frame a few clips move, turn, scale, fade, swap places or change frame, as a busy
  // scene would; the same sequence each run.
  Scene s(roomArt);
  Renderer partial(1.5), full(1.5);
  full.scene().setPartialRedraw(false);
  ASSERT_TRUE(partial.render(*s.stage));
  unsigned seed = 2024;
  // Gives a number from 0 to n - 1, for n above 0. Unsigned arithmetic wraps without error, and
  // the lowest 8 bits are dropped because in this kind of generator they repeat after short
  // cycles.
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  // The wall is not among them: a change to it redraws the whole image, which would leave few
  // partial frames to count.
  const char* names[] = {"a", "b", "c", "lamp", "label", "pair"};
  int partialFrames = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // One to three changes, with n drawn once before the loop; the same clip may be picked again.
    for (int k = 0, n = 1 + next(3); k < n; ++k) {
      Clip& c = s.root->child(names[next(6)]);
      switch (next(7)) {
        case 0: c.setPosition(next(1000), next(600)); break;
        // A step from -2.5 to 2.5 in quarters, so the clip often lands between pixels.
        case 1: c.setX(c.x() + (next(21) - 10) / 4.0); break;
        case 2: c.setRotation(next(360)); break;
        // From 0.5 to 1.625 in eighths.
        case 3: c.setScale(0.5 + next(10) / 8.0); break;
        // One of 0, 0.25, 0.5, 0.75 and 1, so a clip can vanish altogether and come back.
        case 4: c.setAlpha(next(5) / 4.0); break;
        case 5: c.gotoAndStop(1 + next(2)); break;
        case 6: {
          // Keeps the clip alive once its parent lets go; without it the reference c could be left
          // dangling.
          auto keep = s.root->childPtr(c.name());
          s.root->removeChild(c);
          // Eight children remain after the removal, so places 1 to 6 are in range.
          s.root->addChildAt(keep, 1 + static_cast<size_t>(next(6)));
          break;
        }
      }
    }
    // Not asserted: the changes may leave the look as it was, for instance an alpha set to the
    // value it had, and then nothing is drawn.
    bool drew = partial.render(*s.stage);
    full.render(*s.stage);
    if (drew && !partial.scene().redrewAll()) ++partialFrames;
    // Stops at the first difference, because later frames are drawn on top of the wrong image.
    ASSERT_EQ(firstDifference(partial, full), "") << "frame " << frame;
  }
  EXPECT_GT(partialFrames, 50) << "most frames redraw only a part";
}

TEST(RenderDamage, APictureFarLargerThanTheStageIsRasterisedWhereItIsSeen) {
  // A panorama eight stages wide that pans across: only the part on the stage (and a margin)
  // has pixels, redrawn as the part in view moves on.
  Scene s(R"({"symbols": {
    "panorama": {"shapes": [
      {"kind": "rect", "x": 0, "y": 0, "w": 4000, "h": 1400, "fill": {"linear": [0, 0, 4000, 0], "stops": [[0, "#102040"], [1, "#a0c0e0"]]}},
      {"kind": "ellipse", "cx": 1500, "cy": 700, "rx": 300, "ry": 200, "fill": "#f9a825"},
      {"kind": "rect", "x": 2500, "y": 300, "w": 120, "h": 600, "fill": "#2e7d32"}]},
    "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 50, "h": 50, "fill": "#c62828"}]},
    "root": {"children": [{"name": "view", "symbol": "panorama", "x": -1000, "y": -300},
                          {"name": "box", "symbol": "box", "x": 500, "y": 300}]}
  }})");
  Renderer partial, full;
  full.scene().setPartialRedraw(false);
  ASSERT_TRUE(partial.render(*s.stage));
  // The size the panorama would take whole, at four bytes a pixel: 4004 by 1404 is about 22.5
  // million bytes, so the limit of a third is about 7.5 million. The stage itself needs about 2.9
  // million.
  std::size_t fullRaster = std::size_t(4000 + 4) * (1400 + 4) * 4;
  EXPECT_LT(partial.cacheStats().bytes, fullRaster / 3) << "only the part in view has pixels";
  // Small pans, a one-unit step back and long jumps in both directions, so the part in view is
  // sometimes mostly kept and sometimes largely new.
  for (double x : {-1010.0, -1100.0, -1400.0, -1399.0, -2500.0, -600.0}) {
    s.root->child("view").setX(x);
    // The box moves at a tenth of the pan, so two things change in one frame: at -2500 it stands
    // at 350.
    s.root->child("box").setX(500 + (x + 1000) / 10);
    ASSERT_TRUE(partial.render(*s.stage));
    ASSERT_TRUE(full.render(*s.stage));
    EXPECT_EQ(firstDifference(partial, full), "") << "panned to " << x;
    EXPECT_LT(partial.cacheStats().bytes, fullRaster / 3) << "panned to " << x;
  }
  // Standing still, only the box moves: the panorama keeps its pixels.
  auto rasters = partial.cacheStats().misses;
  s.root->child("box").setX(700);
  ASSERT_TRUE(partial.render(*s.stage));
  ASSERT_TRUE(full.render(*s.stage));
  EXPECT_EQ(firstDifference(partial, full), "");
  EXPECT_EQ(partial.cacheStats().misses, rasters);
}

TEST(RenderDamage, ADirtyStageWhoseLookDidNotChangeDrawsNothing) {
  Scene s(roomArt);
  Renderer r;
  // Puts the first image in place; without it the first case would have to draw.
  ASSERT_TRUE(r.render(*s.stage));
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in order on one scene and one renderer, each starting from what the last one
  // drew.
  const Case cases[] = {
      {"marked dirty only", [&] { s.stage->markDirty(); }},
      {"moved and moved back", [&] {
         s.root->child("a").setX(300);
         s.root->child("a").setX(100);
       }},
      {"off the stage, moving", [&] {
         s.root->child("c").setPosition(5000, 5000);
         // Draws the disc's departure, so that the move after it happens wholly out of sight. A
         // failed assertion here leaves only this function, not the test.
         ASSERT_TRUE(r.render(*s.stage));
         s.root->child("c").setPosition(5200, 5000);
       }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_FALSE(r.render(*s.stage)) << c.what;
    // A render that finds nothing to draw still clears the mark, so the stage does not stay dirty.
    EXPECT_FALSE(s.stage->dirty()) << c.what;
  }
  // Nothing in the scene has changed since the last render, so only this call can cause the full
  // redraw.
  r.invalidate();
  EXPECT_TRUE(r.render(*s.stage));
  EXPECT_TRUE(r.scene().redrewAll()) << "an invalidated image is redrawn whole";
}

TEST(RenderDamage, ShapesDrawnDirectlyAreRedrawnLikeLayers) {
  // A cache too small for the wall makes it a direct draw; the box in front moves over it.
  Scene s(roomArt);
  Renderer partial, full;
  full.scene().setPartialRedraw(false);
  // The limit is 1,048,576 bytes, while the wall at scale 1 needs about 2.9 million. Both
  // renderers get it, so the two images are made the same way.
  for (Renderer* r : {&partial, &full}) r->setCacheLimit(1 << 20);
  ASSERT_TRUE(partial.render(*s.stage));
  // A whole, a half and a quarter position, so the box's edges fall differently on the pixels
  // while the wall is redrawn behind it.
  for (double x : {120.0, 160.5, 90.25}) {
    s.root->child("a").setX(x);
    ASSERT_TRUE(partial.render(*s.stage));
    ASSERT_TRUE(full.render(*s.stage));
    // Confirms the wall really bypassed the cache; otherwise the comparison would only repeat the
    // layered case.
    EXPECT_GT(partial.cacheStats().directDraws, 0u);
    EXPECT_EQ(firstDifference(partial, full), "") << "at x " << x;
    EXPECT_FALSE(partial.scene().redrewAll());
  }
}

}  // namespace
