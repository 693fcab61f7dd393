// Processor time of the running program, measured from outside on all of its threads: the
// title screen, the level select (the banner showing, the music playing) and the fixture scene,
// still scenes that should draw nothing and stay near 0 % of a core; snow falling over the
// fixture scene, forty flakes moving 30 times a second, what an animated screen costs; and the
// game's own escape screen, its fireworks bursting, smoke rising and snow falling, which should
// stay within a few percent of a core. As a player runs it (no options), then the title, the
// snow and the escape screen with SDL's software and GL renderers forced, for contrast.
//
//   build/release/bench/desktopStillCpuBench [seconds]
//   SNOWBOUND_BENCH_PROGRAM=/some/other/snowbound build/release/bench/desktopStillCpuBench
#include <cmath>
#include <fstream>

#include "bench/desktopBenchSupport.h"

namespace {

using namespace sb::bench;

struct Result {
  std::string scene;
  double percent = -1;
};

// Processor time over `seconds`, as a percentage of one core.
// An assets folder with the fixture scene beneath forty flakes of snow that fall and sway
// across the whole stage, looping every two seconds: each flake a clip placed anew on each
// frame, as the art format animates.
std::string snowfallAssets() {
  std::string dir = tempDir("snowfall");
  std::system(("cp '" + sourceDir + "/tests/fixture/fixture.art.json' '" + sourceDir + "/tests/fixture/settings.json' '" + dir + "/'").c_str());
  std::string children;
  unsigned seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  for (int flake = 0; flake < 40; ++flake) {
    int x = next(1096), y = next(658), speed = 4 + next(6);
    for (int f = 1; f <= 60; ++f) {
      double fx = x + 12 * std::sin((f + flake) * 0.2), fy = (y + f * speed) % 680 - 10;
      children += std::string(children.empty() ? "" : ",") + "{\"symbol\":\"flake\",\"frames\":[" + std::to_string(f) + "," +
                  std::to_string(f) + "],\"x\":" + std::to_string(fx) + ",\"y\":" + std::to_string(fy) + "}";
    }
  }
  std::string art = "{\"symbols\":{"
                    "\"flake\":{\"shapes\":[{\"kind\":\"ellipse\",\"cx\":0,\"cy\":0,\"rx\":3,\"ry\":3,\"fill\":\"#f5f9ff\",\"opacity\":0.8}]},"
                    "\"fall\":{\"frames\":60,\"children\":[" + children + "]},"
                    "\"snowRoot\":{\"children\":[{\"symbol\":\"fixtureRoot\"},{\"symbol\":\"fall\"}]}}}";
  std::ofstream(dir + "/snowfall.art.json") << art;
  return dir;
}

double measure(GameRun& run, double seconds) {
  long long before = cpuNanoseconds(run.child().pid());
  auto start = Clock::now();
  sleepMs(int(seconds * 1000));
  long long after = cpuNanoseconds(run.child().pid());
  double wall = msSince(start) * 1e6;
  if (before < 0 || after < 0) return -1;
  return 100.0 * double(after - before) / wall;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  if (std::string why = missingTools(); !why.empty()) {
    std::cout << "desktopStillCpuBench: skipped: " << why << "\n";
    return 0;
  }
  auto title = titleReference();
  std::vector<Result> results;
  std::string snow = snowfallAssets();

  std::printf("program: %s\n", binary.c_str());
  {
    GameRun run("cpu-fixture", {"--windowed", "--assets", sourceDir + "/tests/fixture", "--root", "fixtureRoot", "--store",
                                "/tmp/snowbound-bench-cpu-fixture-store.json"});
    if (!run.error().empty()) {
      std::cout << "desktopStillCpuBench: skipped: " << run.error() << "\n";
      return 0;
    }
    if (run.waitForFirstFrame() < 0) {
      std::cerr << "the fixture scene never appeared:\n" << run.log();
      return 1;
    }
    sleepMs(1000);
    results.push_back({"fixture scene", measure(run, seconds)});
  }

  for (const char* audio : {"dummy", "none"}) {
    GameRun run(std::string("cpu-select-") + audio, {"--windowed", "--store", "/tmp/snowbound-bench-cpu-store.json"},
                Presentation::Default, audio);
    if (!run.waitForTitle(*title)) {
      std::cerr << "the title never appeared:\n" << run.log();
      return 1;
    }
    sleepMs(1000);
    if (std::string(audio) == "dummy") results.push_back({"title (animated, music)", measure(run, seconds)});
    run.click(548, 400);
    sleepMs(1500);
    results.push_back({std::string("level select, banner shown, ") + (std::string(audio) == "dummy" ? "music playing" : "no audio device"),
                       measure(run, seconds)});
  }
  for (Presentation how : {Presentation::SoftwareRenderer, Presentation::GlRenderer}) {
    GameRun run("cpu-title", {"--windowed", "--store", "/tmp/snowbound-bench-cpu-store.json"}, how);
    if (!run.waitForTitle(*title)) {
      std::cerr << "the title never appeared:\n" << run.log();
      return 1;
    }
    sleepMs(1000);
    results.push_back({std::string("title, ") + nameOf(how), measure(run, seconds)});
  }
  for (Presentation how : {Presentation::Default, Presentation::SoftwareRenderer, Presentation::GlRenderer}) {
    GameRun run("cpu-snow", {"--windowed", "--assets", snow, "--root", "snowRoot", "--store", "/tmp/snowbound-bench-cpu-snow-store.json"}, how);
    if (run.waitForFirstFrame() < 0) {
      std::cerr << "the falling snow never appeared:\n" << run.log();
      return 1;
    }
    sleepMs(1000);
    results.push_back({std::string("falling snow, ") + nameOf(how), measure(run, seconds)});
  }
  std::system(("rm -rf '" + snow + "'").c_str());
  for (Presentation how : {Presentation::Default, Presentation::SoftwareRenderer, Presentation::GlRenderer}) {
    GameRun run("cpu-escape", {"--windowed", "--root", "shellEscapeScreen", "--store", "/tmp/snowbound-bench-cpu-escape-store.json"}, how);
    if (run.waitForFirstFrame() < 0) {
      std::cerr << "the escape screen never appeared:\n" << run.log();
      return 1;
    }
    sleepMs(1000);
    results.push_back({std::string("escape screen, ") + nameOf(how), measure(run, seconds)});
  }

  std::printf("processor time over %.0f s, %% of one core (all threads of the program)\n", seconds);
  for (const auto& r : results) std::printf("  %-62s %6.2f %%\n", r.scene.c_str(), r.percent);
  return 0;
}
