// Gradient fills drawn: linear and radial, in the shape's own coordinates whatever the clip's
// transform, faded by their stops' opacity, tinted like solid fills, cached like every layer,
// and hit like any filled shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "runtime/display/clip.h"
#include "runtime/render/cairo/renderer.h"
#include "tests/runtime/renderFixture.h"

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
  return R"({"symbols": {
    "disc": {"shapes": [{"kind": "ellipse", "cx": 0, "cy": 0, "rx": 50,
                         "fill": {"radial": [0, 0, 50], )" + focus + R"( "stops": [[0, "#ffffff"], [1, "#000000"]]}}]},
    "root": {"children": [{"name": "d", "symbol": "disc", "x": 300, "y": 300}]}
  }})";
}

int brightness(Rgba c) { return c.r + c.g + c.b; }

TEST(GradientLinear, GoesFromTheFirstStopsColourToTheLastAlongItsLine) {
  struct Case {
    const char* name;
    double deviceScale, holderScale;
  };
  for (const Case& c : {Case{"1x", 1, 1}, Case{"2x", 2, 1}, Case{"holder scaled 2", 1, 2}}) {
    SCOPED_TRACE(c.name);
    Scene s(barArt);
    s.root->child("h").setScale(c.holderScale);
    Renderer r(c.deviceScale);
    ASSERT_TRUE(r.render(*s.stage));
    double x0 = 100 * c.holderScale, w = 200 * c.holderScale, y = 120 * c.holderScale;
    EXPECT_TRUE(near(at(r, x0 + 0.5, y), {255, 0, 0, 255}, 6)) << "colour A at the left end";
    EXPECT_TRUE(near(at(r, x0 + w - 0.5, y), {0, 0, 255, 255}, 6)) << "colour B at the right end";
    EXPECT_TRUE(near(at(r, x0 + w / 2, y), {128, 0, 128, 255}, 6)) << "half of each in the middle";
    int lastRed = 256;
    for (double x = x0 + 1; x < x0 + w; x += w / 20) {
      Rgba p = at(r, x, y);
      EXPECT_LT(p.r, lastRed) << "red falls along the line, at x " << x;
      EXPECT_NEAR(p.r + p.b, 255, 6) << "a blend of the two colours, at x " << x;
      lastRed = p.r;
      EXPECT_TRUE(near(at(r, x, y - 15 * c.holderScale), p, 1)) << "the same colour across the line";
    }
    EXPECT_TRUE(isBlack(at(r, x0 - 2, y))) << "nothing drawn beyond the shape";
  }
}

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
  EXPECT_GT(brightness(at(r2, 310, 300)), brightness(at(r2, 290, 300))) << "the bright side is the focus's";
}

// A radial gradient around its centre is worked out by the painter itself; one whose focus is
// off the centre by a hair goes through cairo's own gradients. Both must give the same picture,
// whatever the clip's transform, the device scale and a translucent clip's group, for shapes
// larger than the circle, and with a clear or a coloured outside.
TEST(GradientRadial, AroundItsCentreItIsDrawnAsTheGeneralCaseDrawsIt) {
  struct Case {
    const char* name;
    double deviceScale;
    const char* placement;  // the disc's placement fields besides its name and symbol
    const char* outside;    // the last stop
  };
  const Case cases[] = {
      {"plain", 1, R"("x": 300, "y": 300)", R"([1, "#000000", 0])"},
      {"coloured outside", 1, R"("x": 300, "y": 300)", R"([1, "#2040ff", 0.8])"},
      {"device scale", 2, R"("x": 300, "y": 300)", R"([1, "#2040ff", 0.8])"},
      {"scaled unevenly", 1.5, R"("x": 310.25, "y": 290.5, "scaleX": 2.5, "scaleY": 0.75)", R"([1, "#000000", 0])"},
      {"turned", 1, R"("x": 300, "y": 300, "rotation": 33, "scaleX": 1.7)", R"([1, "#20ff40", 0.5])"},
      {"in a translucent group", 2, R"("x": 300, "y": 300, "alpha": 0.6, "rotation": -70)", R"([1, "#000000", 0])"},
  };
  auto art = [](const Case& c, const std::string& focus) {
    return std::string(R"({"symbols": {
      "disc": {"shapes": [{"kind": "rect", "x": -90, "y": -60, "w": 180, "h": 120,
                           "fill": {"radial": [4, -3, 50], )") + focus + R"( "stops": [[0, "#ffffff"],
                           [0.4, "#ff8000", 0.9], )" + c.outside + R"(]}}]},
      "root": {"children": [{"name": "d", "symbol": "disc", )" + c.placement + R"(}]}
    }})";
  };
  for (const auto& c : cases) {
    Scene concentric(art(c, "")), general(art(c, R"("focus": [4.001, -3],)"));
    Renderer a(c.deviceScale), b(c.deviceScale);
    ASSERT_TRUE(a.render(*concentric.stage));
    ASSERT_TRUE(b.render(*general.stage));
    int worst = 0, coloured = 0;
    for (int y = 0; y < a.height(); y += 3)
      for (int x = 0; x < a.width(); x += 3) {
        Rgba p = rgba(a.pixel(x, y)), q = rgba(b.pixel(x, y));
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        coloured += p.r > 0 || p.g > 0 || p.b > 0;
      }
    EXPECT_LE(worst, 3) << c.name;
    EXPECT_GT(coloured, 500) << c.name << ": the gradient is drawn";
  }
}

TEST(GradientTint, TintsEveryStopAsASolidFillIsTinted) {
  struct Case {
    const char* name;
    double amount;
    Rgba left, right;  // red and blue ends, tinted green
  };
  const Case cases[] = {
      {"no tint", 0, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"full tint", 1, {0, 255, 0, 255}, {0, 255, 0, 255}},
      {"half tint", 0.5, {128, 128, 0, 255}, {0, 128, 128, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(barArt);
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
  EXPECT_TRUE(near(at(r, 299.5, 120), {0, 0, 0, 255}, 6));
}

TEST(GradientCache, AGradientLayerIsDrawnOnceAndComposited) {
  Scene s(barArt);
  Renderer r;
  ASSERT_TRUE(r.render(*s.stage));
  auto first = r.cacheStats();
  EXPECT_GE(first.misses, 1u);
  Clip& bar = s.root->child("h").child("b");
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
  EXPECT_EQ(s.root->hitTest({340, 300}), &disc);
  EXPECT_EQ(s.root->hitTest({345, 345}), nullptr) << "inside the bounds, outside the disc";
  EXPECT_EQ(s.root->hitTest({360, 300}), nullptr);
}

}  // namespace
}  // namespace sb
