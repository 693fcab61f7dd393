// Every puzzle of every level, played as a player who finds it before its clue: no right answer
// is thrown away, and no clue can be read where it does not arm its puzzle.
//
// One row a puzzle: the way from the level's start to a moment before the puzzle is armed (the
// level's own walk, stretch by stretch), how it is brought on view and left again where that
// takes more than walking to where it lies, and how a player arms it. The first table enters
// the answer there, before the arming, and leaves; then arms the puzzle and shows it again: it
// opens. The second looks, from the same moment, at every view where the level's clue table says
// the puzzle's clue can be read: each one either arms the puzzle as it is seen or shows the clue
// only once the puzzle is armed.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "tests/levels/level1Walk.h"
#include "tests/levels/level2Walk.h"
#include "tests/levels/level3Walk.h"
#include "tests/levels/level4Walk.h"
#include "tests/support/clueTable.h"

namespace sb {
namespace {

using namespace sb::testing;

using Stretches = std::vector<const Steps*>;

// The stretches of a walk before `stop`.
Stretches before(const Stretches& walk, const Steps& stop) {
  Stretches out;
  for (const Steps* s : walk) {
    if (s == &stop) return out;
    out.push_back(s);
  }
  return out;
}

const Stretches level1UntilItem27{&level1Way::starters, &level1Way::openers,   &level1Way::book, &level1Way::tree,
                                  &level1Way::drawer,   &level1Way::littleBox, &level1Way::sack, &level1Way::star,
                                  &level1Way::yac,      &level1Way::bottle,    &level1Way::balloon, &level1Way::panelBox,
                                  &level1Way::gift,     &level1Way::bear};
const Steps seeBook{"go s4"}, seeFrost{"go s14"}, seeMittens{"go s33"}, seeWindow{"go s22"};

struct Row {
  const char* name;
  const LevelData& (*data)();
  std::function<std::unique_ptr<RoomDriver>()> run;
  std::string puzzle;
  Stretches unarmed;  // from the start to a moment before it is armed
  Stretches arm;      // what arms it, as a player does it
  Steps show{};       // brings it on view (none: walk to where it lies)
  Steps leave{};      // takes it off the display (none: walk to the first scene)
  Steps showAgain{};  // (none: as `show`)
  bool keepsEarlyAnswer = true;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

template <class Run>
std::function<std::unique_ptr<RoomDriver>()> runOf() {
  return [] { return std::make_unique<Run>(); };
}

std::vector<Row> rows() {
  using namespace level2Way;
  const Stretches& l2 = level2Way::all;
  const Stretches l3 = level3Order(), l4 = level4Order();
  Stretches l1Grid = level1UntilItem27, l1Fire = level1UntilItem27;
  l1Fire.insert(l1Fire.end(), {&level1Way::candle, &level1Way::grid});
  return {
      {"level1 drawer", &level1Data, runOf<Level1Run>(), "puzzle", {&level1Way::starters}, {&level1Way::tree}},
      {"level1 toy chest", &level1Data, runOf<Level1Run>(), "puzzle1", {}, {&seeBook}},
      {"level1 star box", &level1Data, runOf<Level1Run>(), "puzzle2", {}, {&seeFrost}},
      {"level1 grid", &level1Data, runOf<Level1Run>(), "puzzle3", l1Grid, {&level1Way::candle}},
      {"level1 number lock", &level1Data, runOf<Level1Run>(), "puzzle4", l1Fire, {&level1Way::fire}},
      {"level2 toy box", &level2Data, runOf<Level2Run>(), "joy2", before(l2, envelope), {&envelope}},
      {"level2 green box", &level2Data, runOf<Level2Run>(), "joy3", before(l2, star), {&star}},
      {"level2 cards", &level2Data, runOf<Level2Run>(), "joy1", before(l2, cards), {}, {"open 8", "tap bb"}, {"close"}},
      {"level2 dial", &level2Data, runOf<Level2Run>(), "joy4", before(l2, gems), {&gems}, {"use 9 hitstobj13"}, {}, {"go zoom26"}},
      {"level3 number lock", &level3Data, runOf<Level3Run>(), "puzzleb1", {}, {&level3Way::boxes, &level3Way::stove}},
      {"level3 symbol lock", &level3Data, runOf<Level3Run>(), "puzzleb2", before(l3, level3Way::tree), {&level3Way::tree}},
      {"level3 board", &level3Data, runOf<Level3Run>(), "puzzlerswap", before(l3, level3Way::card), {&level3Way::card}},
      {"level3 mitten lock", &level3Data, runOf<Level3Run>(), "puzzleb3", before(l3, level3Way::colourBox), {&seeMittens},
       {"open 8", "press brox"}, {"close"}},
      // The reels keep their rule: their clue is seen only where they are armed, and a press on a
      // right symbol before that only halts the reel (level3RulesTest).
      {"level3 reels", &level3Data, runOf<Level3Run>(), "puzzlemov", before(l3, level3Way::tin), {}, {}, {}, {}, false},
      {"level4 colour box", &level4Data, runOf<Level4Run>(), "puzzled1", before(l4, level4Way::colourBox), {&seeWindow},
       {"open 14", "press clrbox"}, {"close"}},
      {"level4 drawing", &level4Data, runOf<Level4Run>(), "puzzleddraw", before(l4, level4Way::sheet), {&level4Way::sheet}},
  };
}

// The flag a puzzle sets as it opens what it opens.
std::string opensWith(const PuzzleEntry& p) {
  if (auto* s = p.as<LockSettings>()) return s->flag;
  if (auto* s = p.as<GridSettings>()) return s->flag;
  if (auto* s = p.as<SwapSettings>()) return s->flag;
  if (auto* s = p.as<MatchSettings>()) return s->flag;
  if (auto* s = p.as<DialSettings>()) return s->flag;
  if (auto* s = p.as<TraceSettings>()) return s->flag;
  if (auto* s = p.as<ReelSettings>()) return s->flag;
  return "";
}

// A level run up to the row's moment before arming, the puzzle's entry and its arming flag.
struct Played {
  std::unique_ptr<RoomDriver> r;
  const PuzzleEntry* puzzle = nullptr;
  std::string armedBy;

  explicit Played(const Row& row) : r(row.run()) {
    r->enterLevel();
    for (const Steps* s : row.unarmed) {
      r->run(*s);
      if (::testing::Test::HasFatalFailure()) return;
    }
    puzzle = puzzleNamed(r->data.puzzles, row.puzzle);
    if (puzzle)
      if (auto a = puzzle->answer()) armedBy = a->armedBy;
  }
  void show(const Steps& steps, const std::string& name) {
    if (steps.empty()) r->goTo(r->placeOf(name));
    else r->run(steps);
  }
};

std::vector<Row> keepingRows() {
  std::vector<Row> out;
  for (const Row& r : rows())
    if (r.keepsEarlyAnswer) out.push_back(r);
  return out;
}

class EveryPuzzle : public ::testing::TestWithParam<Row> {};
// The puzzles that keep an answer entered early: all but the reels, which keep their own rule.
class EveryPuzzleKeepingItsAnswer : public ::testing::TestWithParam<Row> {};

// Its answer entered before it is armed, and the puzzle left: nothing opens. Armed the way a
// player arms it and shown again, it opens.
TEST_P(EveryPuzzleKeepingItsAnswer, EnteredBeforeItIsArmedItOpensOnceArmed) {
  const Row& row = GetParam();
  Played p(row);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(p.puzzle) << row.puzzle;
  RoomDriver& r = *p.r;
  const std::string opens = opensWith(*p.puzzle);
  if (!p.armedBy.empty()) {
    ASSERT_FALSE(r.flag(p.armedBy)) << "armed already";
  }
  p.show(row.show, row.puzzle);
  {
    RoomDriver::Hands hands(r, r.lockPath(row.puzzle));
    p.puzzle->solve(hands);
  }
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  if (!p.armedBy.empty()) {
    r.wait(1000);
    EXPECT_FALSE(r.flag(opens)) << "opened before it was armed";
  }
  if (row.leave.empty()) r.go(r.table().firstScene);
  else r.run(row.leave);
  r.wait(1000);
  EXPECT_FALSE(r.flag(opens)) << "opened after it was left";

  for (const Steps* s : row.arm) r.run(*s);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  if (!p.armedBy.empty()) {
    ASSERT_TRUE(r.flag(p.armedBy));
  }
  EXPECT_FALSE(r.flag(opens)) << "opened off the display";
  p.show(row.showAgain.empty() ? row.show : row.showAgain, row.puzzle);
  r.wait(p.puzzle->settleMs() + 300);
  EXPECT_TRUE(r.flag(opens)) << "shown again, armed, it did not open";
}

// From the moment before it is armed, every view where its clue can be read is looked at: the
// puzzle is armed by seeing it, or the clue (a look of a piece) does not show there yet.
TEST_P(EveryPuzzle, EveryViewWhereItsClueCanBeReadArmsItOrShowsTheClueOnlyOnceArmed) {
  const Row& row = GetParam();
  const LevelData* data = &row.data();
  const nlohmann::json table = clueTable(*data);
  const nlohmann::json* clue = nullptr;
  for (const auto& c : table["clues"])
    if (c["puzzle"] == row.puzzle) clue = &c;
  if (!clue) {
    EXPECT_FALSE(puzzleNamed(data->puzzles, row.puzzle)->answer()) << "a puzzle that needs a clue has none in the table";
    return;
  }
  const std::optional<ClueLook> look = clueLook((*clue)["where"]);
  for (const std::string& view : legibleIn(*clue)) {
    SCOPED_TRACE(view);
    Played p(row);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    RoomDriver& r = *p.r;
    ASSERT_TRUE(p.armedBy.empty() || !r.flag(p.armedBy)) << "armed already";
    if (const PanelSettings* panel = r.room().panelNamed(view)) {
      bool inHand = true;
      for (int item : panel->items) inHand = inHand && r.inHand(item);
      if (!inHand) continue;  // it cannot be seen yet
      r.open(panel->items.front());
    } else {
      ASSERT_NE(std::find(r.scenes().begin(), r.scenes().end(), view), r.scenes().end()) << "no such view";
      r.go(view);
    }
    bool showing = true;
    if (look) {
      json c = r.runner->execute("clip " + look->clip);
      showing = c.value("ok", false) && c["frame"] == look->frame;
    }
    EXPECT_TRUE(r.flag(p.armedBy) || !showing) << "the clue can be read here before its puzzle is armed";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryPuzzle, ::testing::ValuesIn(rows()), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

INSTANTIATE_TEST_SUITE_P(Levels, EveryPuzzleKeepingItsAnswer, ::testing::ValuesIn(keepingRows()), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

// The table has a row for every puzzle of every level.
TEST(EveryPuzzleTable, HoldsEveryPuzzleOfEveryLevel) {
  std::set<std::string> inTable;
  for (const Row& row : rows()) inTable.insert(row.puzzle);
  for (const LevelData* d : {&level1Data(), &level2Data(), &level3Data(), &level4Data()})
    for (const auto& p : d->puzzles) EXPECT_TRUE(inTable.count(p.className)) << d->room.className << " " << p.className;
}

}  // namespace
}  // namespace sb
