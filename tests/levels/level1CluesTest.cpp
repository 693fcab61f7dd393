// The art's table of clues for level 1 against the code: every lock's clue shows the code the
// lock wants, and lies where the lock's arming flag is set; every lock lies where the art says.
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

nlohmann::json clues() { return readJson(sourcePath("assets/level1.clues.json")); }

TEST(Level1Clues, EveryLockOfTheLevelHasOneClueShowingTheCodeTheLockWants) {
  std::map<std::string, std::vector<int>> shown;
  const nlohmann::json all = clues();
  for (const auto& c : all["clues"]) {
    std::string lock = c["puzzle"];
    EXPECT_FALSE(shown.count(lock)) << lock << " has two clues";
    shown[lock] = c["solution"].get<std::vector<int>>();
  }
  const std::vector<std::string> locks{"puzzle", "puzzle1", "puzzle2", "puzzle4"};
  for (const auto& lock : locks) {
    ASSERT_TRUE(shown.count(lock)) << lock;
    const LockSettings& rules = lockSettings(lock);
    EXPECT_EQ(shown[lock], rules.target) << lock;
    for (int f : shown[lock]) EXPECT_TRUE(f >= 1 && f <= rules.frames) << lock;
  }
  ASSERT_TRUE(shown.count("puzzle3"));
  EXPECT_EQ(shown["puzzle3"], puzzleSettings<GridSettings>(level1Data(), "puzzle3").target);
  EXPECT_EQ(shown.size(), locks.size() + 1);
}

// A lock's clue is in the scene that arms it: the tree for puzzle, "s4" for puzzle1, "s14" for
// puzzle2, the candle for the grid and the fire for puzzle4.
TEST(Level1Clues, EachClueLiesWhereItsLockIsArmedAndEachLockWhereTheArtSays) {
  const std::map<std::string, std::string> armedIn{
      {"puzzle", "s10"}, {"puzzle1", "s4"}, {"puzzle2", "s14"}, {"puzzle3", "s28"}, {"puzzle4", "s22"}};
  nlohmann::json c = clues();
  Level1Run r;
  r.enterLevel();
  for (const auto& clue : c["clues"]) {
    std::string lock = clue["puzzle"];
    EXPECT_EQ(clue["shownIn"], armedIn.at(lock)) << lock;
    // Each lock is on view, once, in the close-up the table names.
    std::string scene = clue["lockIn"];
    EXPECT_EQ(r.lockScene(lock), scene) << lock;
    r.go(scene);
    EXPECT_EQ(r.cmd("find " + lock)["paths"].size(), 1u) << lock << " in " << scene;
  }
}

}  // namespace
}  // namespace sb
