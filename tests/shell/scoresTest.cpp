// Level clocks, scores, totals and the saved progress.
#include <filesystem>
#include <fstream>

#include "tests/shell/shellHarness.h"

namespace sb {
namespace {

using namespace sb::testing;

std::string freshStore(const std::string& name) {
  std::string path = std::string(::testing::TempDir()) + name + "-" + std::to_string(::getpid()) + ".json";
  std::filesystem::remove(path);
  return path;
}

TEST(Scores, ScoreIsFiveMillionOverTheSecondsWithTheFractionDropped) {
  ShellRun run;
  struct Case { int seconds, score; };
  // 5000000 / 3 = 1666666.67 gives 1666666, and 5000000 / 7 = 714285.71 gives 714285. Zero seconds
  // must give 0 instead of a division by zero.
  for (Case c : {Case{100, 50000}, Case{1000, 5000}, Case{3, 1666666}, Case{0, 0}, Case{7, 714285}}) {
    run.main().timeCount[1] = c.seconds;
    run.main().scoreFunc1();
    EXPECT_EQ(run.main().gameScore[1], c.score) << c.seconds << " s";
  }
}

TEST(Scores, TimeTextHasTwoDigitsAtLeastOnEachSide) {
  struct Case { int seconds; const char* text; };
  // Minutes are not folded into hours: 6000 s is 100 minutes and takes three digits. 65 s is 1 *
  // 60 + 5, padded to 01:05.
  for (Case c : {Case{650, "10:50"}, Case{6000, "100:00"}, Case{65, "01:05"}, Case{0, "00:00"}, Case{59, "00:59"}})
    EXPECT_EQ(Mainclass::timeText(c.seconds), c.text) << c.seconds;
}

// The level select shows which levels are finished (they have a score) and their times, from
// the saved progress at start and from a level finished since.
TEST(Scores, AFinishedLevelsTileShowsItsCheckAndItsTime) {
  std::string store = freshStore("finished-tiles");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // ShellRun reads it. 83 s is 1:23, and level 2 has no score, so its check stays hidden.
  std::ofstream(store) << R"({"selectCnt": 3, "gameScore1": 41666, "timeCount1": 83})";
  ShellRun run(store);
  run.toLevelSelect();
  run.toLevelPage(1);
  EXPECT_TRUE(run.clip("levl1.done_mc")["shown"]);
  EXPECT_EQ(run.clip("levl1.done_mc")["text"], "01:23");
  EXPECT_FALSE(run.clip("levl2.done_mc")["visible"]);
  run.enterLevel(2);
  run.finishLevel(75);
  run.toLevelPage(1);
  EXPECT_TRUE(run.clip("levl2.done_mc")["shown"]);
  EXPECT_EQ(run.clip("levl2.done_mc")["text"], "01:15");
  EXPECT_EQ(run.clip("levl1.done_mc")["text"], "01:23");
  run.toLevelPage(2);
  EXPECT_FALSE(run.clip("levl3.done_mc")["visible"]);
  std::filesystem::remove(store);
}

TEST(Scores, FourLevelsGiveTheTotalsThenTheStoreKeepsTheFirstValues) {
  std::string store = freshStore("four-levels");
  {
    // The inner block ends this run before a second one opens the same store.
    ShellRun run(store);
    run.toLevelSelect();
    struct Played { int level, seconds; };
    for (Played p : {Played{1, 120}, Played{2, 200}, Played{3, 150}}) {
      run.enterLevel(p.level);
      // The score is taken 400 ms after the exit tap, still within the same second of the clock,
      // so 120 s gives 5000000 / 120 = 41666.
      run.finishLevel(p.seconds);
      EXPECT_EQ(run.screen(), "levelpage");
    }
    EXPECT_EQ(run.clip("levl4")["frame"], 2);  // finishing level 3 opened level 4
    run.enterLevel(4);
    run.finishLevel(180);
    EXPECT_EQ(run.screen(), "escapepage");
    run.cmd("press nextbtnn");
    EXPECT_EQ(run.screen(), "scorepage");
    // 120 + 200 + 150 + 180 = 650 s, which is 10:50.
    EXPECT_EQ(run.clip("totaltime_mc")["text"], "10:50");
    // The total adds scores that have already lost their fractions: 41666 + 25000 + 33333 + 27777
    // = 127776. Cutting only the final sum would give 127777.
    EXPECT_EQ(run.clip("totalscore_mc")["text"], "127776");
    auto saved = run.state()["store"];
    EXPECT_EQ(unordered(saved), nlohmann::json::parse(R"({"gameScore1":41666,"gameScore2":25000,"gameScore3":33333,"selectCnt":4,
                                     "timeCount1":120,"timeCount2":200,"timeCount3":150})"));
    // Replaying level 1: its clock resumes from 120, and the save keeps the stored values while
    // writing level 4's for the first time.
    run.cmd("press Again_btn");
    EXPECT_EQ(run.screen(), "playPage");
    run.cmd("tap play_btn");
    EXPECT_EQ(run.clip("comlevel")["x"], 60);  // page 1, as the again button asked
    EXPECT_EQ(run.clip("nextlevel")["visible"], false);
    EXPECT_EQ(run.clip("prevlevel")["visible"], true);
    run.enterLevel(1);
    run.cmd("wait 30000");
    EXPECT_EQ(run.shell()["timeCount1"], 150);
    run.cmd("tap exit_btn");
    run.cmd("wait 500");
    // 150 s would score 33333, but the first result in the store wins and is back in memory after
    // the save.
    EXPECT_EQ(run.shell()["gameScore1"], 41666);
    EXPECT_EQ(run.shell()["timeCount1"], 120);
    saved = run.state()["store"];
    EXPECT_EQ(saved["gameScore4"], 27777);
    EXPECT_EQ(saved["timeCount4"], 180);
    EXPECT_EQ(saved["selectCnt"], 4);
    // The level select now opens on the page of the level chosen last.
    EXPECT_EQ(run.clip("comlevel")["x"], 60);
  }
  // A restart reads it all back.
  ShellRun again(store);
  auto shell = again.shell();
  EXPECT_EQ(shell["selectCnt"], 4);
  EXPECT_EQ(shell["gameScore4"], 27777);
  EXPECT_EQ(shell["timeCount3"], 150);
}

TEST(Scores, LeavingALevelKeepsItsTimeAndTheNextSaveStoresIt) {
  std::string store = freshStore("left-level");
  ShellRun run(store);
  run.toLevelSelect();
  run.enterLevel(2);
  run.cmd("wait 90000");
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("tap levelSelectBtn");
  run.enterLevel(1);
  run.finishLevel(100);
  // Level 2 was left unfinished at 90 s; the save made by finishing level 1 carries its time
  // along.
  EXPECT_EQ(run.state()["store"]["timeCount2"], 90);
  EXPECT_EQ(run.state()["store"]["selectCnt"], 3);
}

TEST(Store, OutOfRangeValuesAreIgnoredAndTheLevelSelectStillOpens) {
  std::string store = freshStore("huge");
  // 1e300 and 2147483648 are beyond the largest 32-bit int, 2147483647, and -5 is negative. Each
  // is dropped on its own in favour of its default, so the valid 42 still gets in.
  std::ofstream(store) << R"({"selectCnt": 1e300, "gameScore1": -5, "timeCount1": 2147483648, "timeCount2": 42})";
  ShellRun run(store);
  auto shell = run.shell();
  EXPECT_EQ(shell["selectCnt"], 3);
  EXPECT_EQ(shell["gameScore1"], 0);
  EXPECT_EQ(shell["timeCount1"], 0);
  EXPECT_EQ(shell["timeCount2"], 42);
  EXPECT_GE(run.logged.size(), 3u);
  run.toLevelSelect();
  EXPECT_EQ(run.screen(), "levelpage");
  EXPECT_EQ(run.clip("levl3")["frame"], 2);
}

TEST(Store, ADamagedFileIsSetAsideAndTheNextSaveWritesAGoodOne) {
  std::string store = freshStore("damaged");
  std::ofstream(store) << R"({"selectCnt": 4, "gameScore1": )";
  ShellRun run(store);
  EXPECT_EQ(run.shell()["selectCnt"], 3);
  std::ifstream aside(store + ".damaged-1");
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, R"({"selectCnt": 4, "gameScore1": )");
  run.toLevelSelect();
  run.enterLevel(1);
  run.finishLevel(10);
  std::ifstream in(store);
  auto saved = nlohmann::json::parse(in);
  EXPECT_EQ(saved["gameScore1"], 500000);
  // The 4 in the cut-off text is not salvaged: the default 3 is saved, and finishing level 1 does
  // not raise it.
  EXPECT_EQ(saved["selectCnt"], 3);
}

}  // namespace
}  // namespace sb
