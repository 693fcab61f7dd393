#pragma once
// A level's clock and score as the shell keeps them: one clock however often the player comes
// back to the main view, and the end of the level, scored once, saved or not, with its banner
// and the screen it hands over to.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/support/roomDriver.h"

namespace sb::testing {

// Three seconds in level n's room, then into the close-ups of these hit zones and back out of
// each, then four seconds more: one clock has run, level n's, seven seconds.
inline void expectOneClockThroughVisits(RoomDriver& r, int n, const std::vector<int>& zones) {
  const RoomTable& t = r.table();
  r.wait(3000);
  for (int zone : zones) {
    r.press(numberedName(t.hitPrefix, zone));
    r.touch(RoomDriver::verbOf(t.backButton.input), t.backButton.name);
  }
  r.wait(4000);
  json s = r.state();
  EXPECT_EQ(s["shell"]["clocks"], json::array({n}));
  EXPECT_EQ(s["shell"]["timeCount" + std::to_string(n)], 7);
}

// How a level ends: its number, whether it saves, and the screen the shell shows after it.
struct LevelEnd {
  int level = 0;
  bool saved = true;
  std::string screen;
};

// The end of the level, from the moment its exit prop shows its last frame: 400 ms later the
// level is scored, once, 5000000 over its seconds, and its clock stops; a level that saves has
// its score and its seconds in the store, one that does not has neither there. Its banner
// (levelCompletedN) slides from above the stage into its middle in a second, and 2.8 s after
// the score the shell hands over to the level's screen with no level left on view. Answers the
// state as the level was scored.
inline json expectScoredAndHandedOver(RoomDriver& r, const LevelEnd& end) {
  const std::string n = std::to_string(end.level), score = "gameScore" + n, time = "timeCount" + n;
  const std::string banner = "levelCompleted" + n;
  r.wait(399);
  EXPECT_EQ(r.state()["shell"][score], 0);
  r.wait(1);
  json s = r.state();
  int seconds = s["shell"][time];
  EXPECT_GT(seconds, 0);
  if (seconds <= 0) return s;
  EXPECT_EQ(s["shell"][score], 5000000 / seconds);
  EXPECT_EQ(s["shell"]["clocks"], json::array());
  if (end.saved) {
    EXPECT_EQ(s["store"][score], 5000000 / seconds);
    EXPECT_EQ(s["store"][time], seconds);
  } else {
    EXPECT_FALSE(s["store"].contains(score));
    EXPECT_FALSE(s["store"].contains(time));
  }
  EXPECT_EQ(r.clip(banner)["y"], -330);
  r.wait(1000);
  EXPECT_EQ(r.clip(banner)["y"], 330);
  r.wait(1799);
  EXPECT_EQ(r.screen(), "addlevel");
  r.wait(1);
  EXPECT_EQ(r.screen(), end.screen);
  json after = r.state();
  EXPECT_EQ(after["level"], nullptr);
  EXPECT_EQ(after["shell"][score], 5000000 / seconds);  // scored once
  if (end.saved) {
    EXPECT_EQ(after["store"][score], 5000000 / seconds);
  }
  std::cout << "level " << n << " played in " << seconds << " s, score " << 5000000 / seconds << "\n";
  return s;
}

}  // namespace sb::testing
