// Start-up: from the moment the program is started to its first frame on screen (the
// loading screen, before its fixed wait), measured from outside by watching the X screen.
// Then the same start-up inside one process on SDL's window-less driver, step by step.
//
//   build/release/bench/desktopStartBench [runs]
#include <SDL.h>

#include "app/dataFolder.h"
#include "app/desktopGame.h"
#include "app/gameAssembly.h"
#include "bench/desktopBenchSupport.h"

namespace {

using namespace sb::bench;

struct Stats {
  double min = 0, median = 0, max = 0;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// Milliseconds from fork to the first frame, one run each.
std::vector<double> firstFrames(const std::vector<std::string>& args, int runs, std::string& error) {
  std::vector<double> out;
  for (int i = 0; i < runs; ++i) {
    GameRun run("start", args);
    if (!run.error().empty()) {
      error = run.error();
      return {};
    }
    double ms = run.waitForFirstFrame();
    if (ms < 0) {
      error = "no frame appeared:\n" + run.log();
      return {};
    }
    out.push_back(ms);
    ::kill(run.child().pid(), SIGTERM);
    run.child().waitFor(3000);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  if (std::string why = missingTools(); !why.empty()) {
    std::cout << "desktopStartBench: skipped: " << why << "\n";
    return 0;
  }
  struct Case { const char* name; std::vector<std::string> args; };
  const Case cases[] = {
      {"the game (real assets)", {"--windowed", "--store", "/tmp/snowbound-bench-start-store.json"}},
      {"the fixture scene", {"--windowed", "--assets", sourceDir + "/tests/fixture", "--root", "fixtureRoot", "--store",
                             "/tmp/snowbound-bench-start-store.json"}},
  };
  std::printf("start to first frame on screen, %d runs each (ms)\n", runs);
  for (const auto& c : cases) {
    std::string error;
    auto times = firstFrames(c.args, runs, error);
    if (times.empty()) {
      std::cerr << c.name << ": " << error << "\n";
      return 1;
    }
    Stats s = stats(times);
    std::printf("  %-26s min %6.1f   median %6.1f   max %6.1f\n", c.name, s.min, s.median, s.max);
  }

  // In-process, on the dummy video driver: where the time goes.
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sb::GameOptions o;
  // The program's own data folder, with the art's caches the build made beside it.
  o.assetsDir = o.dataDir = sb::dataFolderOf(binary);
  o.rootSymbol = "Mainclass";
  o.storePath = "/tmp/snowbound-bench-start-store.json";
  o.log = [](const std::string&) {};
  auto t0 = Clock::now();
  sb::ArtLibrary art = sb::loadGameArt(o);
  double artMs = msSince(t0);
  auto t1 = Clock::now();
  sb::DesktopGame game(o, true, sb::registerGameClasses);
  double gameMs = msSince(t1);
  auto t2 = Clock::now();
  game.loop().turn(0);
  double frameMs = msSince(t2);
  std::printf("in one process (dummy video driver), data from %s:\n", o.assetsDir.c_str());
  std::printf("  loading and checking the art          %6.1f ms\n", artMs);
  std::printf("  the whole game set up (art included)  %6.1f ms\n", gameMs);
  std::printf("  its first frame drawn and shown       %6.1f ms\n", frameMs);
  return 0;
}
