// Loading and checking art files.
#include <gtest/gtest.h>

#include "runtime/art/artLibrary.h"

namespace sb {
namespace {

// Turns art text into a library and checks what the reading yields, or how malformed text is
// refused. Tests on whole art files come through this helper, which reads from memory under the
// made-up file name that error lines must begin with, then validates, so a fault found in either
// step surfaces as the same ArtError. The tests on good text look into the returned library's
// symbols, while the path test calls the SVG parser directly and expects std::invalid_argument
// instead.
ArtLibrary load(const std::string& text) {
  ArtLibrary lib;
  lib.loadText(text, "bad.art.json");
  lib.validate();
  return lib;
}

TEST(ArtLibrary, MalformedFilesNameTheFileTheSymbolAndTheFault) {
  // The last two fields are parts of the message, not the whole of it. A symbol of "-" is expected
  // where the fault belongs to no symbol, as when the JSON itself does not parse.
  struct Case { const char* what; std::string art; std::string symbol; std::string reason; };
  // The cycle case asks only for a quote mark as its symbol, because a and b contain each other
  // and either could be named.
  std::vector<Case> cases = {
      {"bad JSON", R"({"symbols": {"a": )", "-", "bad JSON"},
      {"no symbols", R"([1, 2])", "-", "\"symbols\""},
      {"unknown symbol", R"({"symbols":{"a":{"children":[{"name":"k","symbol":"nope"}]}}})", "'a'", "unknown symbol 'nope'"},
      {"child span", R"({"symbols":{"a":{"frames":3,"children":[{"name":"k","symbol":"b","frames":[2,4]}]},"b":{}}})", "'a'", "outside the symbol's frames 1-3"},
      {"shape span", R"({"symbols":{"a":{"frames":2,"shapes":[{"kind":"rect","x":0,"y":0,"w":1,"h":1,"frames":3}]}}})", "'a'", "outside"},
      {"shape kind", R"({"symbols":{"a":{"shapes":[{"kind":"star"}]}}})", "'a'", "unknown shape kind 'star'"},
      {"label", R"({"symbols":{"a":{"frames":2,"labels":{"end":9}}}})", "'a'", "label 'end' names frame 9"},
      {"colour", R"({"symbols":{"a":{"shapes":[{"kind":"rect","x":0,"y":0,"w":1,"h":1,"fill":"red"}]}}})", "'a'", "bad colour 'red'"},
      {"path", R"({"symbols":{"a":{"shapes":[{"kind":"path","d":"M 0 0 A 1 1 0 0 1 5 5"}]}}})", "'a'", "unsupported path command 'A'"},
      // A number after Z once looped for ever, adding close steps until memory ran out.
      {"number after Z", R"({"symbols":{"a":{"shapes":[{"kind":"path","d":"M 0 0 L 5 5 Z62828"}]}}})", "'a'",
       "a command letter is missing at offset"},
      {"missing field", R"({"symbols":{"a":{"shapes":[{"kind":"ellipse","cx":0,"cy":0}]}}})", "'a'", "'rx' is missing"},
      {"cycle", R"({"symbols":{"a":{"children":[{"symbol":"b"}]},"b":{"children":[{"symbol":"a"}]}}})", "'", "contains"},
      {"frame count", R"({"symbols":{"a":{"frames":0}}})", "'a'", "'frames'"},
  };
  for (const auto& c : cases) {
    try {
      load(c.art);
      // Reached only when load returns normally. ADD_FAILURE does not end the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ArtError& e) {
      std::string m = e.what();
      // Searching backwards from position 0 can match only at the start, so this is a prefix
      // check.
      EXPECT_EQ(m.rfind("bad.art.json: symbol ", 0), 0u) << c.what << ": " << m;
      EXPECT_NE(m.find(c.symbol), std::string::npos) << c.what << ": " << m;
      EXPECT_NE(m.find(c.reason), std::string::npos) << c.what << ": " << m;
      EXPECT_EQ(m.find('\n'), std::string::npos) << c.what << ": one line";
    }
  }
}

TEST(ArtLibrary, ReadsLabelsStopsSpansAndShapeGroups) {
  auto lib = load(R"({"symbols":{"a":{"frames":4,"labels":{"x":2},"stops":[1,4],
    "shapes":[{"kind":"rect","x":0,"y":0,"w":10,"h":10},{"kind":"ellipse","cx":0,"cy":0,"rx":5,"frames":[2,3]}],
    "children":[{"name":"k","symbol":"b","frames":3,"scale":2,"tint":{"color":"#ff000080","amount":0.5}}]},"b":{}}})");
  const Symbol* a = lib.find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->frameOfLabel("x"), 2);
  EXPECT_EQ(a->labelOfFrame(2), "x");
  EXPECT_TRUE(a->stopsAt(1));
  EXPECT_FALSE(a->stopsAt(2));
  EXPECT_EQ(a->shapesOn(1).size(), 1u);
  EXPECT_EQ(a->shapesOn(2).size(), 2u);
  // Frames 2 and 3 both show the rect and the ellipse, so they share a group. Frames 1 and 4 show
  // the rect alone and share one too, although they are not neighbours.
  EXPECT_EQ(a->shapeGroupOf(2), a->shapeGroupOf(3));
  EXPECT_EQ(a->shapeGroupOf(1), a->shapeGroupOf(4));
  const Placement& k = a->placements[0];
  // A single number for a placement's frames is read as a span starting at that frame.
  EXPECT_EQ(k.frames.from, 3);
  // The art gives only "scale", which has to reach the vertical axis as well.
  EXPECT_EQ(k.scaleY, 2);
  // ASSERT stops the test here, since the next check dereferences the optional tint.
  ASSERT_TRUE(k.tint);
  EXPECT_NEAR(k.tint->color.a, 128 / 255.0, 1e-9);
}

TEST(ArtLibrary, ReadsLinearAndRadialGradientFills) {
  auto lib = load(R"({"symbols":{"a":{"shapes":[
    {"kind":"rect","x":0,"y":0,"w":10,"h":10,
     "fill":{"linear":[0,0,10,5],"stops":[[0,"#ff0000"],[0.5,"#00ff0080",0.5],[1,"#0000ff",0.25]]}},
    {"kind":"ellipse","cx":5,"cy":5,"rx":4,"fill":{"radial":[5,5,4],"focus":[6,4],"stops":[[0,"#ffffff"],[0,"#000000"]]}},
    {"kind":"ellipse","cx":5,"cy":5,"rx":4,"fill":{"radial":[5,5,4],"stops":[[0,"#ffffff"],[1,"#000000"]]}}]}}})");
  const auto& shapes = lib.find("a")->shapes;
  ASSERT_EQ(shapes.size(), 3u);
  ASSERT_TRUE(shapes[0].gradient);
  // A gradient leaves the plain colour unset, so filled() is what tells that the shape is painted.
  EXPECT_FALSE(shapes[0].fill);
  EXPECT_TRUE(shapes[0].filled());
  const Gradient& lin = *shapes[0].gradient;
  EXPECT_EQ(lin.kind, Gradient::Linear);
  EXPECT_EQ(lin.to.x, 10);
  EXPECT_EQ(lin.to.y, 5);
  ASSERT_EQ(lin.stops.size(), 3u);
  EXPECT_EQ(lin.stops[1].offset, 0.5);
  EXPECT_NEAR(lin.stops[1].color.a, 128 / 255.0 * 0.5, 1e-9) << "the stop's opacity times the colour's alpha";
  EXPECT_EQ(lin.stops[2].color.b, 1);
  EXPECT_EQ(lin.stops[2].color.a, 0.25);
  const Gradient& rad = *shapes[1].gradient;
  EXPECT_EQ(rad.kind, Gradient::Radial);
  EXPECT_EQ(rad.radius, 4);
  EXPECT_EQ(rad.focus.x, 6);
  EXPECT_EQ(rad.focus.y, 4);
  EXPECT_EQ(rad.stops[1].offset, 0) << "equal offsets make a hard edge";
  EXPECT_EQ(shapes[2].gradient->focus.x, 5) << "the focus defaults to the centre";
  EXPECT_EQ(shapes[2].gradient->focus.y, 5);
}

TEST(ArtLibrary, SvgPathsCoverTheirCommands) {
  auto ops = parseSvgPath("M10 10 h 20 v 20 H 10 Z m 5 5 l 1 1 C 1 2 3 4 5 6 S 7 8 9 10 Q 1 1 2 2 z");
  ASSERT_FALSE(ops.empty());
  // The operations run: 0 move to (10, 10), 1 line to (30, 10), 2 line to (30, 30), 3 line to (10,
  // 30), 4 close, 5 move. The h, v and H commands all become plain lines with absolute points.
  EXPECT_EQ(ops[1].kind, PathOp::Line);
  EXPECT_EQ(ops[1].p1.x, 30);
  EXPECT_EQ(ops[2].p1.y, 30);
  EXPECT_EQ(ops[5].kind, PathOp::Move);
  EXPECT_EQ(ops[5].p1.x, 15);  // relative to the start of the closed subpath
  // A path has to open with a move, and a move needs both of its coordinates.
  EXPECT_THROW(parseSvgPath("L 1 1"), std::invalid_argument);
  EXPECT_THROW(parseSvgPath("M 1"), std::invalid_argument);
}

}  // namespace
}  // namespace sb
