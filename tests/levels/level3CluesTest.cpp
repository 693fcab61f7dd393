// The art's table of clues for level 3 against the code: every puzzle of the level has one
// clue, showing exactly the answer the code holds, in the place that arms the puzzle; and no
// clue can be read before its puzzle is armed where the clue is a look of a piece.
#include "tests/levels/level3Walk.h"
#include "tests/support/clueTable.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level3Clues, EveryPuzzleHasOneClueShowingTheAnswerTheCodeHoldsWhereThePuzzleIsArmed) {
  // The number lock and the symbol lock have theirs too: without them the level could not be
  // finished by looking.
  expectOneClueAPuzzleShowingItsAnswerWhereItIsArmed(level3Data());
}

// Each puzzle lies where the table says; a clue that is a look of a piece ("wood frame 5")
// shows only once its puzzle is armed.
TEST(Level3Clues, EachPuzzleLiesWhereTheTableSaysAndEachClueShowsOnlyOnceArmed) {
  Level3Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const nlohmann::json table = clueTable(level3Data());
  expectEachPuzzleWhereTheTableSays(r, table);
  // Before arming: the stove is cold and the tree dark.
  r.go("s3");
  EXPECT_EQ(r.frameOf("wood"), 1);
  r.go("s25");
  EXPECT_EQ(r.frameOf("startree"), 1);
  // Armed by their uses, they show their codes.
  playUntil(r, level3Way::tree);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const auto& c : table["clues"]) {
    std::string where = c["where"];
    size_t at = where.find(" frame ");
    if (at == std::string::npos || where.find(' ') != at) continue;  // a background, or a panel's frame
    std::string prop = where.substr(0, at);
    if (prop.rfind("panel", 0) == 0) continue;
    r.go(c["shownIn"]);
    EXPECT_EQ(r.frameOf(prop), std::stoi(where.substr(at + 7))) << prop;
  }
}

}  // namespace
}  // namespace sb
