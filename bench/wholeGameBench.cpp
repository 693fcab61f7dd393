// The whole game played by touch on the headless runner, from an empty store through every
// level to the score page, each level's clock brought to the worked example's seconds at its
// exit (tests/levels/wholeGameWalk.h): how much faster than real time it runs, game time on
// the virtual clock over wall time. Goal: at least 300 times in a release build.
//
//   build/release/bench/wholeGameBench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/levels/wholeGameWalk.h"

namespace {

using namespace sb::testing;

struct Run {
  double gameSeconds = 0, wallSeconds = 0;
  bool ok = false;
};

Run playOnce(const std::string& store) {
  std::filesystem::remove(store);
  Run out;
  const auto start = std::chrono::steady_clock::now();
  {
    WholeGame game(store);
    game.toLevelSelect();
    for (const auto& l : sb::gameLevels()) {
      game.playLevel(*l.data, exampleSeconds(l.data->room.number));
      if (::testing::Test::HasFatalFailure()) break;
    }
    game.run().cmd("press nextbtnn");
    out.ok = game.run().screen() == "scorepage" && game.run().clip("totaltime_mc")["text"] == "10:50";
    out.gameSeconds = static_cast<double>(game.run().game->stage().now()) / 1000.0;
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::filesystem::remove(store);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string store = std::filesystem::temp_directory_path().string() + "/snowbound-bench-whole-game.store";
  std::vector<double> ratios;
  std::printf("the whole game by touch, title to score page, %d runs\n", runs);
  for (int i = 0; i < runs; ++i) {
    Run r = playOnce(store);
    if (!r.ok || ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
      std::printf("wholeGameBench: the playthrough went wrong (see above)\n");
      return 1;
    }
    double ratio = r.gameSeconds / r.wallSeconds;
    ratios.push_back(ratio);
    std::printf("  run %d: %.1f s of game time in %.1f ms: %.0f times real time\n", i + 1, r.gameSeconds, r.wallSeconds * 1000, ratio);
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("median: %.0f times faster than real time (goal: at least 300)\n", ratios[ratios.size() / 2]);
  return 0;
}
