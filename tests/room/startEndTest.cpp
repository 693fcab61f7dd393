// The start of a room, on its first scene, and its end, from the exit prop's last frame to the
// shell's next screen.
#include <filesystem>

#include "app/resumeFile.h"
#include "tests/room/roomFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// The expected ends follow the tables: oneViewTable hands over to escapepage and turns saving off,
// while twoViewTable sets neither and ends on levelpage with its score stored.
struct EndCase {
  Variant v;
  int doorMs;  // from the use to the exit prop's last frame
  std::string screen;
  bool saves;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << "level" << c.v.level; }

class EngineEnd : public ::testing::TestWithParam<EndCase> {};

// Counted from the door's frame 4, the clock stops and the score is set at 400 ms, the banner
// starts to leave at 2200 ms, and the screen changes at 3200 ms. Each moment is checked one
// millisecond before and again when it is due.
TEST_P(EngineEnd, TheShellTakesOver3200msAfterTheExitPropsLastFrameWithTheScoreSet) {
  const EndCase& c = GetParam();
  std::string store = ::testing::TempDir() + "engineEnd" + std::to_string(c.v.level) + ".store";
  // A store or resume file left by an earlier run could already hold a score, and the check on
  // saving would then prove nothing.
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
  RoomRun run(c.v, store);
  const std::string slot = std::to_string(c.v.level);
  run.take({2});
  run.goTo("z3");
  // Five seconds of play make the time count at least 5, which keeps the division below away from
  // zero.
  run.cmd("wait 5000");
  run.select(2);
  run.useOnDoor();
  EXPECT_EQ(run.clip("back_btn")["visible"], false);
  // Stops 1 ms short of the exit frame: 999 ms in level5, 599 ms in level6.
  run.cmd("wait " + std::to_string(c.doorMs - 1));
  EXPECT_EQ(run.clip("door")["frame"], 3);
  EXPECT_EQ(run.clip("options")["visible"], true);
  run.cmd("wait 1");
  EXPECT_EQ(run.clip("door")["frame"], 4);
  EXPECT_EQ(run.clip("options")["visible"], false);
  EXPECT_EQ(run.clip("stop_mc")["visible"], true);
  if (c.v.level == 6) {
    EXPECT_EQ(run.clip("back_btn")["alpha"], 0);
    EXPECT_EQ(run.clip("panel_stop_mc")["visible"], true);
  }
  run.cmd("wait 399");
  EXPECT_EQ(run.state()["shell"]["gameScore" + slot], 0);
  EXPECT_EQ(run.state()["shell"]["clocks"], json({c.v.level}));
  run.cmd("wait 1");
  json shell = run.state()["shell"];
  int seconds = shell["timeCount" + slot];
  EXPECT_GE(seconds, 5);
  // The division drops the remainder: 5 seconds give 1000000, 7 would give 714285.
  EXPECT_EQ(shell["gameScore" + slot], 5000000 / seconds);
  EXPECT_EQ(shell["clocks"], json::array());
  EXPECT_EQ(run.state()["store"].contains("gameScore" + slot), c.saves);
  // The banner slides in over a second, stays, and slides out from 2200 ms on.
  const std::string banner = "levelCompleted" + slot;
  // 400 + 1799 is 2199 ms, the last moment at which the banner rests at 330. A further 1000 ms
  // makes 3199, with the banner gone from view but the old screen still up.
  run.cmd("wait 1799");
  EXPECT_EQ(run.clip(banner)["y"], 330);
  run.cmd("wait 1000");
  EXPECT_LT(run.clip(banner)["y"].get<double>(), -300);
  EXPECT_EQ(run.state()["screen"]["label"], "addlevel");
  run.cmd("wait 1");
  EXPECT_EQ(run.state()["screen"]["label"], c.screen);
  EXPECT_EQ(run.state()["level"], nullptr);
  EXPECT_EQ(run.state()["shell"]["gameScore" + slot], 5000000 / seconds);  // scored once
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

INSTANTIATE_TEST_SUITE_P(BothRooms, EngineEnd,
                         ::testing::Values(EndCase{twoViews, 1000, "levelpage", true}, EndCase{oneView, 600, "escapepage", false}),
                         [](const auto& info) { return info.param.v.level == 5 ? std::string("TwoViews") : std::string("OneView"); });

// Each return to the first scene runs the start again, yet the timer's id must stay the same. A
// second clock would change the id or make the count grow by more than one a second.
TEST(EngineStart, EveryEntryToTheFirstSceneStartsAgainButTheClockStartsOnce) {
  for (const Variant& v : {twoViews, oneView}) {
    RoomRun run(v);
    const std::string slot = std::to_string(v.level);
    json shell = run.state()["shell"];
    EXPECT_EQ(shell["clocks"], json({v.level}));
    int timer = shell["tId" + slot];
    int before = shell["timeCount" + slot];
    run.take({1});
    for (int i = 0; i < 3; ++i) {
      run.goTo("z2");
      run.home();
      // The one-view room starts 10 ms after entry, so 20 ms is enough for both rooms.
      run.cmd("wait 20");
      EXPECT_EQ(run.flags()[v.level == 5 ? "game" : "gamestart"], true);
    }
    run.cmd("wait 10000");
    shell = run.state()["shell"];
    EXPECT_EQ(shell["clocks"], json({v.level})) << v.level;
    EXPECT_EQ(shell["tId" + slot], timer) << v.level;
    // The three short waits add only 60 ms to the 10000, too little for an eleventh second.
    EXPECT_EQ(shell["timeCount" + slot].get<int>() - before, 10) << v.level;
    EXPECT_EQ(run.slots(2), (std::vector<int>{1, 0}));  // the strip is not emptied again
  }
}

// The glow on the selected icon shows the difference: oneViewTable clears highlights at each
// start, so the return from z2 removes it, while level5 keeps its selection and the glow with it.
TEST(EngineStart, TheOneViewRoomClearsGlowsAndLiftsItsBlockersOnEveryStart) {
  struct Case {
    Variant v;
    bool glowKept;
  };
  for (const Case& c : {Case{twoViews, true}, Case{oneView, false}}) {
    RoomRun run(c.v);
    EXPECT_EQ(run.clip("ophide")["visible"], false);
    EXPECT_EQ(run.clip("stop_mc")["visible"], false);
    run.take({1});
    run.select(1);
    run.goTo("z2");
    run.home();
    run.cmd("wait 20");
    EXPECT_EQ(run.at(run.icon(1)).glow().has_value(), c.glowKept) << c.v.level;
  }
}

TEST(EngineStart, TheRunnerSeesARoomOnlyWhileOneIsHosted) {
  RoomRun run(oneView);
  json level = run.level();
  EXPECT_EQ(level["class"], "level6");
  EXPECT_EQ(level["frame"], 1);
  EXPECT_EQ(level["label"], "bg1");
  EXPECT_EQ(level["flags"]["th12"], false);
  // takenLimit is 12, so th12 is the last taken flag although the room has 13 items. Item 13 is
  // tracked by the number gcout instead.
  EXPECT_FALSE(level["flags"].contains("th13"));
  EXPECT_EQ(level["flags"]["gcout"], 0);
  EXPECT_EQ(level["strip"]["slots"].size(), 30u);
  // The key objectId comes from the table's slotItemField, so in level5 the same entry is named
  // objId.
  EXPECT_EQ(level["strip"]["markers"][0], json({{"free", 0}, {"objectId", 0}}));
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("tap levelSelectBtn");
  EXPECT_EQ(run.state()["level"], nullptr);
}

}  // namespace
}  // namespace sb
