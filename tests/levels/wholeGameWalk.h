#pragma once
// The whole game played by touch in one run, from the title through every level of
// gameLevels() in order to the escape screen and the score page, each level from its own
// walkthrough. Each level's clock can be brought to read exactly a given number of seconds at
// its exit, by waiting on the virtual clock before the exit's use, so that a run gives exactly
// the scores wanted.
//
// A level joins by one line in `levelWays()`: its walkthrough's stretches in order (the last is
// the exit's use) and the time from that use to its score.
#include <cmath>
#include <fstream>
#include <optional>

#include "game/levels/gameLevels.h"
#include "tests/levels/level1Walk.h"
#include "tests/levels/level2Walk.h"
#include "tests/levels/level3Walk.h"
#include "tests/levels/level4Walk.h"

namespace sb::testing {

struct LevelWay {
  std::string className;
  std::vector<const Steps*> stretches;  // in order; the last one is the use that opens the way out
  int exitMs = 0;                       // from that use to the level's score
};

inline const std::vector<LevelWay>& levelWays() {
  using namespace level1Way;
  static const std::vector<LevelWay> ways = {
      {"level1",
       {&starters, &openers, &level1Way::book, &level1Way::tree, &drawer, &littleBox, &level1Way::sack, &star, &yac, &bottle,
        &level1Way::balloon, &panelBox, &gift, &bear, &candle, &grid, &fire, &level1Way::numberLock, &bigLock, &closet, &pot,
        &slotBox, &level1Way::door},
       1400},  // the door's two steps of 500 ms, then 400 ms
      {"level2", level2Way::all, 1600},  // the key's three steps and the door's view 300 ms later, then 400 ms
      {"level3", level3Order(), 1600},  // the door's three steps and its hand-over of 300 ms, then 400 ms
      {"level4", level4Order(), 1600},
  };
  return ways;
}

inline const LevelWay* wayOf(const std::string& className) {
  for (const auto& w : levelWays())
    if (w.className == className) return &w;
  return nullptr;
}

// The worked example of the totals: each level's seconds at its exit.
inline int exampleSeconds(int level) {
  static const int seconds[] = {0, 120, 200, 150, 180};
  return level >= 1 && level <= 4 ? seconds[level] : 0;
}

class WholeGame {
 public:
  explicit WholeGame(const std::string& storePath) : run_(std::in_place, "", nullptr, storePath) {}

  GameRun& run() { return *run_; }

  // From the start of the program to the level select.
  void toLevelSelect() {
    run().cmd("wait 4400");
    run().cmd("tap play_btn");
  }

  // Plays one level from the level select to the screen it hands over to. With `seconds`, its
  // clock reads exactly that at its exit.
  void playLevel(const LevelData& data, std::optional<int> seconds) {
    const LevelWay* way = wayOf(data.room.className);
    ASSERT_TRUE(way) << data.room.className << " has no walkthrough in the whole game's table (tests/levels/wholeGameWalk.h)";
    RoomDriver r(data, std::move(*run_));
    playWith(r, *way, seconds);
    run_.emplace(std::move(static_cast<GameRun&>(r)));
  }

  int clockOf(int level) { return clockOf(run(), level); }
  static int clockOf(GameRun& game, int level) { return game.main().timeCount[static_cast<size_t>(level)]; }

 private:
  // A GameRun handed from driver to driver: one game, one shell, one store, all the way.
  std::optional<GameRun> run_;

  void playWith(RoomDriver& r, const LevelWay& way, std::optional<int> seconds) {
    const int n = r.table().number;
    r.enterFromTheLevelSelect();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (size_t i = 0; i + 1 < way.stretches.size(); ++i) {
      r.run(*way.stretches[i]);
      ASSERT_FALSE(::testing::Test::HasFatalFailure()) << r.table().className << " stretch " << i;
    }
    if (seconds) {
      // The exit's use comes 1 ms after a tick of the clock, so the ticks during the exit are
      // known; before it the clock is brought to the count that leaves exactly those to come.
      const int during = (way.exitMs + 1) / 1000;
      const int before = *seconds - during;
      ASSERT_LT(clockOf(r, n), before) << r.table().className << ": the walkthrough takes longer than " << *seconds << " s";
      for (int c = clockOf(r, n), guard = 0; clockOf(r, n) == c && guard < 1001; ++guard) r.cmd("wait 1");
      r.cmd("wait " + std::to_string((before - clockOf(r, n)) * 1000));
      ASSERT_EQ(clockOf(r, n), before);
      r.cmd("wait 1");
    }
    r.run(*way.stretches.back());
    r.wait(way.exitMs);
    json shell = r.shell();
    const int t = shell["timeCount" + std::to_string(n)];
    if (seconds) {
      EXPECT_EQ(t, *seconds) << r.table().className;
    }
    EXPECT_EQ(shell["gameScore" + std::to_string(n)], t > 0 ? 5000000 / t : 0) << r.table().className;
    EXPECT_EQ(shell["clocks"], json::array());
    // The banner comes and goes and the shell hands over.
    r.wait(static_cast<int>(r.table().bannerHoldMs + r.table().bannerGoneMs));
    EXPECT_EQ(r.screen(), r.table().handOver) << r.table().className;
  }
};

}  // namespace sb::testing
