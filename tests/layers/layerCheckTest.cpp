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
  EXPECT_EQ(c.lines, std::vector<std::string>{"checkLayers: 22 files keep to the layer order"});
}

// Every kind of break once: an include up the order (by a root path and by a relative one, with
// odd spacing), SDL or cairo outside the layers that may have them, the game reaching a backend,
// a backend reaching the game, and the runtime speaking of the game's business.
TEST(LayerCheck, NamesEveryBrokenIncludeWithItsFileLineAndRule) {
  Check c = runChecker(fixtures + "violating");
  EXPECT_EQ(c.status, 1);
  std::vector<std::string> want = {
      "backends/web/webLoop.cpp:2: web backend includes \"game/standins/overlay.cpp\" from game stand-ins: web backend "
      "may include only runtime core, runtime scene and web backend",
      "game/host/levelHost.h:2: host includes \"game/puzzles/lock.h\" from puzzles: host may include only runtime "
      "core, nature and host",
      "game/levels/level1/level1.cpp:2: levels includes \"app/classes.h\" from app: levels may include only runtime "
      "core, nature, host, puzzles, room and levels",
      "game/nature/randomNumber.h:2: nature includes \"runtime/render/painter.h\" from runtime scene: nature may "
      "include only runtime core and nature",
      "game/puzzles/lock.h:2: puzzles includes <SDL.h>: only the desktop backend and app may include SDL",
      "game/room/room.cpp:2: room includes <cairo/cairo.h>: only runtime cairo, the desktop and headless backends and "
      "app may include cairo",
      "game/room/room.cpp:3: room includes \"../shell/mainclass.h\" from shell: room may include only runtime core, "
      "nature, host, puzzles and room",
      "game/shell/mainclass.cpp:3: shell includes \"game/levels/level1/level1.h\" from levels: shell may include only "
      "runtime core, nature, host, game services and shell",
      "game/shell/mainclass.cpp:4: shell includes \"game/room/room.h\" from room: shell may include only runtime core, "
      "nature, host, game services and shell",
      "game/shell/mainclass.cpp:5: shell includes \"backends/desktop/window.h\" from desktop backend: shell may "
      "include only runtime core, nature, host, game services and shell",
      "runtime/display/clip.h:3: runtime core includes \"backends/desktop/window.h\" from desktop backend: runtime "
      "core may include only runtime core",
      "runtime/render/painter.h:2: runtime scene names \"advert\": the runtime and the backends know nothing of the "
      "game's business",
      "runtime/render/painter.h:4: runtime scene includes <SDL2/SDL_video.h>: only the desktop backend and app may "
      "include SDL",
      "runtime/render/painter.h:5: runtime scene includes <cairo.h>: only runtime cairo, the desktop and headless "
      "backends and app may include cairo",
      "web/program/main.cpp:2: web program includes \"backends/desktop/window.h\" from desktop backend: web program "
      "may include only runtime core, runtime scene, web backend, game services, game stand-ins, nature, host, "
      "puzzles, room, levels, shell, app and web program",
      "checkLayers: 15 lines break the layer rules (22 files checked)",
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
