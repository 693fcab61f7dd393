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
  size_t clued = 0;
  for (const auto& p : d.puzzles) {
    if (const auto* l = p.as<LockSettings>()) {
      ASSERT_TRUE(byPuzzle.count(p.className)) << p.className;
      EXPECT_EQ(byPuzzle[p.className]["solution"].get<std::vector<int>>(), l->target) << p.className;
      EXPECT_EQ(byPuzzle[p.className]["armedBy"], l->precondition) << p.className;
      for (int f : l->target) EXPECT_TRUE(f >= 1 && f <= l->frames) << p.className;
      ++clued;
    } else if (const auto* dial = p.as<DialSettings>()) {
      ASSERT_TRUE(byPuzzle.count(p.className));
      EXPECT_EQ(byPuzzle[p.className]["solution"].get<std::vector<int>>(), zoneOrder(*dial));
      EXPECT_EQ(byPuzzle[p.className]["armedBy"], dial->gate);
      ++clued;
    } else if (p.as<MatchSettings>()) {
      // The memory match shows its own cards: it needs none, and the table says so.
      EXPECT_FALSE(byPuzzle.count(p.className));
      EXPECT_TRUE(all["choices"]["noClue"].contains(p.className));
    }
  }
  EXPECT_EQ(byPuzzle.size(), clued);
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
  for (const auto& p : d.puzzles) {
    if (const auto* l = p.as<LockSettings>()) {
      EXPECT_EQ(l->variant, LockSettings::C) << p.className;
    }
  }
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
