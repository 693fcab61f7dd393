// The art's table of clues for level 4 against the code: each of its two puzzles has one clue,
// showing exactly the answer the code holds, in the place that arms the puzzle; each puzzle lies
// where the table says; and the sheet shows the drawing's way only once opened, which arms it.
#include "tests/levels/level4Walk.h"
#include "tests/support/clueTable.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level4Clues, EveryPuzzleHasOneClueShowingTheAnswerTheCodeHoldsWhereThePuzzleIsArmed) {
  expectOneClueAPuzzleShowingItsAnswerWhereItIsArmed(level4Data());
}

TEST(Level4Clues, EachPuzzleLiesWhereTheTableSaysAndTheSheetShowsTheWayOnlyOnceOpened) {
  Level4Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The drawing lies on the rose board once the crayon has drawn it; the lock in the colour box.
  r.run({"fetch 1", "use 1 hitobj1", "wait 300", "take 2"});
  r.run(level4Way::bauble);
  r.run(level4Way::board);
  expectEachPuzzleWhereTheTableSays(r, clueTable(level4Data()));
  // The sheet shows only its folded back until it is opened, which arms the drawing.
  r.run({"fetch 6", "open 6"});
  EXPECT_EQ(r.frameOf("panel3_mc"), 1);
  EXPECT_FALSE(r.flag("ph3"));
  r.press("clues");
  EXPECT_EQ(r.frameOf("panel3_mc"), 2);
  EXPECT_TRUE(r.flag("ph3"));
}

}  // namespace
}  // namespace sb
