// Shapes and transforms far beyond what an art file may hold (code can still build them) are
// drawn, or skipped, without any value overflowing on its way to pixels; the sanitizer build
// runs these under UndefinedBehaviorSanitizer and the leak checker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/outline.h"
#include "runtime/display/clip.h"
#include "runtime/render/cairo/renderer.h"
#include "runtime/services/utf8.h"
#include "tests/runtime/renderFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// A symbol of one shape, made by code rather than loaded, so nothing bounds its numbers.
struct MadeSymbol {
  Symbol symbol;
  explicit MadeSymbol(Shape s) {
    symbol.name = "made";
    symbol.shapes.push_back(std::move(s));
    symbol.shapeRuns = {{1, 0}};
    symbol.shapeGroups = {{&symbol.shapes[0]}};
  }
};

Shape rectShape(double x, double y, double w, double h) {
  Shape s;
  s.kind = Shape::Rect;
  addRect(s.ops, x, y, w, h);
  s.bounds = {x, y, w, h};
  s.fill = Color{1, 0, 0, 1};
  return s;
}

Shape ellipseShape(double r) {
  Shape s;
  s.kind = Shape::Ellipse;
  addEllipse(s.ops, 10, 10, r, r);
  s.bounds = {10 - r, 10 - r, 2 * r, 2 * r};
  s.fill = Color{1, 0, 0, 1};
  return s;
}

Shape textShape(double size, const std::string& text) {
  Shape s;
  s.kind = Shape::Text;
  s.textPos = {0, size};
  s.textStyle.text = text;
  s.textStyle.size = size;
  s.fill = Color{1, 1, 1, 1};
  s.bounds = {0, 0, 0.6 * size * static_cast<double>(text.size()), size * 1.25};
  return s;
}

// A box above the made clip: drawing the one must not spoil the other.
const char* rootArt = R"({"symbols": {
  "box": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 40, "h": 20, "fill": "#0000ff"}]},
  "root": {"children": [{"name": "b", "symbol": "box", "x": 500, "y": 500}]}
}})";

TEST(RenderLimits, HugeCoordinatesSizesStrokesAndTransformsDrawWithoutOverflow) {
  struct Case {
    const char* name;
    std::function<Shape()> shape;
    std::function<void(Clip&)> setUp;
  };
  auto none = [](Clip&) {};
  const Case cases[] = {
      {"x far left", [] { return rectShape(-1e308, 0, 10, 10); }, none},
      {"x far right and wide", [] { return rectShape(1e307, 1e307, 1e308, 1e308); }, none},
      {"radius 1e308", [] { return ellipseShape(1e308); }, none},
      {"stroke width 1e308",
       [] {
         Shape s = rectShape(0, 0, 10, 10);
         s.stroke = Color{1, 1, 1, 1};
         s.strokeWidth = 1e308;
         s.bounds = {-5e307, -5e307, 1e308, 1e308};
         return s;
       },
       none},
      {"a layer just past the largest offset", [] { return rectShape(3e6, 3e6, 10, 10); }, none},
      {"clip scaled 1e150", [] { return rectShape(0, 0, 10, 10); }, [](Clip& c) { c.setScale(1e150); }},
      {"clip at -1e300", [] { return rectShape(0, 0, 10, 10); }, [](Clip& c) { c.setPosition(-1e300, 1e300); }},
      {"clip rotated 1e300 degrees", [] { return rectShape(0, 0, 10, 10); }, [](Clip& c) { c.setRotation(1e300); }},
      {"lines to 1e308",
       [] { return rectShape(0, 0, 1, 1); },
       [](Clip& c) {
         c.graphics().lineStyle(1e308, Color{1, 1, 1, 1});
         c.graphics().moveTo(-1e308, 0);
         c.graphics().lineTo(1e308, 1e308);
       }},
      {"glow around a huge shape", [] { return rectShape(-1e308, -1e308, 1e308, 1e308); },
       [](Clip& c) { c.setGlow(Glow{Color{1, 1, 1, 1}, 1, 1e308, 1e308, 1e308, 1000}); }},
      {"text of size 1e5", [] { return textShape(1e5, "Hello"); }, none},
      {"text too large to cache, scaled 100",
       [] { return textShape(1000, "WWWWWWWWWW"); },
       [](Clip& c) { c.setScale(100); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MadeSymbol made(c.shape());
    Scene s(rootArt);
    auto clip = std::make_shared<Clip>();
    clip->attach(*s.stage, &made.symbol, "made");
    s.root->addChildAt(clip, 0);  // beneath the box
    c.setUp(*clip);
    for (double scale : {1.0, 2.0}) {
      Renderer r(scale);
      ASSERT_TRUE(r.render(*s.stage));
      EXPECT_TRUE(near(at(r, 520, 510), {0, 0, 255, 255})) << "the box beside it is drawn, at " << scale;
    }
    (void)s.root->bounds();
    (void)s.root->hitTest({520, 510});
  }
}

TEST(RenderLimits, TextAtTheLargestSizeTheArtAllowsIsDrawn) {
  Scene s(R"({"symbols": {
    "big": {"shapes": [{"kind": "text", "x": 0, "y": 900, "text": "8", "size": 1000, "fill": "#ffffff"}]},
    "root": {"children": [{"name": "t", "symbol": "big"}]}
  }})");
  Renderer r(2);
  ASSERT_TRUE(r.render(*s.stage));
  int lit = 0;
  for (int x = 0; x < 600; x += 10)
    for (int y = 200; y < 658; y += 10) lit += at(r, x, y).r > 128;
  EXPECT_GT(lit, 100) << "a glyph 1000 units tall fills much of the stage";
}

// Text that is not well-formed UTF-8 or holds a NUL (the art's JSON can escape one) is drawn
// with '?' in place of each bad byte: the same picture as the repaired text, and the shapes
// after it are still drawn.
TEST(RenderLimits, IllFormedTextDrawsAsItsRepair) {
  using namespace std::string_literals;
  struct Case {
    std::string text, drawn;
  };
  const Case cases[] = {
      {"stray \xff and \x80", "stray ? and ?"},
      {"cut \xe2\x9d", "cut ??"},
      {"overlong \xc0\xaf", "overlong ??"},
      {"surrogate \xed\xa0\x80", "surrogate ???"},
      {"nul \0 inside"s, "nul ? inside"},
      {"caf\xc3\xa9 \xe2\x9d\x84", "caf\xc3\xa9 \xe2\x9d\x84"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawableUtf8(c.text), c.drawn) << c.drawn;

  auto scene = [](const std::string& text) {
    return R"({"symbols": {
      "t": {"shapes": [{"kind": "text", "x": 20, "y": 200, "size": 120, "fill": "#ffffff", "text": ")" + text +
           R"("}, {"kind": "rect", "x": 600, "y": 100, "w": 200, "h": 200, "fill": "#ff0000"}]},
      "root": {"children": [{"name": "t", "symbol": "t"}]}
    }})";
  };
  Scene withNul(scene("A\\u0000B")), repaired(scene("A?B"));
  Renderer r1(1), r2(1);
  ASSERT_TRUE(r1.render(*withNul.stage));
  ASSERT_TRUE(r2.render(*repaired.stage));
  int lit = 0;
  for (int x = 0; x < 600; x += 5)
    for (int y = 60; y < 260; y += 5) {
      ASSERT_EQ(at(r1, x, y).r, at(r2, x, y).r) << x << "," << y;
      lit += at(r1, x, y).r > 128;
    }
  EXPECT_GT(lit, 40) << "the text is drawn";
  EXPECT_GT(at(r1, 700, 200).r, 200) << "the shape after the text is drawn";
}

}  // namespace
}  // namespace sb
