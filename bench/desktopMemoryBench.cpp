// Peak resident memory of the program through a walk of the game: the title, the level
// select, then level 1 (or, while there is no level 1, the empty level host) and a few taps
// in it, ending by the exit dialog. The figure is the child's ru_maxrss; the peak so far is
// also shown after each step. First as a player runs it (no options: the program picks how to
// show its frames), then with SDL's software renderer and SDL's GL renderer forced, which on
// a machine without a graphics card runs on the processor.
//
//   build/release/bench/desktopMemoryBench
//   SNOWBOUND_BENCH_PROGRAM=/some/other/snowbound build/release/bench/desktopMemoryBench
#include "bench/desktopBenchSupport.h"

namespace {

using namespace sb::bench;

int walk(Presentation how, std::unique_ptr<sb::Renderer>& title) {
  std::string store = "/tmp/snowbound-bench-memory-store-" + std::to_string(::getpid()) + ".json";
  std::remove(store.c_str());  // a first run, as a new player's
  GameRun run("memory", {"--windowed", "--store", store}, how);
  if (!run.error().empty()) {
    std::cout << "desktopMemoryBench: skipped: " << run.error() << "\n";
    return 0;
  }
  std::printf("%s:\n", nameOf(how));
  auto peak = [&](const char* step) {
    auto [rss, hwm] = residentKb(run.child().pid());
    std::printf("  %-34s now %6.1f MB, peak %6.1f MB\n", step, rss / 1024.0, hwm / 1024.0);
  };
  if (!run.waitForTitle(*title)) {
    std::cerr << "the title never appeared:\n" << run.log();
    return 1;
  }
  sleepMs(500);
  peak("title");
  run.click(548, 400);
  sleepMs(1500);
  peak("level select");
  // A first run opens the strip on page 2; the left arrow slides it to page 1 with level 1.
  run.click(75, 315);
  sleepMs(1500);
  run.click(330, 315);
  sleepMs(2500);
  bool noLevel = run.log().find("no level class 'level1'") != std::string::npos;
  peak(noLevel ? "level host (no level 1 yet)" : "level 1");
  for (auto [x, y] : {std::pair{548, 300}, {300, 330}, {800, 330}, {548, 450}, {200, 200}}) {
    run.click(x, y);
    sleepMs(700);
  }
  peak(noLevel ? "after taps on the host" : "after taps in level 1");
  run.key("Escape");
  sleepMs(500);
  run.click(548.5 - 120, 329 + 80);
  auto status = run.child().waitFor(5000);
  if (!status || !run.child().usage()) {
    std::cerr << "the game did not end by the exit dialog:\n" << run.log();
    return 1;
  }
  std::printf("  ru_maxrss of the whole run          %6.1f MB (exit status %d)\n", run.child().usage()->ru_maxrss / 1024.0,
              WIFEXITED(*status) ? WEXITSTATUS(*status) : -1);
  return 0;
}

}  // namespace

int main() {
  if (std::string why = missingTools(); !why.empty()) {
    std::cout << "desktopMemoryBench: skipped: " << why << "\n";
    return 0;
  }
  auto title = titleReference();
  std::printf("program: %s\n", binary.c_str());
  for (Presentation how : {Presentation::Default, Presentation::SoftwareRenderer, Presentation::GlRenderer})
    if (int rc = walk(how, title)) return rc;
  return 0;
}
