// A cache whose checksum fits but whose values no art file could hold (written by a changed
// program, or damaged and sealed again) is refused as damaged, naming the value, and the JSON
// is read instead; what the cache's place holds when it is no regular file is passed over
// with one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/artCache.h"
#include "app/artCacheCodec.h"
#include "tests/app/runProgram.h"
#include "tests/support/oddFiles.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// A little of everything the format holds: labels, stops, a tinted child, shapes on parts of
// the frames, a text, both kinds of gradient, a path.
const std::string artJson = R"({"symbols": {
  "inner": {"shapes": [{"kind": "rect", "x": 0, "y": 0, "w": 4, "h": 4, "fill": "#123456"}]},
  "outer": {"frames": 3, "labels": {"one": 1, "three": 3}, "stops": [1, 3],
    "children": [{"name": "kid", "symbol": "inner", "frames": [1, 2], "x": 5, "y": 6, "scale": 2, "rotation": 30,
                  "alpha": 0.5, "tint": {"color": "#ff0000", "amount": 0.25}}],
    "shapes": [
      {"kind": "rect", "x": 0, "y": 0, "w": 10, "h": 10, "fill": "#ff8800", "stroke": "#000000", "width": 2, "frames": [1, 2]},
      {"kind": "text", "x": 1, "y": 20, "text": "12", "size": 18, "align": "center", "width": 40, "field": true},
      {"kind": "ellipse", "cx": 5, "cy": 5, "rx": 3, "frames": 3,
       "fill": {"radial": [5, 5, 3], "focus": [6, 5], "stops": [[0, "#ffffff"], [1, "#000000", 0.5]]}},
      {"kind": "path", "d": "M0 0 L5 0 C6 1 7 2 8 3 Z",
       "fill": {"linear": [0, 0, 8, 0], "stops": [[0, "#ffffff"], [0.5, "#888888"], [1, "#000000"]]}}
    ]}
}})";

ArtLibrary fixtureArt() {
  ArtLibrary art;
  art.loadText(artJson, "values.art.json");
  art.validate();
  return art;
}

// The fixture with one change made to its symbol "outer" (or "inner").
ArtLibrary changed(const std::function<void(Symbol& outer, Symbol& inner)>& change) {
  ArtLibrary original = fixtureArt(), out;
  auto outer = std::make_shared<Symbol>(*original.find("outer"));
  auto inner = std::make_shared<Symbol>(*original.find("inner"));
  change(*outer, *inner);
  out.add(outer);
  out.add(inner);
  return out;
}

// The body written for the fixture, with the byte that `legal` changes (a change of one field
// to another value it may take) set to `value`, which it may not.
std::string withByte(const std::function<void(Symbol&, Symbol&)>& legal, unsigned char value) {
  std::string plain = encodeArtSymbols(fixtureArt()), other = encodeArtSymbols(changed(legal));
  EXPECT_EQ(plain.size(), other.size());
  std::vector<size_t> differ;
  for (size_t i = 0; i < plain.size() && i < other.size(); ++i)
    if (plain[i] != other[i]) differ.push_back(i);
  EXPECT_EQ(differ.size(), 1u) << "the change should move one byte";
  if (!differ.empty()) plain[differ[0]] = static_cast<char>(value);
  return plain;
}

ArtCacheResult readBody(const std::string& body, ArtLibrary& into) {
  return readArtCacheBytes(into, artJson, sealedArtCache(artJson, body), "values.art.json");
}

Shape& shape(Symbol& s, size_t i) { return s.shapes.at(i); }
// A shape's gradient, changed: shapes share theirs, so it is replaced by a changed copy.
void changeGradient(Shape& s, const std::function<void(Gradient&)>& change) {
  Gradient g = *s.gradient;
  change(g);
  s.gradient = std::make_shared<const Gradient>(std::move(g));
}
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ArtCacheValues, TheFixtureGoesThroughTheCacheUnchangedAndWritesTheSameBytesAgain) {
  ArtLibrary read;
  std::string body = encodeArtSymbols(fixtureArt());
  ASSERT_EQ(readBody(body, read).status, ArtCacheRead::Read) << readBody(body, read).why;
  EXPECT_EQ(encodeArtSymbols(read), body);
  // Each symbol's grouping of frames is made again, as the JSON reader makes it.
  const Symbol& outer = *read.find("outer");
  ASSERT_EQ(outer.shapeRuns.size(), 2u);
  EXPECT_EQ(outer.shapesOn(1).size(), 3u);
  EXPECT_EQ(outer.shapesOn(3).size(), 3u);
  EXPECT_EQ(outer.labelOfFrame(3), "three");
}

struct BadValue {
  const char* what;
  std::function<std::string()> body;
  const char* named;  // what the refusal names
};
void PrintTo(const BadValue& b, std::ostream* os) { *os << b.what; }

ArtLibrary withShapes(size_t n) {
  return changed([n](Symbol& outer, Symbol&) {
    Shape s = outer.shapes[0];
    s.frames = {1, outer.frameCount};
    outer.shapes.assign(n, s);
  });
}

std::string body(const std::function<void(Symbol& outer, Symbol& inner)>& change) { return encodeArtSymbols(changed(change)); }

class ArtCacheBadValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(ArtCacheBadValue, IsRefusedAsDamageNamingIt) {
  const BadValue& bad = GetParam();
  ArtLibrary into;
  ArtCacheResult got = readBody(bad.body(), into);
  EXPECT_EQ(got.status, ArtCacheRead::Damaged);
  EXPECT_TRUE(into.symbols().empty());
  EXPECT_NE(got.why.find(bad.named), std::string::npos) << got.why;
  EXPECT_EQ(got.why.find('\n'), std::string::npos) << got.why;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ArtCacheBadValue,
    ::testing::Values(
        // Enumerations, at the byte the writer puts them.
        BadValue{"shape kind 255", [] { return withByte([](Symbol& o, Symbol&) { shape(o, 0).kind = Shape::RoundRect; }, 255); }, "shape kind 255"},
        BadValue{"text alignment 4", [] { return withByte([](Symbol& o, Symbol&) { shape(o, 1).textStyle.align = TextStyle::Left; }, 4); }, "alignment 4"},
        BadValue{"text alignment 9", [] { return withByte([](Symbol& o, Symbol&) { shape(o, 1).textStyle.align = TextStyle::Right; }, 9); }, "alignment 9"},
        BadValue{"gradient kind 9", [] { return withByte([](Symbol& o, Symbol&) { changeGradient(shape(o, 3), [](Gradient& g) { g.kind = Gradient::Radial; }); }, 9); }, "gradient kind 9"},
        BadValue{"outline step 7", [] { return withByte([](Symbol& o, Symbol&) { shape(o, 0).ops[1].kind = PathOp::Move; }, 7); }, "outline step 7"},
        BadValue{"a flag of 2", [] { return withByte([](Symbol& o, Symbol&) { o.placements[0].visible = false; }, 2); }, "visible flag is 2"},
        // Numbers beyond their ranges, or none at all.
        BadValue{"a NaN tint", [] { return body([](Symbol& o, Symbol&) { o.placements[0].tint->color.g = nan; }); }, "tint colour is nan"},
        BadValue{"a tint amount of 2", [] { return body([](Symbol& o, Symbol&) { o.placements[0].tint->amount = 2; }); }, "tint amount"},
        BadValue{"a fill beyond 1", [] { return body([](Symbol&, Symbol& i) { i.shapes[0].fill->r = 1.5; }); }, "fill colour"},
        BadValue{"an infinite child position", [] { return body([](Symbol& o, Symbol&) { o.placements[0].x = HUGE_VAL; }); }, "child's x"},
        BadValue{"a scale of a million", [] { return body([](Symbol& o, Symbol&) { o.placements[0].scaleY = 1e6; }); }, "scaleY"},
        BadValue{"a NaN rotation", [] { return body([](Symbol& o, Symbol&) { o.placements[0].rotation = nan; }); }, "rotation"},
        BadValue{"an outline far off", [] { return body([](Symbol& o, Symbol&) { shape(o, 3).ops[1].p1 = OutlinePoint(150000, 0); }); }, "outline reaches"},
        BadValue{"a stroke width of 5000", [] { return body([](Symbol& o, Symbol&) { shape(o, 0).strokeWidth = 5000; }); }, "stroke width"},
        BadValue{"a text size of 0", [] { return body([](Symbol& o, Symbol&) { shape(o, 1).textStyle.size = 0; }); }, "text size"},
        BadValue{"NaN bounds", [] { return body([](Symbol& o, Symbol&) { shape(o, 0).bounds.w = nan; }); }, "bounds"},
        BadValue{"a gradient radius of 0", [] { return body([](Symbol& o, Symbol&) { changeGradient(shape(o, 2), [](Gradient& g) { g.radius = 0; }); }); }, "radius"},
        BadValue{"a focus outside the circle", [] { return body([](Symbol& o, Symbol&) { changeGradient(shape(o, 2), [](Gradient& g) { g.focus = {9, 5}; }); }); }, "focus"},
        BadValue{"stops that descend", [] { return body([](Symbol& o, Symbol&) { changeGradient(shape(o, 3), [](Gradient& g) { g.stops[1].offset = 0.9, g.stops[2].offset = 0.1; }); }); }, "do not ascend"},
        BadValue{"one gradient stop", [] { return body([](Symbol& o, Symbol&) { changeGradient(shape(o, 3), [](Gradient& g) { g.stops.resize(1); }); }); }, "fewer than 2"},
        // Frames, spans, labels and stops.
        BadValue{"0 frames", [] { return body([](Symbol&, Symbol& i) { i.frameCount = 0; }); }, "frames: 0"},
        BadValue{"-5 frames", [] { return body([](Symbol&, Symbol& i) { i.frameCount = -5; }); }, "frames: -5"},
        BadValue{"a shape beyond the frames", [] { return body([](Symbol& o, Symbol&) { shape(o, 0).frames = {2, 4}; }); }, "frame span 2-4"},
        BadValue{"a child's span backwards", [] { return body([](Symbol& o, Symbol&) { o.placements[0].frames = {3, 1}; }); }, "frame span 3-1"},
        BadValue{"a label past the end", [] { return body([](Symbol& o, Symbol&) { o.labels["three"] = 7; }); }, "names frame 7"},
        BadValue{"stops out of order", [] { return body([](Symbol& o, Symbol&) { o.stopFrames = {3, 1}; }); }, "stop frames out of order"},
        // Counts and text.
        BadValue{"20001 shapes", [] { return encodeArtSymbols(withShapes(artLimits::shapes + 1)); }, "symbol 'outer': shapes: 20001, more than the 20000"},
        BadValue{"a text that is not UTF-8", [] { return body([](Symbol& o, Symbol&) { shape(o, 1).textStyle.text = "\xff\xfe"; }); }, "not UTF-8"},
        BadValue{"a text with an outline", [] { return body([](Symbol& o, Symbol&) { shape(o, 1).ops = shape(o, 0).ops; }); }, "a text has an outline"},
        BadValue{"an empty outline", [] { return body([](Symbol&, Symbol& i) { i.shapes[0].ops.clear(); }); }, "empty outline"},
        BadValue{"a gradient text", [] { return body([](Symbol& o, Symbol&) { shape(o, 1).gradient = shape(o, 3).gradient; shape(o, 1).fill.reset(); }); }, "text filled with a gradient"},
        BadValue{"bytes after the last symbol", [] { return encodeArtSymbols(fixtureArt()) + "x"; }, "bytes follow"}),
    [](const ::testing::TestParamInfo<BadValue>& info) {
      std::string n;
      for (char c : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

// What sits at the cache's place is looked at before it is read: anything but a regular file of
// a fitting size is passed over with one line, and the art comes from the JSON.
TEST(ArtCacheFile, WhatIsNoRegularFileOrTooLargeIsPassedOverWithOneLine) {
  fs::path dir = testing::tempPath("artCacheFile-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path json = dir / "values.art.json", cache = dir / "values.art.cache";
  std::ofstream(json) << artJson;
  for (const auto& odd : testing::oddFiles(artCacheBytes)) {
    SCOPED_TRACE(odd.what);
    fs::remove_all(cache);
    odd.make(cache);
    std::vector<std::string> said;
    ArtLibrary art = loadArtFolder(dir.string(), [&](const std::string& m) { said.push_back(m); });
    EXPECT_NE(art.find("outer"), nullptr);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("art cache " + cache.string() + " ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(odd.said), std::string::npos) << said[0];
    EXPECT_TRUE(said[0].ends_with("; reading " + json.string() + " instead")) << said[0];
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
