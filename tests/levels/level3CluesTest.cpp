// The art's table of clues for level 3 against the code: every puzzle of the level has one
// clue, showing exactly the answer the code holds, in the place that arms the puzzle; and no
// clue can be read before its puzzle is armed where the clue is a look of a piece.
#include "tests/levels/level3Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

nlohmann::json clues() { return readJson(sourcePath("assets/level3.clues.json")); }

// What the code wants of each puzzle, and the flag that arms it.
struct Wanted {
  std::vector<int> solution;
  std::string armedBy;
};
std::map<std::string, Wanted> puzzlesOfTheCode() {
  std::map<std::string, Wanted> out;
  const LevelData& d = level3Data();
  for (const auto& l : d.locks) out[l.className] = {l.spec.target, l.spec.precondition};
  for (const auto& r : d.reels) out[r.className] = {r.spec.target, r.spec.precondition};
  for (const auto& b : d.swaps) out[b.className] = {b.spec.solution, b.spec.precondition};
  return out;
}

// Where the data sets a flag: the scene of the use that sets it, the scene whose sight sets
// it, or the prop (a panel's content) whose opener sets it.
std::string whereSet(const std::string& flag) {
  const LevelData& d = level3Data();
  for (const auto& u : d.sharedUses)
    if (u.rule.flag == flag) return u.rule.scene;
  for (const auto& s : d.scenes)
    for (const auto& r : s.restores)
      if (r.kind == Restore::Set && r.child == flag) return s.label;
  for (const auto& p : d.props)
    for (const auto& n : p.spec.names())
      if (n.input && std::find(n.flags.begin(), n.flags.end(), flag) != n.flags.end()) return p.symbol;
  return "";
}

TEST(Level3Clues, EveryPuzzleHasOneClueShowingTheAnswerTheCodeHoldsWhereThePuzzleIsArmed) {
  std::map<std::string, Wanted> wanted = puzzlesOfTheCode();
  std::set<std::string> clued;
  const nlohmann::json table = clues();
  for (const auto& c : table["clues"]) {
    std::string puzzle = c["puzzle"];
    SCOPED_TRACE(puzzle);
    ASSERT_TRUE(wanted.count(puzzle)) << "a clue for no puzzle of the level";
    EXPECT_TRUE(clued.insert(puzzle).second) << "two clues";
    EXPECT_EQ(c["solution"].get<std::vector<int>>(), wanted[puzzle].solution);
    EXPECT_EQ(c["armedBy"], wanted[puzzle].armedBy);
    EXPECT_EQ(c["shownIn"], whereSet(wanted[puzzle].armedBy));
  }
  // The number lock and the symbol lock have theirs too: without them the level could not be
  // finished by looking.
  EXPECT_EQ(clued.size(), wanted.size());
}

// Each puzzle lies where the table says; a clue that is a look of a piece ("wood frame 5")
// shows only once its puzzle is armed.
TEST(Level3Clues, EachPuzzleLiesWhereTheTableSaysAndEachClueShowsOnlyOnceArmed) {
  Level3Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  nlohmann::json table = clues();
  for (const auto& c : table["clues"]) {
    std::string puzzle = c["puzzle"], lockIn = c["lockIn"];
    Place p = r.placeOf(puzzle);
    EXPECT_EQ(p.scene.empty() ? p.path.substr(0, p.path.find('.')) : p.scene, lockIn.substr(0, lockIn.find(' '))) << puzzle;
  }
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
