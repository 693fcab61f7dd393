// The program on damaged art: one line on standard error naming the file, the symbol and the
// fault, exit status 2, whatever the damage; and art at the edge of the limits still plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/runProgram.h"

namespace sb {
namespace {

using namespace sb::testing;
namespace fs = std::filesystem;

// An assets folder: the fixture scene and its settings, plus one more art file.
std::string assetsWith(const std::string& name, const std::string& art) {
  // The process id and the case name keep runs and cases in separate folders, and
  // overwrite_existing lets a leftover folder with the same name be used again.
  fs::path dir = fs::path(tempPath("artRefusal-" + std::to_string(::getpid()) + "-" + name));
  fs::create_directories(dir);
  fs::path fixture = fs::path(SNOWBOUND_SOURCE_DIR) / "tests" / "fixture";
  fs::copy_file(fixture / "fixture.art.json", dir / "fixture.art.json", fs::copy_options::overwrite_existing);
  fs::copy_file(fixture / "settings.json", dir / "settings.json", fs::copy_options::overwrite_existing);
  // The stream is a temporary, closed at the end of this statement, so the art is complete on disk
  // before the program starts.
  std::ofstream(dir / "zbad.art.json", std::ios::binary) << art;
  return dir.string();
}

// A chain of placements `depth` deep under "top", which also shows the fixture scene.
std::string placedChain(int depth) {
  // With depth 2, top places fixtureRoot and s1, s1 places s2, and s2 holds the rectangle. The
  // loop stops one short of depth because the last symbol draws instead of placing another.
  std::string art = R"({"symbols":{"top":{"children":[{"symbol":"fixtureRoot"},{"name":"c","symbol":"s1"}]},)";
  for (int i = 1; i < depth; ++i)
    art += "\"s" + std::to_string(i) + R"(":{"children":[{"name":"c","symbol":"s)" + std::to_string(i + 1) + "\"}]},";
  return art + "\"s" + std::to_string(depth) +
         R"(":{"shapes":[{"kind":"rect","x":0,"y":0,"w":10,"h":10,"fill":{"radial":[5,5,5],"stops":[[0,"#ffffff"],[1,"#000000"]]}}]}}})";
}

// Joins n copies with commas between them and none at the end, as a JSON array needs; n of 0 gives
// an empty string.
std::string repeated(const std::string& item, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ',';
    out += item;
  }
  return out;
}

TEST(ArtRefusalProgram, DamagedArtStopsTheProgramWithOneLineAndStatusTwo) {
  // The labels run from "l0":1 to "l99999":100000, so each names a frame of the 100000-frame
  // symbol and their number is what has to be refused.
  std::string labels;
  for (int i = 0; i < 100000; ++i) {
    if (i) labels += ',';
    labels += "\"l" + std::to_string(i) + "\":" + std::to_string(i + 1);
  }
  // A symbol of "-" is expected where the JSON itself cannot be parsed, so no symbol can be
  // blamed.
  struct Case {
    const char* name;
    std::string art;
    std::string symbol, reason;
  };
  // Counting from s1, s65 is 64 placements down and s66 the first beyond the limit. In "wrap",
  // 4294967299 is 2^32 + 3, which cut to 32 bits would become the valid frame 3, so the range
  // check has to see the full value.
  const Case cases[] = {
      {"typed", R"({"symbols":{"bad":{"children":[{"symbol":"fixtureRoot","visible":0}]}}})", "bad",
       "child 0: 'visible' must be true or false, not a number"},
      {"overflow", R"({"symbols":{"bad":{"shapes":[{"kind":"rect","x":1e999,"y":0,"w":1,"h":1}]}}})", "-",
       "bad JSON: number overflow parsing '1e999'"},
      {"chain", placedChain(10000), "s1", "placements nest more than 64 deep (down to 's66')"},
      {"huge", R"({"symbols":{"bad":{"shapes":[{"kind":"ellipse","cx":0,"cy":0,"rx":1e308}]}}})", "bad",
       "shape 0: 'rx' is 1e+308, outside 0 to 100000"},
      {"labels", R"({"symbols":{"bad":{"frames":100000,"labels":{)" + labels + "}}}}", "bad",
       "'labels' holds 100000 entries, more than the 10000 a symbol may have"},
      {"shapes", R"({"symbols":{"bad":{"frames":100000,"shapes":[)" +
                     repeated(R"({"kind":"rect","x":0,"y":0,"w":1,"h":1})", 50000) + "]}}}",
       "bad", "'shapes' holds 50000 entries, more than the 20000 a symbol may have"},
      {"unterminated", R"({"symbols":{"bad":{"note":")" + std::string(4 << 20, 'x'), "-",
       "missing closing quote; last read: '\"xxxxxxxxxx"},
      {"textSize", R"({"symbols":{"bad":{"shapes":[{"kind":"text","x":0,"y":0,"text":"A","size":1e5}]}}})", "bad",
       "shape 0: 'size' is 100000, outside 0 to 1000"},
      {"wrap", R"({"symbols":{"bad":{"frames":3,"labels":{"end":4294967299}}}})", "bad",
       "label 'end' names frame 4294967299, which the symbol lacks (1-3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = assetsWith(c.name, c.art);
    ProgramRun run = runProgram("--headless --assets " + dir + " --root top", "quit\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.empty()) << "nothing on standard output";
    std::string want = "snowbound: art error: " + dir + "/zbad.art.json: symbol '" + c.symbol + "': ";
    // rfind from position 0 can only match at the very start, so 0 means the output begins with
    // this prefix.
    EXPECT_EQ(run.errors.rfind(want, 0), 0u) << run.errors.substr(0, 300);
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors.substr(0, 300);
    // The first newline must be the last character. On empty output both sides are npos and agree,
    // so it is the prefix check that catches a silent program.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
    // Keeps the message short even for the 4 MiB unterminated string, which must not be echoed
    // whole.
    EXPECT_LT(run.errors.size(), 500u);
    fs::remove_all(dir);
  }
}

// s64 sits exactly 64 placements below top, the deepest that is accepted.
TEST(ArtRefusalProgram, PlacementsNestedToTheLimitBuildDrawAndTearDown) {
  std::string dir = assetsWith("deepest", placedChain(64));
  std::string png = dir + "/deep.png";
  // The four commands should give one answer line each, so index 1 is the snapshot and index 2 the
  // find.
  ProgramRun run = runProgram("--headless --strict --assets " + dir + " --root top",
                              "wait 100\nsnapshot " + png + "\nfind s64\nquit\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  // This has to be an ASSERT, because the checks below index into the lines.
  ASSERT_EQ(run.lines.size(), 4u) << run.errors;
  EXPECT_TRUE(run.answer(1).value("ok", false)) << run.lines[1];
  EXPECT_EQ(run.answer(2)["paths"].size(), 1u) << run.lines[2];
  EXPECT_TRUE(fs::exists(png));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
