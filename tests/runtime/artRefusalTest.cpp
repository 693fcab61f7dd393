// Damaged art files: every one is refused with one line naming the file, the symbol, the field
// and the fault, and nothing in it can crash, hang or flood the loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"

namespace sb {
namespace {

// The refusal of an art text, or "" when it loads.
std::string refusal(const std::string& text) {
  // Both steps sit inside the try, because some faults show up while reading and others only in
  // validation. Only ArtError is caught: any other exception leaves the function and fails the
  // calling test, so a refusal must arrive as that type.
  try {
    ArtLibrary lib;
    lib.loadText(text, "bad.art.json");
    lib.validate();
  } catch (const ArtError& e) {
    return e.what();
  }
  // The empty string stands for acceptance, so callers treat an empty message as a text that
  // loaded.
  return "";
}

// One symbol "a" with the given body.
std::string symbolA(const std::string& body) { return R"({"symbols":{"a":)" + body + "}}"; }
// Symbol "a" with one shape; the shape's fields are given.
std::string shapeA(const std::string& fields) { return symbolA(R"({"shapes":[{)" + fields + "}]}"); }
// Symbol "a" placing symbol "b" once; the placement's fields are given.
std::string childA(const std::string& fields) {
  // Symbol b is declared empty so that the reference resolves and the given fields hold the only
  // fault. The fields follow a comma, so they must not be empty.
  return R"({"symbols":{"b":{},"a":{"children":[{"symbol":"b",)" + fields + "}]}}}";
}

// A valid set of fields without braces. A case appends its one bad field with a leading comma,
// which keeps the rest of the shape from causing the refusal.
const std::string rect = R"("kind":"rect","x":0,"y":0,"w":10,"h":10)";
// The same for a text shape, for cases about fields such as size, align and bold.
const std::string text = R"("kind":"text","x":0,"y":20,"text":"12")";

// One damaged text with the words its refusal must contain. The first field only labels a failing
// case in the test output.
struct Case {
  const char* what;
  std::string art;
  std::string reason;  // a part of the message
};

// Loads each text and checks the message's form as well as its reason: it starts with the file
// name, names the symbol, stays on one line and stays short. The symbol defaults to a, which the
// building helpers above use; cases about other symbols, or about text that never parses, pass
// their own.
void expectRefused(const std::vector<Case>& cases, const std::string& symbol = "'a'") {
  for (const auto& c : cases) {
    std::string m = refusal(c.art);
    if (m.empty()) {
      ADD_FAILURE() << c.what << ": accepted";
      // With no message the checks below would all fail too and bury the real finding, so the loop
      // goes on to the next case.
      continue;
    }
    EXPECT_EQ(m.rfind("bad.art.json: symbol ", 0), 0u) << c.what << ": " << m;
    EXPECT_NE(m.find(symbol), std::string::npos) << c.what << ": " << m;
    EXPECT_NE(m.find(c.reason), std::string::npos) << c.what << ": " << m;
    EXPECT_EQ(m.find('\n'), std::string::npos) << c.what << ": one line";
    // Bounds the whole line, so that a huge input cannot be echoed back at length.
    EXPECT_LT(m.size(), 400u) << c.what;
  }
}

// Each text has one value of the wrong JSON type, and the message must name the field and what was
// wanted, in many cases also the type found. Shapes and children are counted from 0 in messages,
// but entries inside a list from 1: in the points 0, 0, "5", 5 the string is entry 3.
TEST(ArtRefusal, EveryFieldIsCheckedForItsType) {
  expectRefused({
      {"visible", childA(R"("visible":0)"), "child 0: 'visible' must be true or false, not a number"},
      {"bold", shapeA(text + R"(,"bold":"yes")"), "shape 0: 'bold' must be true or false, not a string"},
      {"align", shapeA(text + R"(,"align":3)"), "shape 0: 'align' must be a string, not a number"},
      {"field", shapeA(text + R"(,"field":null)"), "'field' must be true or false, not null"},
      {"text", shapeA(R"("kind":"text","x":0,"y":0,"text":12)"), "'text' must be a string, not a number"},
      {"size", shapeA(text + R"(,"size":"big")"), "'size' must be a number, not a string"},
      {"kind", shapeA(R"("kind":["rect"])"), "'kind' must be a string, not a list"},
      {"x", shapeA(R"("kind":"rect","x":"0","y":0,"w":1,"h":1)"), "'x' must be a number, not a string"},
      {"fill", shapeA(rect + R"(,"fill":5)"), "'fill' must be a colour string, not a number"},
      {"stroke", shapeA(rect + R"(,"stroke":true)"), "'stroke' must be a colour string, not true or false"},
      {"width", shapeA(rect + R"(,"stroke":"#000000","width":[2])"), "'width' must be a number, not a list"},
      {"opacity", shapeA(rect + R"(,"opacity":"1")"), "'opacity' must be a number"},
      {"points", shapeA(R"("kind":"polygon","points":[0,0,"5",5])"), "'points' entry 3 must be a number"},
      {"path data", shapeA(R"("kind":"path","d":{"M":0})"), "'d' must be a string, not an object"},
      {"shape span", shapeA(rect + R"(,"frames":"1")"), "'frames' must be a frame number or [from, to]"},
      {"shape span end", shapeA(rect + R"(,"frames":[1,"2"])"), "'frames' end must be a whole number, not a string"},
      {"shape", symbolA(R"({"shapes":[7]})"), "shape 0: not an object"},
      {"shapes", symbolA(R"({"shapes":{}})"), "'shapes' is not a list"},
      {"name", childA(R"("name":5)"), "'name' must be a string, not a number"},
      {"symbol", R"({"symbols":{"a":{"children":[{"symbol":5}]}}})", "'symbol' must be a string, not a number"},
      {"scale", childA(R"("scale":"2")"), "'scale' must be a number, not a string"},
      {"alpha", childA(R"("alpha":true)"), "'alpha' must be a number"},
      {"tint", childA(R"("tint":"#ff0000")"), "'tint' is not an object"},
      {"tint colour", childA(R"("tint":{"color":1})"), "'color' must be a colour string, not a number"},
      {"tint amount", childA(R"("tint":{"color":"#ff0000","amount":"all"})"), "'amount' must be a number"},
      {"children", symbolA(R"({"children":{"symbol":"a"}})"), "'children' is not a list"},
      {"frames", symbolA(R"({"frames":"3"})"), "'frames' must be a whole number, not a string"},
      {"fractional frames", symbolA(R"({"frames":2.5})"), "'frames' is 2.5, not a whole number"},
      {"labels", symbolA(R"({"labels":["a"]})"), "'labels' is not an object"},
      {"label", symbolA(R"({"frames":2,"labels":{"x":"2"}})"), "label 'x' must be a whole number, not a string"},
      {"stops", symbolA(R"({"stops":{"all":true}})"), "'stops' must be a list of frames or \"all\""},
      {"stop", symbolA(R"({"stops":[true]})"), "'stops' entry 1 must be a whole number"},
      {"note", symbolA(R"({"note":5})"), "'note' must be a string"},
  });
}

// These numbers fail inside the JSON parser, before a symbol is known, hence the symbol "-". The
// long digits case writes a 1, 400 zeros and e999, and expects only the first digits, since the
// quoted input is cut to keep the message short.
TEST(ArtRefusal, NumbersTooLargeForADoubleAreBadJson) {
  expectRefused({
          {"coordinate", shapeA(R"("kind":"rect","x":1e999,"y":0,"w":1,"h":1)"), "bad JSON: number overflow parsing '1e999'"},
          {"negative", childA(R"("x":-1e999)"), "bad JSON: number overflow parsing '-1e999'"},
          {"label", symbolA(R"({"labels":{"a":1e400}})"), "bad JSON: number overflow"},
          {"long digits", shapeA(R"("kind":"rect","x":1)" + std::string(400, '0') + R"(e999,"y":0,"w":1,"h":1)"),
           "bad JSON: number overflow parsing '1000000000"},
      },
      "'-'");
}

// A value such as 1e308 still fits a double, so the JSON parser accepts it and only the field's
// own range can refuse it. Paths need two more checks: in "path by steps" each number is within
// range, but two relative steps of 90000 add up to 180000, so the outline's points are tested. The
// 1e999 in "path overflow" sits inside a string, where the JSON parser does not see a number, so
// the path reader must catch it.
TEST(ArtRefusal, CoordinatesSizesScalesAndTextSizesStayInTheirRanges) {
  expectRefused({
      {"x", shapeA(R"("kind":"rect","x":-1e308,"y":0,"w":10,"h":10)"), "'x' is -1e+308, outside -100000 to 100000"},
      {"w", shapeA(R"("kind":"rect","x":0,"y":0,"w":1e6,"h":10)"), "'w' is 1000000, outside 0 to 100000"},
      {"negative size", shapeA(R"("kind":"rect","x":0,"y":0,"w":-1,"h":10)"), "'w' is -1, outside 0 to 100000"},
      {"corner", shapeA(R"("kind":"roundrect","x":0,"y":0,"w":10,"h":10,"r":1e300)"), "'r' is 1e+300"},
      {"rx", shapeA(R"("kind":"ellipse","cx":10,"cy":10,"rx":1e308)"), "'rx' is 1e+308"},
      {"ry", shapeA(R"("kind":"ellipse","cx":10,"cy":10,"rx":1,"ry":-2)"), "'ry' is -2"},
      {"stroke width", shapeA(rect + R"(,"stroke":"#000000","width":1e308)"), "'width' is 1e+308, outside 0 to 1000"},
      {"points", shapeA(R"("kind":"polygon","points":[0,0,1e200,5,5,5])"), "'points' entry 3 is 1e+200"},
      {"path number", shapeA(R"("kind":"path","d":"M 0 0 L 1e308 0 Z")"), "the outline reaches (1e+308, 0)"},
      {"path by steps", shapeA(R"("kind":"path","d":"m 90000 0 l 90000 0 l 0 5 z")"), "the outline reaches (180000, 0)"},
      {"path overflow", shapeA(R"("kind":"path","d":"M 1e999 0")"), "path data: number out of range at offset"},
      {"text size", shapeA(text + R"(,"size":1e5)"), "'size' is 100000, outside 0 to 1000"},
      {"text size zero", shapeA(text + R"(,"size":0)"), "'size' must be above 0"},
      {"text width", shapeA(text + R"(,"width":1e308)"), "'width' is 1e+308"},
      {"text anchor", shapeA(R"("kind":"text","x":0,"y":-1e6,"text":"1")"), "'y' is -1000000"},
      {"opacity", shapeA(rect + R"(,"opacity":2)"), "'opacity' is 2, outside 0 to 1"},
      {"position", childA(R"("x":1e308)"), "'x' is 1e+308"},
      {"scale", childA(R"("scale":1e308)"), "'scale' is 1e+308, outside -1000 to 1000"},
      {"scaleY", childA(R"("scaleY":-5000)"), "'scaleY' is -5000"},
      {"rotation", childA(R"("rotation":1e308)"), "'rotation' is 1e+308, outside -3600 to 3600"},
      {"alpha", childA(R"("alpha":-0.5)"), "'alpha' is -0.5, outside 0 to 1"},
      {"tint amount", childA(R"("tint":{"color":"#ff0000","amount":3})"), "'amount' is 3"},
  });
}

// The values are picked so that narrowing them to 32 bits first would make them look valid.
// 4294967299 is 2^32 + 3 and would become frame 3 of 3, -4294967295 would become frame 1, and
// 4294967298 frame 2. The check therefore has to run on the wide value, and the message must show
// the number as it was written, not the narrowed one. Values beyond the wide type are reported as
// far too large.
TEST(ArtRefusal, LargeIntegersAreCheckedBeforeTheyAreConverted) {
  expectRefused({
      {"label", symbolA(R"({"frames":3,"labels":{"end":4294967299}})"), "label 'end' names frame 4294967299, which the symbol lacks (1-3)"},
      {"negative label", symbolA(R"({"frames":3,"labels":{"end":-4294967295}})"), "names frame -4294967295"},
      {"frames", symbolA(R"({"frames":4294967297})"), "'frames' is 4294967297; a symbol has 1 to 100000 frames"},
      {"largest unsigned", symbolA(R"({"frames":18446744073709551615})"), "'frames' is 18446744073709551615, far too large"},
      {"span", shapeA(rect + R"(,"frames":[4294967297,4294967299])"), "frame span 4294967297-4294967299 lies outside the symbol's frames 1-1"},
      {"single frame span", childA(R"("frames":4294967297)"), "frame span 4294967297-4294967297"},
      {"stop", symbolA(R"({"frames":3,"stops":[4294967298]})"), "'stops' names frame 4294967298, which the symbol lacks (1-3)"},
      {"huge float", symbolA(R"({"frames":3,"stops":[1e300]})"), "'stops' entry 1 is 1e+300, far too large"},
      {"digits beyond 64 bits", symbolA(R"({"frames":3,"labels":{"x":100000000000000000000}})"), "label 'x' is 1e+20, far too large"},
  });
}

TEST(ArtRefusal, SymbolsBeyondTheLimitsAreRefusedByName) {
  // Joins n copies of an item with commas, giving the inside of a JSON list.
  auto many = [](const std::string& item, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
      if (i) out += ',';
      out += item;
    }
    return out;
  };
  std::string labels;
  // Counting up to and including the limit makes one label too many, 10001.
  for (size_t i = 0; i <= artLimits::labels; ++i) {
    if (i) labels += ',';
    // Each label gets its own name, because equal keys would merge into one entry, and its own
    // frame from 1 to 10001. The case below declares 20000 frames, so the count is the only thing
    // wrong.
    labels += "\"l" + std::to_string(i) + "\":" + std::to_string(i + 1);
  }
  // 700 shapes, shape i on frames i+1 to 700: run i shows i+1 shapes, 245350 in all.
  std::string staircase;
  // Summed over the runs this is 700 * 701 / 2 = 245350 shapes shown, above the limit of 200000,
  // while the 700 shapes themselves are far below the 20000 a symbol may hold.
  for (int i = 0; i < 700; ++i) {
    if (i) staircase += ',';
    staircase += "{" + rect + R"(,"frames":[)" + std::to_string(i + 1) + ",700]}";
  }
  // The list cases go exactly one past their limit, built from the constants, while the expected
  // messages spell the numbers out. Changing a limit means changing the messages here as well.
  expectRefused({
      {"frames", symbolA(R"({"frames":100001})"), "'frames' is 100001; a symbol has 1 to 100000 frames"},
      {"labels", symbolA(R"({"frames":20000,"labels":{)" + labels + "}}"), "'labels' holds 10001 entries, more than the 10000"},
      {"shapes", symbolA(R"({"shapes":[)" + many("{" + rect + "}", artLimits::shapes + 1) + "]}"),
       "'shapes' holds 20001 entries, more than the 20000"},
      {"children", R"({"symbols":{"b":{},"a":{"children":[)" + many(R"({"symbol":"b"})", artLimits::children + 1) + "]}}}",
       "'children' holds 10001 entries, more than the 10000"},
      {"shown shapes", symbolA(R"({"frames":700,"shapes":[)" + staircase + "]}"), "its frames show more than 200000 shapes in all"},
  });
}

TEST(ArtRefusal, GradientFillsAreCheckedFieldByField) {
  // Puts a gradient object in the fill of an otherwise valid rect, so a refusal comes from the
  // gradient.
  auto fill = [](const std::string& gradient) { return shapeA(rect + R"(,"fill":)" + gradient); };
  // Two valid stops for the cases whose fault lies elsewhere in the gradient.
  const std::string stops = R"("stops":[[0,"#ffffff"],[1,"#000000"]])";
  std::string many = R"("stops":[)";
  // Makes one stop more than allowed, 65. They all sit at offset 0.5, which is accepted because
  // offsets may repeat and only must not descend, so the count alone is at fault.
  for (size_t i = 0; i <= artLimits::gradientStops; ++i) {
    if (i) many += ',';
    many += R"([0.5,"#ffffff"])";
  }
  many += "]";
  // In "focus outside" the focus (9, 5) lies 4 from the centre (5, 5) of a circle with radius 2.
  // In "offsets descend" the step from 0.6 to 0.5 is blamed on the second stop, the one that
  // breaks the order; stops are numbered from 1.
  expectRefused({
      {"neither kind", fill("{" + stops + "}"), "'fill': give either 'linear' or 'radial'"},
      {"both kinds", fill(R"({"linear":[0,0,1,0],"radial":[0,0,1],)" + stops + "}"), "give either 'linear' or 'radial'"},
      {"unknown field", fill(R"({"linear":[0,0,1,0],"spread":"pad",)" + stops + "}"), "'fill': unknown field 'spread'"},
      {"linear of three", fill(R"({"linear":[0,0,1],)" + stops + "}"), "'linear' must be a list of 4 numbers"},
      {"linear point", fill(R"({"linear":[0,0,"1",0],)" + stops + "}"), "'linear' entry 3 must be a number, not a string"},
      {"linear far out", fill(R"({"linear":[0,0,1e308,0],)" + stops + "}"), "'linear' entry 3 is 1e+308"},
      {"one point twice", fill(R"({"linear":[5,5,5,5],)" + stops + "}"), "'linear' needs two different points"},
      {"focus on linear", fill(R"({"linear":[0,0,1,0],"focus":[0,0],)" + stops + "}"), "'focus' belongs to a radial gradient"},
      {"radius zero", fill(R"({"radial":[5,5,0],)" + stops + "}"), "'radial' radius is 0, it must lie above 0"},
      {"radius negative", fill(R"({"radial":[5,5,-3],)" + stops + "}"), "'radial' radius is -3"},
      {"radius huge", fill(R"({"radial":[5,5,1e308],)" + stops + "}"), "'radial' entry 3 is 1e+308"},
      {"focus outside", fill(R"({"radial":[5,5,2],"focus":[9,5],)" + stops + "}"), "'focus' lies outside the gradient's circle"},
      {"focus of one", fill(R"({"radial":[5,5,2],"focus":[5],)" + stops + "}"), "'focus' must be a list of 2 numbers"},
      {"no stops", fill(R"({"linear":[0,0,1,0]})"), "'stops' must be a list of [offset, colour, opacity]"},
      {"one stop", fill(R"({"linear":[0,0,1,0],"stops":[[0,"#ffffff"]]})"), "'stops' holds 1 stops; a gradient takes 2 to 64"},
      {"too many stops", fill(R"({"linear":[0,0,1,0],)" + many + "}"), "'stops' holds 65 stops"},
      {"stop not a list", fill(R"({"linear":[0,0,1,0],"stops":[0,1]})"), "stop 1 must be [offset, colour] or [offset, colour, opacity]"},
      {"stop of four", fill(R"({"linear":[0,0,1,0],"stops":[[0,"#ffffff",1,1],[1,"#000000"]]})"), "stop 1 must be"},
      {"offsets descend", fill(R"({"linear":[0,0,1,0],"stops":[[0.6,"#ffffff"],[0.5,"#000000"]]})"),
       "stop 2 offset 0.5 comes before the previous stop's 0.6; offsets must ascend"},
      {"offset above 1", fill(R"({"linear":[0,0,1,0],"stops":[[0,"#ffffff"],[1.5,"#000000"]]})"), "stop 2 offset is 1.5, outside 0 to 1"},
      {"offset a string", fill(R"({"linear":[0,0,1,0],"stops":[["0","#ffffff"],[1,"#000000"]]})"), "stop 1 offset must be a number"},
      {"bad colour", fill(R"({"linear":[0,0,1,0],"stops":[[0,"white"],[1,"#000000"]]})"), "stop 1 colour: bad colour 'white'"},
      {"colour a number", fill(R"({"linear":[0,0,1,0],"stops":[[0,16777215],[1,"#000000"]]})"), "stop 1 colour must be a colour string"},
      {"opacity", fill(R"({"linear":[0,0,1,0],"stops":[[0,"#ffffff",-0.1],[1,"#000000"]]})"), "stop 1 opacity is -0.1, outside 0 to 1"},
      {"on text", shapeA(text + R"(,"fill":{"linear":[0,0,1,0],)" + stops + "}"), "a text's 'fill' must be a colour"},
  });
}

// Long chains of symbols: the checks walk them on a stack of their own and refuse the nesting.
std::string chain(int length, bool placed) {
  // Builds symbols s0 to s<length>, each placing the next and the last one empty, so there are
  // length levels below s0. With placed set, a symbol "top" places s0 and adds one more level
  // above.
  std::string art = R"({"symbols":{)";
  if (placed) art += R"("top":{"children":[{"name":"c","symbol":"s0"}]},)";
  for (int i = 0; i < length; ++i)
    art += "\"s" + std::to_string(i) + R"(":{"children":[{"name":"c","symbol":"s)" + std::to_string(i + 1) + "\"}]},";
  // The last symbol has to exist, or the chain would be refused for an unknown symbol instead of
  // its depth.
  return art + "\"s" + std::to_string(length) + R"(":{}}})";
}

TEST(ArtRefusal, ChainsNestedDeeperThanTheLimitAreRefusedWithoutRecursion) {
  // Symbol s64 is the 64th level below s0 and still allowed; s65 is the first one too deep, which
  // is where the walk stops. A walk that called itself for each level could run out of call stack
  // on a chain this long.
  expectRefused({{"unplaced chain of 100000", chain(100000, false), "placements nest more than 64 deep (down to 's65')"}}, "'s0'");
  expectRefused({{"placed chain of 10000", chain(10000, true), "placements nest more than 64 deep"}}, "'s0'");
  // Reached through a symbol whose walk is already done: refused at the outer symbol.
  std::string art = chain(64, false);
  // The first "s0" in the text is that symbol's own key, so z is inserted as a sibling in front of
  // it. The chain below s0 is exactly at the limit, and z makes it 65. A walk that skips finished
  // symbols must still add their known depth.
  art.insert(art.find("\"s0\""), R"("z":{"children":[{"symbol":"s0"}]},)");
  expectRefused({{"one more level above a full chain", art, "placements nest 65 deep, more than 64"}}, "'z'");
  // The limit itself is allowed: 64 levels below s0 load, and so do 63 below s0 with "top" as the
  // level above.
  EXPECT_EQ(refusal(chain(64, false)), "") << "64 levels below a symbol load";
  EXPECT_EQ(refusal(chain(63, true)), "");
}

// A small file can still describe an enormous tree, so the clips are counted over the whole
// expansion. Nesting here is only six levels and no symbol has more than ten children, so neither
// of those limits is what refuses it.
TEST(ArtRefusal, SymbolsThatWouldBuildTooManyClipsAreRefused) {
  // Ten placements of the next symbol on each of six levels: a million clips.
  std::string art = R"({"symbols":{)";
  for (int i = 0; i < 6; ++i) {
    art += "\"s" + std::to_string(i) + R"(":{"children":[)";
    for (int k = 0; k < 10; ++k) {
      if (k) art += ',';
      art += R"({"symbol":"s)" + std::to_string(i + 1) + "\"}";
    }
    art += "]},";
  }
  art += R"("s6":{}}})";
  // The error names s1, the lowest symbol over the limit: below it lie 10 + 100 + 1000 + 10000 +
  // 100000 = 111110 clips. Symbol s2 has only 11110 below it and passes.
  expectRefused({{"fan of ten, six deep", art, "would build more than 100000 clips"}}, "'s1'");
}

TEST(ArtRefusal, MessagesQuoteAtMostEightyCharactersOfInputWithControlsEscaped) {
  std::string longName(10000, 'n');
  // Like Case, but the expected part spells out the escapes and the cut, which are what this test
  // is about.
  struct Quote {
    const char* what;
    std::string art;
    std::string expected;  // the message holds this
  };
  // The unterminated string holds about a million characters, and its quote shows 80 of them: the
  // opening quote mark and 79 letters, then three dots. In the invalid UTF-8 case the parser stops
  // at the first bad byte, so only \xff is shown and not the \xfe after it.
  const Quote cases[] = {
      {"unterminated string", R"({"symbols":{"a":{"note":")" + std::string(1 << 20, 'q'),
       "missing closing quote; last read: '\"" + std::string(79, 'q') + "...'"},
      {"symbol name with controls", R"({"symbols":{"a\nb\u0001":{"frames":0}}})", "symbol 'a\\nb\\x01'"},
      {"kind with a newline", shapeA(R"("kind":"st\nar")"), "unknown shape kind 'st\\nar'"},
      {"long colour", shapeA(rect + R"(,"fill":")" + std::string(5000, 'f') + "\""), "bad colour 'ffff"},
      {"long label", symbolA(R"({"labels":{")" + longName + R"(":9}})"), "label '" + std::string(80, 'n') + "...' names frame 9"},
      {"invalid UTF-8", shapeA(R"("kind":"st)" + std::string("\xff\xfe") + R"(ar")"), "last read: '\"st\\xff'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string m = refusal(c.art);
    // An empty message means the text loaded, and the checks below would then say nothing useful,
    // so the test ends here.
    ASSERT_FALSE(m.empty());
    EXPECT_LT(m.size(), 400u) << m;
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    // The loop variable is unsigned because bytes of UTF-8 letters are 0x80 and above; as a signed
    // char they would be negative and fail the comparison.
    for (unsigned char ch : m) EXPECT_GE(ch, 0x20) << m;
    EXPECT_NE(m.find(c.expected), std::string::npos) << m;
  }
  // The long symbol name: 80 characters of it, then the cut.
  std::string m = refusal(R"({"symbols":{")" + longName + R"(":{"frames":0}}})");
  // The name of 10000 letters is itself the symbol named in the prefix, so the cut has to apply
  // there as well as to quoted values.
  EXPECT_NE(m.find("symbol '" + std::string(80, 'n') + "...'"), std::string::npos) << m;
  EXPECT_EQ(escapeForMessage("\xc3\xa9t\xc3\xa9\x7f"), "\xc3\xa9t\xc3\xa9\\x7f") << "UTF-8 kept, DEL escaped";
  // The bytes e2 82 begin a three-byte sequence whose last byte is absent. Passing them through
  // would make the message itself invalid UTF-8.
  EXPECT_EQ(escapeForMessage("abc\xe2\x82", 80), "abc\\xe2\\x82") << "a cut-off sequence is escaped byte by byte";
  // The limit counts characters of the input; the three dots come on top of it, so a limit of 3
  // gives six characters here.
  EXPECT_EQ(escapeForMessage("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace sb
