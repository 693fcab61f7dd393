// The layer checker on two small trees: a clean one it must accept, and the same tree with
// deliberate breaks of every kind, each of which it must name with its file, line and rule.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Outcome of one checker run. The status stays -1 when the pipe can't be opened or the checker
// doesn't exit normally; no test expects -1, so such a run fails.
struct Check {
  int status = -1;
  std::vector<std::string> lines;
};

Check runChecker(const std::string& root) {
  // Joining stderr to stdout puts error messages into the lines too, so the exact comparisons
  // below also catch unexpected diagnostics.
  std::string cmd = std::string(SNOWBOUND_LAYER_CHECKER) + " " + root + " 2>&1";
  Check c;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return c;
  std::string out;
  std::array<char, 4096> buf;
  // Reads until fread returns 0, before pclose, so the checker can write all its output without
  // being cut off by a closed pipe.
  for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
  int raw = ::pclose(pipe);
  // pclose returns a wait status, not the exit code, so the code must be unpacked; death by a
  // signal becomes -1.
  c.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // A newline ends a line rather than separating two: "a\nb\n" gives "a" and "b" with no empty
  // third entry, and a last line without a newline is still kept.
  for (size_t start = 0; start < out.size();) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    c.lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return c;
}

const std::string fixtures = std::string(SNOWBOUND_SOURCE_DIR) + "/tools/layers/fixtures/";

TEST(LayerCheck, AcceptsATreeWhoseIncludesKeepToTheOrder) {
  Check c = runChecker(fixtures + "clean");
  EXPECT_EQ(c.status, 0);
  // The whole output must match, so adding or removing a checked file in the clean fixture changes
  // the 14 here.
  EXPECT_EQ(c.lines, std::vector<std::string>{"checkLayers: 14 files keep to the layer order"});
}

TEST(LayerCheck, NamesEveryBrokenIncludeWithItsFileLineAndRule) {
  Check c = runChecker(fixtures + "violating");
  EXPECT_EQ(c.status, 1);
  // Order counts: findings run by path, then by line number, and the summary comes last, its 10
  // matching the entries above it.
  std::vector<std::string> want = {
      "engine/room.cpp:2: engine includes <cairo/cairo.h>: only platform render and platform desktop may include cairo",
      "engine/room.cpp:3: engine includes \"../shell/mainclass.h\" from shell: engine may include only platform core, "
      "nature, host, puzzles and engine",
      "host/levelHost.h:2: host includes \"puzzles/lock.h\" from puzzles: host may include only platform core, nature "
      "and host",
      "levels/level1/level1.cpp:2: levels includes \"app/classes.h\" from app: levels may include only platform core, "
      "nature, host, puzzles, engine and levels",
      "nature/randomNumber.h:2: nature includes \"platform/render/painter.h\" from platform render: nature may include "
      "only platform core and nature",
      "platform/display/clip.h:3: platform core includes \"platform/desktop/window.h\" from platform desktop: platform "
      "core may include only platform core",
      "platform/render/painter.h:3: platform render includes <SDL2/SDL_video.h>: only platform desktop may include SDL",
      "puzzles/lock.h:2: puzzles includes <SDL.h>: only platform desktop may include SDL",
      "shell/mainclass.cpp:3: shell includes \"levels/level1/level1.h\" from levels: shell may include only platform "
      "core, nature, host and shell",
      "shell/mainclass.cpp:4: shell includes \"engine/room.h\" from engine: shell may include only platform core, "
      "nature, host and shell",
      "checkLayers: 10 includes break the layer order (14 files checked)",
  };
  EXPECT_EQ(c.lines, want);
}

// Status 2 keeps "nothing to check" apart from 1, broken includes. Only the status is compared,
// leaving the message's wording free.
TEST(LayerCheck, ATreeWithoutLayerSourcesIsAnErrorNotAPass) {
  Check c = runChecker(fixtures + "clean/app");
  EXPECT_EQ(c.status, 2);
  Check missing = runChecker(fixtures + "no-such-tree");
  EXPECT_EQ(missing.status, 2);
}

}  // namespace
