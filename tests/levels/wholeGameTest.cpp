// The whole game, played by touch from an empty store: every level in order, each from its own
// walkthrough, its clock brought to the worked example's seconds at its exit (120, 200, 150 and
// 180 s), then the escape screen and the score page with the totals of the four, "10:50" and
// "127776". Then the player plays on: again from the score page, level 1 once more, and what
// the store keeps; and a restart reads it all back.
#include <filesystem>

#include "app/resumeFile.h"
#include "tests/levels/wholeGameWalk.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(WholeGame, EveryLevelInOrderThenTheEscapeScreenAndTheScorePageWithTheTotals) {
  std::string store = ::testing::TempDir() + "wholeGame.store";
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
  ASSERT_EQ(gameLevels().size(), 4u);
  {
    WholeGame game(store);
    game.toLevelSelect();
    EXPECT_EQ(game.run().screen(), "levelpage");
    EXPECT_EQ(game.run().clip("levl4")["frame"], 1) << "level 4 is locked on a first run";
    for (const auto& l : gameLevels()) {
      SCOPED_TRACE(l.data->room.className);
      game.playLevel(*l.data, exampleSeconds(l.data->room.number));
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      if (l.data->room.number == 3) {
        EXPECT_EQ(game.run().clip("levl4")["frame"], 2) << "finishing level 3 opens level 4";
      }
    }
    GameRun& run = game.run();
    ASSERT_EQ(run.screen(), "escapepage");
    // The escape screen leads to the score page with the totals of the four levels.
    run.cmd("wait 10");
    run.cmd("press nextbtnn");
    ASSERT_EQ(run.screen(), "scorepage");
    EXPECT_EQ(run.clip("totaltime_mc")["text"], "10:50");
    EXPECT_EQ(run.clip("totalscore_mc")["text"], "127776");
    json shell = run.shell();
    EXPECT_EQ(shell["overallTime"], 650);
    EXPECT_EQ(shell["overallScore"], 41666 + 25000 + 33333 + 27777);
    // Level 4's end saved nothing: the store holds the first three levels and the unlock.
    EXPECT_EQ(unordered(run.state()["store"]), nlohmann::json::parse(R"({"gameScore1":41666,"gameScore2":25000,"gameScore3":33333,
                                             "selectCnt":4,"timeCount1":120,"timeCount2":200,"timeCount3":150})"));
    // And the back button returns to the escape screen.
    run.cmd("press backbtnn");
    EXPECT_EQ(run.screen(), "escapepage");
    run.cmd("press nextbtnn");

    // Again: the title, then the level select on its first page, and level 1 once more. Its
    // clock resumes from 120; the save keeps the stored score and time of level 1 and writes
    // level 4's for the first time.
    run.cmd("press Again_btn");
    EXPECT_EQ(run.screen(), "playPage");
    run.cmd("tap play_btn");
    EXPECT_EQ(run.clip("comlevel")["x"], 60);
    EXPECT_EQ(game.clockOf(1), 120);
    game.playLevel(level1Data(), std::nullopt);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    shell = run.shell();
    EXPECT_EQ(shell["gameScore1"], 41666);
    EXPECT_EQ(shell["timeCount1"], 120);
    EXPECT_EQ(unordered(run.state()["store"]),
              nlohmann::json::parse(R"({"gameScore1":41666,"gameScore2":25000,"gameScore3":33333,"gameScore4":27777,"selectCnt":4,
                                        "timeCount1":120,"timeCount2":200,"timeCount3":150,"timeCount4":180})"));
  }
  // A restart reads it all back: the four scores and times, level 4 open.
  WholeGame again(store);
  json shell = again.run().shell();
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(shell["timeCount" + std::to_string(n)], exampleSeconds(n)) << n;
    EXPECT_EQ(shell["gameScore" + std::to_string(n)], 5000000 / exampleSeconds(n)) << n;
  }
  again.toLevelSelect();
  EXPECT_EQ(again.run().clip("levl4")["frame"], 2);
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

}  // namespace
}  // namespace sb
