// The memory match played by pointer: the deal, turning cards, the delay after a wrong pair,
// pairs that stay up, and the board handed to the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "game/nature/randomNumber.h"
#include "game/puzzles/memoryMatch.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb {
namespace {

using testing::FakeLevel;
using testing::FakeShell;
using testing::StageFixture;

// A level that also keeps the numbers a board writes into it.
class NumberLevel : public FakeLevel {
 public:
  std::map<std::string, std::int32_t> numbers;
  void setLevelNumber(const std::string& n, std::int32_t v) override { numbers[n] = v; }
};

const MatchSettings& matchRules() {
  static const MatchSettings rules{.cardPrefix = "s", .cards = 16, .firstFace = 2, .lastFace = 9, .dealDelayMs = 300,
                               .mismatchMs = 500, .solvedDelayMs = 900, .numberPrefix = "i", .video = false,
                               .flag = "open1", .child = "panel8.obj8", .frame = 3};
  return rules;
}

// Sixteen cards of nine frames in four rows, and a level holding the clip the board opens.
std::string matchArt() {
  std::ostringstream a;
  a << R"({"symbols":{"fakeShell":{},)";
  a << R"("card":{"frames":9,"stops":"all","shapes":[)" << testing::square(60) << "]},";
  a << R"("threeFrames":{"frames":3,"stops":"all","shapes":[)" << testing::square(10) << "]},";
  a << R"("panel":{"children":[{"name":"obj8","symbol":"threeFrames"}]},)";
  a << R"("joy1":{"children":[)";
  for (int k = 1; k <= 16; ++k)
    a << (k > 1 ? "," : "") << R"({"name":"s)" << k << R"(","symbol":"card","x":)" << 80 * ((k - 1) % 4) << R"(,"y":)"
      << 80 * ((k - 1) / 4) << "}";
  a << "]},";
  a << R"("numberLevel":{"children":[{"name":"panel8","symbol":"panel","x":900}]}}})";
  return a.str();
}

struct MatchRun : StageFixture {
  FakeShell* shell = nullptr;
  NumberLevel* level = nullptr;
  MemoryMatch* board = nullptr;
  std::shared_ptr<LevelContext> inLevel = std::make_shared<LevelContext>();

  explicit MatchRun(std::uint64_t seed = 7) : StageFixture(matchArt()) {
    registerPuzzle(registry, matchKind(), "joy1", matchRules());
    registry.add<FakeShell>("fakeShell");
    registry.add<NumberLevel>("numberLevel");
    stage = std::make_unique<Stage>(art, registry);
    stage->strict = true;
    stage->random.reseed(seed);
    shell = &dynamic_cast<FakeShell&>(stage->createRoot("fakeShell"));
    auto made = stage->create("numberLevel", "level");
    level = dynamic_cast<NumberLevel*>(made.get());
    shell->level = made;
    shell->addChild(made);
    inLevel->host = shell;
    inLevel->level = made;
    auto clip = stage->create("joy1", "joy1", inLevel);
    level->addChild(clip);
    board = dynamic_cast<MemoryMatch*>(clip.get());
  }
  // The board taken off and made again, as its panel's item shows it again.
  void showAgain() {
    level->removeChild(*board);
    auto clip = stage->create("joy1", "joy1", inLevel);
    level->addChild(clip);
    board = dynamic_cast<MemoryMatch*>(clip.get());
  }
  Clip& card(int k) { return board->child("s", k); }
  int frame(int k) { return card(k).currentFrame(); }
  void press(int k) {
    Rect b = card(k).bounds();
    Point p{b.x + b.w / 2, b.y + b.h / 2};
    stage->pointerDown(p);
    stage->pointerUp(p);
  }
  // The two cards of each face, as the deal put them.
  std::map<int, std::vector<int>> pairs() {
    std::map<int, std::vector<int>> out;
    for (int k = 1; k <= 16; ++k) out[board->prob(k)].push_back(k);
    return out;
  }
  std::vector<int> allFrames() {
    std::vector<int> f;
    for (int k = 1; k <= 16; ++k) f.push_back(frame(k));
    return f;
  }
  // Two cards of different faces.
  std::pair<int, int> wrongPair() {
    for (int k = 2; k <= 16; ++k)
      if (board->prob(k) != board->prob(1)) return {1, k};
    return {1, 2};
  }
};

TEST(MemoryMatch, DealsTwoCardsOfEachFaceFromTwoDrawsAndShowsThemFaceDown) {
  MatchRun run(42);
  // Before the deal nothing answers.
  run.press(1);
  EXPECT_EQ(run.frame(1), 1);
  EXPECT_FALSE(run.board->dealt());
  run.stage->advance(299);
  EXPECT_FALSE(run.board->dealt());
  run.stage->advance(1);
  ASSERT_TRUE(run.board->dealt());
  EXPECT_EQ(run.allFrames(), std::vector<int>(16, 1));

  // The same draws from the same seed: faces first, then cards; the first eight cards of the
  // card order take the faces in order, and so do the last eight.
  Random same(42);
  std::vector<int> faces = randomNumber::generateRandom(2, 9, same);
  std::vector<int> cards = randomNumber::generateRandom(1, 16, same);
  EXPECT_EQ(run.board->genarr, faces);
  EXPECT_EQ(run.board->genarr1, cards);
  for (size_t k = 0; k < 16; ++k) EXPECT_EQ(run.board->prob(cards[k]), faces[k % 8]) << "card " << cards[k];
  for (const auto& [face, two] : run.pairs()) {
    EXPECT_TRUE(face >= 2 && face <= 9);
    EXPECT_EQ(two.size(), 2u) << face;
  }
}

TEST(MemoryMatch, APairStaysUpAndNeitherCardAnswersAgain) {
  MatchRun run;
  run.stage->advance(300);
  const std::vector<int> two = run.pairs().begin()->second;
  const int a = two[0], b = two[1];
  run.press(a);
  EXPECT_EQ(run.frame(a), run.board->prob(a));
  EXPECT_TRUE(run.board->countt);
  EXPECT_EQ(run.board->st, a);
  run.press(a);  // the waiting card does not answer
  EXPECT_TRUE(run.board->countt);
  run.press(b);
  EXPECT_FALSE(run.board->countt);
  run.stage->advance(2000);
  EXPECT_EQ(run.frame(a), run.board->prob(a));
  EXPECT_EQ(run.frame(b), run.board->prob(b));
  run.press(a);
  run.press(b);
  EXPECT_FALSE(run.board->countt);  // neither became a waiting card again
  EXPECT_TRUE(run.shell->adverts.empty());
}

TEST(MemoryMatch, AWrongPairShowsForHalfASecondThenTheWholeBoardTurnsDown) {
  MatchRun run;
  run.stage->advance(300);
  std::vector<std::vector<int>> list;
  for (const auto& [face, two] : run.pairs()) list.push_back(two);
  const std::vector<int> found = list[0];
  run.press(found[0]);
  run.press(found[1]);
  const int x = list[1][0], y = list[2][0];  // two cards of other faces
  run.press(x);
  run.press(y);
  EXPECT_EQ(run.frame(x), run.board->prob(x));
  run.stage->advance(499);
  EXPECT_EQ(run.frame(y), run.board->prob(y));
  EXPECT_EQ(run.frame(found[0]), run.board->prob(found[0]));
  run.stage->advance(1);
  EXPECT_EQ(run.allFrames(), std::vector<int>(16, 1));  // the pair found before goes down too
  EXPECT_EQ(run.board->prob(found[0]), run.board->prob(found[1]));  // the faces stay where they were
  // Every card answers again, the found pair's too.
  run.press(found[0]);
  EXPECT_EQ(run.frame(found[0]), run.board->prob(found[0]));
}

TEST(MemoryMatch, ACardTurnedDuringTheResetDelayStaysTheWaitingCard) {
  MatchRun run;
  run.stage->advance(300);
  auto [x, y] = run.wrongPair();
  run.press(x);
  run.press(y);
  // Within the 500 ms every card answers at once, the two face-up ones included.
  run.stage->advance(200);
  const std::vector<int> mates = run.pairs()[run.board->prob(x)];
  const int partner = mates[0] == x ? mates[1] : mates[0];
  run.press(x);
  EXPECT_TRUE(run.board->countt);
  EXPECT_EQ(run.board->st, x);
  run.stage->advance(300);
  EXPECT_EQ(run.frame(x), 1);  // turned down with the rest, still waiting
  run.press(partner);
  EXPECT_EQ(run.frame(x), run.board->prob(x));
  EXPECT_EQ(run.frame(partner), run.board->prob(x));
  run.stage->advance(1000);
  EXPECT_EQ(run.frame(x), run.board->prob(x));
}

// A whole pair turned up during the delay goes down with the rest and answers again: were its
// cards left still, face down, the board could never be finished.
TEST(MemoryMatch, APairTurnedDuringTheResetDelayAnswersAgainOnceTheBoardIsDown) {
  MatchRun run;
  run.stage->advance(300);
  auto [x, y] = run.wrongPair();
  run.press(x);
  run.press(y);
  run.stage->advance(200);
  const std::vector<int> mates = run.pairs()[run.board->prob(y)];
  run.press(mates[0]);
  run.press(mates[1]);
  EXPECT_FALSE(run.board->countt);
  run.stage->advance(300);
  EXPECT_EQ(run.allFrames(), std::vector<int>(16, 1));
  // Each answers again, and the board can be finished.
  run.press(mates[0]);
  EXPECT_EQ(run.frame(mates[0]), run.board->prob(mates[0]));
  run.press(mates[1]);
  auto pairs = run.pairs();
  for (const auto& [face, two] : pairs) {
    if (face == run.board->prob(mates[0])) continue;
    run.press(two[0]);
    run.press(two[1]);
  }
  EXPECT_EQ(run.level->numbers.size(), 16u);
}

// Solves the board pair by pair, the last pair's second card left for the caller.
int solveAllButOne(MatchRun& run) {
  auto pairs = run.pairs();
  int last = 0;
  for (auto it = pairs.begin(); it != pairs.end(); ++it) {
    run.press(it->second[0]);
    if (std::next(it) == pairs.end()) {
      last = it->second[1];
      break;
    }
    run.press(it->second[1]);
  }
  return last;
}

TEST(MemoryMatch, TheFullBoardGoesToTheLevelAndAfter900msTheLevelTakesOver) {
  MatchRun run;
  run.stage->advance(300);
  int last = solveAllButOne(run);
  EXPECT_TRUE(run.level->numbers.empty());
  run.press(last);
  ASSERT_EQ(run.level->numbers.size(), 16u);
  std::map<int, int> seen;
  for (int k = 1; k <= 16; ++k) {
    int v = run.level->numbers[std::string("i").append(std::to_string(k))];
    EXPECT_EQ(v, run.board->prob(k)) << k;
    ++seen[v];
  }
  for (const auto& [face, count] : seen) EXPECT_EQ(count, 2) << face;
  EXPECT_EQ(run.shell->adverts, std::vector<std::string>{"inter"});
  run.stage->advance(899);
  EXPECT_FALSE(run.level->levelFlag("open1"));
  run.stage->advance(1);
  EXPECT_TRUE(run.level->levelFlag("open1"));
  EXPECT_EQ(run.level->child("panel8").child("obj8").currentFrame(), 3);
}

// Turning the last two face-down cards while a wrong pair is still up fills the board at once.
TEST(MemoryMatch, AFullBoardDuringTheResetDelayCountsAsSolved) {
  MatchRun run;
  run.stage->advance(300);
  auto pairs = run.pairs();
  std::vector<std::vector<int>> list;
  for (const auto& [face, two] : pairs) list.push_back(two);
  // Six pairs found, then one card of each of the last two faces: a wrong pair.
  for (size_t p = 0; p < 6; ++p) {
    run.press(list[p][0]);
    run.press(list[p][1]);
  }
  run.press(list[6][0]);
  run.press(list[7][0]);
  EXPECT_TRUE(run.level->numbers.empty());
  run.press(list[6][1]);
  run.press(list[7][1]);
  EXPECT_EQ(run.level->numbers.size(), 16u);
  EXPECT_EQ(run.shell->adverts.size(), 1u);
  run.stage->advance(500);  // the reset still comes: the board writes what it showed
  EXPECT_EQ(run.frame(list[0][0]), 1);
  run.stage->advance(400);
  EXPECT_TRUE(run.level->levelFlag("open1"));
}

// Taken away before its hand-over, the board opens nothing then; the level keeps it full, so
// shown again it hands over.
TEST(MemoryMatch, ABoardTakenAwayBeforeTheHandOverOpensNothingThenAndHandsOverWhenShownAgain) {
  MatchRun run;
  run.stage->advance(300);
  run.press(solveAllButOne(run));
  EXPECT_EQ(run.shell->adverts.size(), 1u);
  run.level->removeChild(*run.board);
  run.stage->advance(2000);
  EXPECT_FALSE(run.level->levelFlag("open1"));
  EXPECT_EQ(run.level->child("panel8").child("obj8").currentFrame(), 1);
  run.showAgain();
  EXPECT_TRUE(run.board->full());
  run.stage->advance(900);
  EXPECT_TRUE(run.level->levelFlag("open1"));
  EXPECT_EQ(run.level->child("panel8").child("obj8").currentFrame(), 3);
}

// A board is dealt once per level: shown again it lies as it was dealt, the pairs found still up
// and no longer answering, the rest face down.
TEST(MemoryMatch, ABoardShownAgainKeepsItsDealAndThePairsFound) {
  MatchRun run(3);
  run.stage->advance(300);
  std::vector<int> dealt;
  for (int k = 1; k <= 16; ++k) dealt.push_back(run.board->prob(k));
  const std::vector<int> pair = run.pairs().begin()->second;
  run.press(pair[0]);
  run.press(pair[1]);
  run.showAgain();
  EXPECT_TRUE(run.board->dealt()) << "at once: no second deal";
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(run.board->prob(k), dealt[static_cast<size_t>(k) - 1]) << k;
    const bool found = k == pair[0] || k == pair[1];
    EXPECT_EQ(run.frame(k), found ? dealt[static_cast<size_t>(k) - 1] : 1) << k;
  }
  run.press(pair[0]);
  EXPECT_FALSE(run.board->countt) << "a card of a pair found takes no touch";
}

}  // namespace
}  // namespace sb
