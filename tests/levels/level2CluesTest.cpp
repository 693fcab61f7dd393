// The art's table of clues for level 2 against the code: every puzzle that needs a clue has one,
// showing what the code wants, in the place that arms the puzzle; every puzzle lies where the
// table says; and item 11's card, in the art itself, shows the toy box's numbers in order.
#include "tests/levels/level2Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

nlohmann::json clues() { return readJson(sourcePath("assets/level2.clues.json")); }

std::vector<int> zoneOrder(const DialSettings& d) {
  std::vector<int> out;
  for (const auto& step : d.order) out.insert(out.end(), step.begin(), step.end());
  return out;
}

TEST(Level2Clues, EveryPuzzleThatNeedsAClueHasOneShowingWhatTheCodeWants) {
  const nlohmann::json all = clues();
  std::map<std::string, nlohmann::json> byPuzzle;
  for (const auto& c : all["clues"]) {
    std::string p = c["puzzle"];
    EXPECT_FALSE(byPuzzle.count(p)) << p << " has two clues";
    byPuzzle[p] = c;
  }
  const LevelData& d = level2Data();
  for (const auto& l : d.locks) {
    ASSERT_TRUE(byPuzzle.count(l.className)) << l.className;
    EXPECT_EQ(byPuzzle[l.className]["solution"].get<std::vector<int>>(), l.settings.target) << l.className;
    EXPECT_EQ(byPuzzle[l.className]["armedBy"], l.settings.precondition) << l.className;
    for (int f : l.settings.target) EXPECT_TRUE(f >= 1 && f <= l.settings.frames) << l.className;
  }
  for (const auto& dial : d.dials) {
    ASSERT_TRUE(byPuzzle.count(dial.className));
    EXPECT_EQ(byPuzzle[dial.className]["solution"].get<std::vector<int>>(), zoneOrder(dial.settings));
    EXPECT_EQ(byPuzzle[dial.className]["armedBy"], dial.settings.gate);
  }
  // The memory match shows its own cards: it needs none, and the table says so.
  for (const auto& m : d.matches) {
    EXPECT_FALSE(byPuzzle.count(m.className));
    EXPECT_TRUE(all["choices"]["noClue"].contains(m.className));
  }
  EXPECT_EQ(byPuzzle.size(), d.locks.size() + d.dials.size());
}

// A clue is seen only where its puzzle is armed: item 11's card only while item 11 is in hand;
// the folded star's tiles on the look that sets gap7; the gems' order as their panel sets gap39.
TEST(Level2Clues, EachClueIsSeenOnlyWhereItsPuzzleIsArmed) {
  const nlohmann::json all = clues();
  const LevelData& d = level2Data();
  auto panelNamed = [&](const std::string& n) -> const PanelSettings* {
    for (const auto& p : d.room.panels)
      if (p.name == n) return &p;
    return nullptr;
  };
  for (const auto& c : all["clues"]) {
    const PanelSettings* p = panelNamed(c["shownIn"]);
    ASSERT_TRUE(p) << c.dump();
    const std::string armedBy = c["armedBy"];
    if (c["puzzle"] == "joy2") {
      EXPECT_EQ(p->items, std::vector<int>{11});
      EXPECT_EQ(armedBy, d.room.takenPrefix + "11");  // the card's panel opens only with the card in hand
    } else if (c["puzzle"] == "joy3") {
      bool sets = false;
      for (const auto& prop : d.props)
        if (prop.symbol == "obj15")
          for (const auto& n : prop.settings.names())
            if (n.frame == 2 && std::find(n.flags.begin(), n.flags.end(), armedBy) != n.flags.end()) sets = true;
      EXPECT_TRUE(sets) << "the unfolded star sets " << armedBy;
    } else {
      EXPECT_EQ(p->openFlag, armedBy);
    }
  }
  // Variant C locks and a gated dial test their flag with the code itself: a clue seen early
  // cannot leave them open to nothing.
  for (const auto& l : d.locks) EXPECT_EQ(l.settings.variant, LockSettings::C) << l.className;
}

TEST(Level2Clues, TheCardShowsTheToyBoxNumbersLeftToRight) {
  nlohmann::json art = readJson(sourcePath("assets/level2.art.json"));
  const nlohmann::json& card = art["symbols"]["l2_panel11"]["shapes"];
  std::vector<std::pair<double, int>> numbers;
  for (const auto& s : card)
    if (s["kind"] == "text") numbers.emplace_back(s["x"].get<double>(), std::stoi(s["text"].get<std::string>()));
  std::sort(numbers.begin(), numbers.end());
  std::vector<int> shown;
  for (const auto& [x, n] : numbers) shown.push_back(n);
  EXPECT_EQ(shown, level2Lock("joy2").target);  // a wheel on frame n shows n
}

TEST(Level2Clues, EachPuzzleLiesWhereTheTableSays) {
  nlohmann::json c = clues();
  Level2Run r;
  r.enterLevel();
  r.room().setFlag("use13");  // the clock's hand fitted: the dial is on its face
  for (const auto& clue : c["clues"]) {
    std::string puzzle = clue["puzzle"];
    std::string scene = clue["lockIn"];
    EXPECT_EQ(r.lockScene(puzzle), scene) << puzzle;
    r.go(scene);
    EXPECT_EQ(r.cmd("find " + puzzle)["paths"].size(), 1u) << puzzle << " in " << scene;
  }
}

}  // namespace
}  // namespace sb
