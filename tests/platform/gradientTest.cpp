// Gradient fills drawn: linear and radial, in the shape's own coordinates whatever the clip's
// transform, faded by their stops' opacity, tinted like solid fills, cached like every layer,
// and hit like any filled shape.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/clip.h"
#include "platform/render/cairo/renderer.h"
#include "tests/platform/renderFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// A 200x40 bar at its symbol's origin, red at its left end and blue at its right, placed at
// (100, 100) inside a holder.
const char* barArt = R"({"symbols": {
  "bar": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 200, "h": 40,
                      "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}}]},
  "holder": {"children": [{"name": "b", "symbol": "bar", "x": 100, "y": 100}]},
  "root": {"children": [{"name": "h", "symbol": "holder"}]}
}})";

// A disc of radius 50 at (300, 300), white at its centre fading to black at its rim.
std::string discArt(const std::string& focus = "") {
  // `focus` is spliced into the JSON as it stands, so a caller that passes one must include its
  // trailing comma; the default leaves the fill without a focus.
  return R"({"symbols": {
    "disc": {"shapes": [{"kind": "ellipse", "cx": 0, "cy": 0, "rx": 50,
                         "fill": {"radial": [0, 0, 50], )" + focus + R"( "stops": [[0, "#ffffff"], [1, "#000000"]]}}]},
    "root": {"children": [{"name": "d", "symbol": "disc", "x": 300, "y": 300}]}
  }})";
}

// Runs from 0 to 765 and ignores alpha, so the thresholds of 3 * 245 below mean nearly full white.
int brightness(Rgba c) { return c.r + c.g + c.b; }

TEST(GradientLinear, GoesFromTheFirstStopsColourToTheLastAlongItsLine) {
  struct Case {
    const char* name;
    double deviceScale, holderScale;
  };
  // Only the holder's scale enters the expected positions: the samples are in stage units, and a
  // device scale of 2 must change nothing in them.
  for (const Case& c : {Case{"1x", 1, 1}, Case{"2x", 2, 1}, Case{"holder scaled 2", 1, 2}}) {
    SCOPED_TRACE(c.name);
    Scene s(barArt);
    s.root->child("h").setScale(c.holderScale);
    Renderer r(c.deviceScale);
    ASSERT_TRUE(r.render(*s.stage));
    // Under a holder scale of 2 the bar covers x 200 to 600 and y 200 to 280, so the samples run
    // along its middle at y 240.
    double x0 = 100 * c.holderScale, w = 200 * c.holderScale, y = 120 * c.holderScale;
    EXPECT_TRUE(near(at(r, x0 + 0.5, y), {255, 0, 0, 255}, 6)) << "colour A at the left end";
    EXPECT_TRUE(near(at(r, x0 + w - 0.5, y), {0, 0, 255, 255}, 6)) << "colour B at the right end";
    EXPECT_TRUE(near(at(r, x0 + w / 2, y), {128, 0, 128, 255}, 6)) << "half of each in the middle";
    // One above the highest channel value, so that the first sample passes too. Each step of a
    // twentieth of the width then lowers red by about 13, enough for a strict comparison.
    int lastRed = 256;
    for (double x = x0 + 1; x < x0 + w; x += w / 20) {
      Rgba p = at(r, x, y);
      EXPECT_LT(p.r, lastRed) << "red falls along the line, at x " << x;
      EXPECT_NEAR(p.r + p.b, 255, 6) << "a blend of the two colours, at x " << x;
      lastRed = p.r;
      // 15 units above the middle is still 5 inside the bar's top edge, clear of its blended
      // border.
      EXPECT_TRUE(near(at(r, x, y - 15 * c.holderScale), p, 1)) << "the same colour across the line";
    }
    EXPECT_TRUE(isBlack(at(r, x0 - 2, y))) << "nothing drawn beyond the shape";
  }
}

// A stop's third entry is its opacity. Both stops are white, so any darkening comes from the fade
// alone: halfway, an opacity of 0.5 over the black stage gives 128.
TEST(GradientLinear, StopOpacityFadesTheFill) {
  Scene s(R"({"symbols": {
    "bar": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 200, "h": 40,
                        "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ffffff"], [1, "#ffffff", 0]]}}]},
    "root": {"children": [{"name": "b", "symbol": "bar", "x": 100, "y": 100}]}
  }})");
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_TRUE(near(at(r, 100.5, 120), {255, 255, 255, 255}, 6));
  EXPECT_TRUE(near(at(r, 200, 120), {128, 128, 128, 255}, 6)) << "half faded over black in the middle";
  EXPECT_TRUE(near(at(r, 299.5, 120), {0, 0, 0, 255}, 6));
}

TEST(GradientRadial, IsBrightestAtItsFocusAndFadesOutwards) {
  Scene s(discArt());
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  Rgba centre = at(r, 300, 300);
  EXPECT_GT(brightness(centre), 3 * 245) << "white at the centre";
  int last = brightness(centre);
  for (double d = 5; d < 50; d += 5) {
    for (auto [dx, dy] : {std::pair{d, 0.0}, {-d, 0.0}, {0.0, d}, {0.0, -d}}) {
      int b = brightness(at(r, 300 + dx, 300 + dy));
      // The four directions get a slack of 8 for pixel rounding, small beside the fall of about 76
      // for each 5 units. They catch a gradient that is off centre or stretched, which the strict
      // check along one radius would miss.
      EXPECT_LT(b, last + 8) << "at distance " << d;
    }
    int b = brightness(at(r, 300 + d, 300));
    EXPECT_LT(b, last) << "darker further out, at distance " << d;
    last = b;
  }
  EXPECT_LT(brightness(at(r, 346, 300)), 60) << "near black at the rim";

  Scene shifted(discArt(R"("focus": [20, 0],)"));
  Renderer r2;
  ASSERT_TRUE(r2.render(*shifted.stage));
  EXPECT_GT(brightness(at(r2, 320, 300)), 3 * 245) << "white at the focus";
  // Both points lie 10 from the disc's centre and would match without the focus. With it at 20,
  // the point at 310 is 10/70 of the way to the black rim on its side and the one at 290 is 30/70,
  // about 656 against 437.
  EXPECT_GT(brightness(at(r2, 310, 300)), brightness(at(r2, 290, 300))) << "the bright side is the focus's";
}

TEST(GradientTint, TintsEveryStopAsASolidFillIsTinted) {
  struct Case {
    const char* name;
    double amount;
    Rgba left, right;  // red and blue ends, tinted green
  };
  // The tint blends each stop with green by its amount: half of red (255, 0, 0) and half of green
  // make (128, 128, 0). At full amount both ends turn the same green and the gradient is flat.
  const Case cases[] = {
      {"no tint", 0, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"full tint", 1, {0, 255, 0, 255}, {0, 255, 0, 255}},
      {"half tint", 0.5, {128, 128, 0, 255}, {0, 128, 128, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(barArt);
    // Set on the holder and not on the bar, so the tint has to reach the fill through the parent.
    s.root->child("h").setTint(Tint{parseColor("#00ff00"), c.amount});
    Renderer r;
    ASSERT_TRUE(r.render(*s.stage));
    EXPECT_TRUE(near(at(r, 100.5, 120), c.left, 6));
    EXPECT_TRUE(near(at(r, 299.5, 120), c.right, 6));
  }
  // A tint keeps a stop's opacity: a transparent end stays transparent.
  Scene fading(R"({"symbols": {
    "bar": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 200, "h": 40,
                        "fill": {"linear": [0, 0, 200, 0], "stops": [[0, "#ffffff"], [1, "#ffffff", 0]]}}]},
    "root": {"children": [{"name": "b", "symbol": "bar", "x": 100, "y": 100, "tint": {"color": "#0000ff"}}]}
  }})");
  Renderer r;
  ASSERT_TRUE(r.render(*fading.stage));
  EXPECT_TRUE(near(at(r, 100.5, 120), {0, 0, 255, 255}, 6));
  // Opacity 0 lets the black stage through; a tint that replaced the stop's opacity as well as its
  // colour would show blue here.
  EXPECT_TRUE(near(at(r, 299.5, 120), {0, 0, 0, 255}, 6));
}

TEST(GradientCache, AGradientLayerIsDrawnOnceAndComposited) {
  Scene s(barArt);
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  // A copy taken before the move, so the later miss count is compared with the first render's and
  // not with itself.
  auto first = r.cacheStats();
  EXPECT_GE(first.misses, 1u);
  Clip& bar = s.root->child("h").child("b");
  // The holder is unscaled and at the origin, so the bar now covers x 300 to 500 on the stage.
  bar.setX(300);
  ASSERT_TRUE(r.render(*s.stage));
  EXPECT_EQ(r.cacheStats().misses, first.misses) << "moving the clip reuses its layer";
  EXPECT_TRUE(near(at(r, 300.5, 120), {255, 0, 0, 255}, 6)) << "the gradient moved with its shape";
  EXPECT_TRUE(near(at(r, 499.5, 120), {0, 0, 255, 255}, 6));
}

TEST(GradientHit, AGradientFilledShapeIsHitOnItsOutlineOnly) {
  Scene s(discArt());
  Clip& disc = s.root->child("d");
  EXPECT_EQ(s.root->hitTest({300, 300}), &disc);
  // 40 out of a radius of 50: the fill is already dark here, but the hit depends on the shape and
  // not on its colour.
  EXPECT_EQ(s.root->hitTest({340, 300}), &disc);
  // 45 along both axes is about 64 from the centre, past the radius of 50, yet within the square
  // from 250 to 350 that bounds the disc.
  EXPECT_EQ(s.root->hitTest({345, 345}), nullptr) << "inside the bounds, outside the disc";
  EXPECT_EQ(s.root->hitTest({360, 300}), nullptr);
}

}  // namespace
}  // namespace sb
