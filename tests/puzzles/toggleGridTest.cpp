// The 25-cell toggle grid.
#include <gtest/gtest.h>

#include "game/puzzles/toggleGrid.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb {
namespace {

using testing::PuzzleRun;

// Presses once each cell whose target state is 2 and leaves the others alone, so it works only on
// a fresh grid, where the cells stand at 1: called twice it would toggle the same cells back.
// Cells are named from z1, while the target list counts from 0.
void enterPattern(PuzzleRun& run, puzzle3& grid) {
  for (int k = 1; k <= 25; ++k)
    if (grid.rules().target[static_cast<size_t>(k - 1)] == 2) run.press(grid.child("z", k));
}

TEST(ToggleGrid, ThePatternWithTheCandleOpensTheDoorAtOnce) {
  PuzzleRun run;
  run.level->flags["a36"] = true;
  auto& grid = dynamic_cast<puzzle3&>(run.place("puzzle3"));
  enterPattern(run, grid);  // seventeen presses
  EXPECT_TRUE(run.level->levelFlag("a37"));
  EXPECT_EQ(run.level->child("btab_mc").child("dor_mc").currentFrame(), 2);
  EXPECT_TRUE(run.shell->adverts.empty());
  // Breaking and restoring the pattern changes nothing new.
  run.press(grid.child("z", 7));
  run.press(grid.child("z", 7));
  // Cell 7 belongs at 1, so the first press breaks the pattern and the second restores it. The
  // restored pattern raises a37 again, hence the two equal entries; the break adds none.
  EXPECT_EQ(run.level->calls, (std::vector<std::string>{"flag:a37", "flag:a37"}));
}

TEST(ToggleGrid, WithoutTheCandleThePatternOpensNothing) {
  PuzzleRun run;
  auto& grid = dynamic_cast<puzzle3&>(run.place("puzzle3"));
  enterPattern(run, grid);
  EXPECT_FALSE(run.level->levelFlag("a37"));
  EXPECT_EQ(run.level->child("btab_mc").child("dor_mc").currentFrame(), 1);
}

TEST(ToggleGrid, CellsToggleAndStartInStateOne) {
  PuzzleRun run;
  auto& grid = dynamic_cast<puzzle3&>(run.place("puzzle3"));
  for (int k : {7, 16}) {
    EXPECT_EQ(grid.u[k], 1);  // already on target
    run.press(grid.child("z", k));
    EXPECT_EQ(grid.child("z", k).currentFrame(), 2);
    run.press(grid.child("z", k));
    EXPECT_EQ(grid.u[k], 1);
    EXPECT_EQ(grid.child("z", k).currentFrame(), 1);
  }
}

}  // namespace
}  // namespace sb
