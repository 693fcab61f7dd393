// The art's table of clues for level 4 against the code: each of its two puzzles has one clue,
// showing exactly the answer the code holds, in the place that arms the puzzle; each puzzle lies
// where the table says; and the sheet shows the drawing's way only once opened, which arms it.
#include "tests/levels/level4Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

nlohmann::json clues() { return readJson(sourcePath("assets/level4.clues.json")); }

struct Wanted {
  std::vector<int> solution;
  std::string armedBy;
};
std::map<std::string, Wanted> puzzlesOfTheCode() {
  std::map<std::string, Wanted> out;
  const LevelData& d = level4Data();
  for (const auto& l : d.locks) out[l.className] = {l.spec.target, l.spec.precondition};
  for (const auto& t : d.traces) out[t.className] = {t.spec.path, t.spec.precondition};
  return out;
}

// Where the data sets a flag: the scene whose sight sets it, or the prop (a panel's content)
// whose opener sets it.
std::string whereSet(const std::string& flag) {
  const LevelData& d = level4Data();
  for (const auto& s : d.scenes)
    for (const auto& r : s.restores)
      if (r.kind == Restore::Set && r.child == flag) return s.label;
  for (const auto& p : d.props)
    for (const auto& n : p.spec.names())
      if (n.input && std::find(n.flags.begin(), n.flags.end(), flag) != n.flags.end()) return p.symbol;
  return "";
}

TEST(Level4Clues, EveryPuzzleHasOneClueShowingTheAnswerTheCodeHoldsWhereThePuzzleIsArmed) {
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
  EXPECT_EQ(clued.size(), wanted.size());
}

TEST(Level4Clues, EachPuzzleLiesWhereTheTableSaysAndTheSheetShowsTheWayOnlyOnceOpened) {
  Level4Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The drawing lies on the rose board once the crayon has drawn it; the lock in the colour box.
  r.run({"fetch 1", "use 1 hitobj1", "wait 300", "take 2"});
  r.run(level4Way::bauble);
  r.run(level4Way::board);
  const nlohmann::json table = clues();
  for (const auto& c : table["clues"]) {
    std::string puzzle = c["puzzle"], lockIn = c["lockIn"];
    Place p = r.placeOf(puzzle);
    EXPECT_EQ(p.scene.empty() ? p.path.substr(0, p.path.find('.')) : p.scene, lockIn.substr(0, lockIn.find(' '))) << puzzle;
  }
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
