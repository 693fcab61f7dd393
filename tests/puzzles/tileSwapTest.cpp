// The tile-swap board: the deal, choosing and swapping, the arming flag and the completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/nature/randomNumber.h"
#include "tests/puzzles/reelSwapFixture.h"

namespace sb {
namespace {

using testing::ReelSwapRun;
using testing::swapFixture;

struct Board {
  ReelSwapRun run;
  puzzlerswap& board;
  // run is declared before board because board refers to a clip that run creates. The zero-length
  // advance lets the deal happen; until then the tiles still show frame 1.
  explicit Board(std::uint64_t seed = 1) : run(seed), board(run.place<puzzlerswap>("puzzlerswap")) { run.stage->advance(0); }
  Clip& tile(int k) {
    std::string name = "s";
    return board.child(name.append(std::to_string(k)));
  }
  int frame(int k) { return tile(k).currentFrame(); }
  std::vector<int> frames() {
    std::vector<int> f;
    for (int k = 1; k <= 16; ++k) f.push_back(frame(k));
    return f;
  }
  std::vector<int> glowing() {
    std::vector<int> g;
    for (int k = 1; k <= 16; ++k)
      if (tile(k).glow()) g.push_back(k);
    return g;
  }
  void press(int k) { run.press(tile(k)); }
  void swapButton() { run.press(board.child("r")); }
  // Two tiles that do not show their pieces of the solution.
  std::pair<int, int> wrongPair() {
    // Each piece is on the board once, so a wrong tile a has exactly one b holding its piece, and
    // swapping the two puts a right. If tile 1 shows 9 and tile 6 shows 5, the piece solution[0]
    // asks for, the result is {1, 6}. A solved board gives {0, 0}.
    const auto& want = swapFixture().solution;
    for (int a = 1; a <= 16; ++a)
      if (frame(a) != want[static_cast<size_t>(a) - 1])
        for (int b = 1; b <= 16; ++b)
          if (b != a && frame(b) == want[static_cast<size_t>(a) - 1]) return {a, b};
    return {0, 0};
  }
  // Swaps pieces into place until `left` pairs remain to be done.
  void solveUntil(int left) {
    // Every swap puts at least one tile right, so sixteen tiles need at most fifteen swaps and the
    // guard of 20 is enough. No time is advanced here, so a completion started by the last swap is
    // still pending on return.
    for (int guard = 0; guard < 20; ++guard) {
      int wrong = 0;
      for (int k = 1; k <= 16; ++k) wrong += frame(k) != swapFixture().solution[static_cast<size_t>(k) - 1];
      // A single tile can't be wrong when each piece occurs once, so two is the last count before
      // zero. With left = 1 the loop stops there, one swap short of solved.
      if (wrong == 0 || (left > 0 && wrong <= 2 * left && wrong == 2)) return;
      auto [a, b] = wrongPair();
      press(a);
      press(b);
      swapButton();
    }
  }
};

TEST(TileSwap, TheDealShowsEveryPieceOnceInTheOrderTheDrawGives) {
  ReelSwapRun run(42);
  auto& board = run.place<puzzlerswap>("puzzlerswap");
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(board.child("s", k).currentFrame(), 1) << "dealt at the next turn";
  run.stage->advance(0);
  // The same seed repeats the deal only while nothing else draws from the stage's generator before
  // it.
  Random same(42);
  EXPECT_EQ(board.genarr, randomNumber::generateRandom(1, 16, same));
  std::vector<int> sorted = board.genarr;
  std::sort(sorted.begin(), sorted.end());
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(sorted[static_cast<size_t>(k) - 1], k);
    EXPECT_EQ(board.child("s", k).currentFrame(), board.genarr[static_cast<size_t>(k) - 1]);
  }
}

// The draw takes the entry nearest r x (count - 1): from 1..16 the ends come first half as often
// as the pieces between them (1/30 against 1/15).
TEST(TileSwap, TheFirstPieceOfADealFollowsTheNearestIndexRule) {
  Random random(3);
  std::map<int, int> first;
  const int deals = 60000;
  for (int i = 0; i < deals; ++i) ++first[randomNumber::generateRandom(1, 16, random).front()];
  for (int piece = 1; piece <= 16; ++piece) {
    // r x 15 rounds to index 0 only below 0.5, but to index 1 from 0.5 to 1.5, twice the width. An
    // even draw would give 1/16, which misses the ends by 0.029, well beyond the 0.006 allowed,
    // but the middle by only 0.004, so the end pieces tell the two rules apart.
    double expected = piece == 1 || piece == 16 ? 1.0 / 30 : 1.0 / 15;
    EXPECT_NEAR(first[piece] / double(deals), expected, 0.006) << piece;
  }
}

TEST(TileSwap, TwoTilesThenTheButtonExchangeTheirPiecesAndLoseTheirHighlight) {
  Board b;
  std::vector<int> before = b.frames();
  b.press(3);
  EXPECT_EQ(b.glowing(), std::vector<int>{3});
  const Glow& g = *b.tile(3).glow();
  EXPECT_EQ(g.blurX, 7);
  EXPECT_EQ(g.strength, 7);
  EXPECT_EQ(g.quality, 7);
  b.press(9);
  EXPECT_EQ(b.glowing(), (std::vector<int>{3, 9}));
  b.swapButton();
  std::vector<int> after = before;
  std::swap(after[2], after[8]);
  EXPECT_EQ(b.frames(), after);
  EXPECT_TRUE(b.glowing().empty());
  b.swapButton();  // again: the same frames are written, nothing changes
  EXPECT_EQ(b.frames(), after);
}

TEST(TileSwap, ChoicesThatMakeNoPairChangeNothing) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    std::vector<int> glowingBeforeSwap;
  };
  // In the last case the third press drops 5 and 6 and leaves 7 as the only choice, so the button
  // finds no pair.
  for (const Case& c : {Case{"the button alone", {}, {}}, Case{"one tile", {5}, {5}}, Case{"a tile twice", {5, 5}, {}},
                        Case{"a third tile starts a new pair", {5, 6, 7}, {7}}}) {
    Board b;
    std::vector<int> before = b.frames();
    for (int t : c.presses) b.press(t);
    EXPECT_EQ(b.glowing(), c.glowingBeforeSwap) << c.what;
    b.swapButton();
    EXPECT_EQ(b.frames(), before) << c.what;
    EXPECT_FALSE(b.board.count) << c.what;
  }
}

TEST(TileSwap, ASolvedBoardWaitsForItsArmingFlagAndTheNextPressCompletesIt) {
  Board b;
  b.solveUntil(0);
  ASSERT_TRUE(b.board.solved());
  b.run.stage->advance(1000);
  EXPECT_TRUE(b.run.level->calls.empty()) << "not armed";
  // Written straight into the map, so the arming itself adds no entry to calls.
  b.run.level->flags["ph6"] = true;
  b.press(1);  // any press checks again
  b.run.stage->advance(299);
  EXPECT_TRUE(b.run.level->calls.empty());
  b.run.stage->advance(1);
  EXPECT_EQ(b.run.level->calls, (std::vector<std::string>{"flag:openswap", "op:freefun1", "scene:s21"}));
  EXPECT_EQ(b.run.shell->adverts, std::vector<std::string>{"video"});
  // The tiles no longer take presses.
  std::vector<int> glowing = b.glowing();
  b.press(2);
  EXPECT_EQ(b.glowing(), glowing);
}

TEST(TileSwap, TheSwapThatSolvesItCompletesItAndTheTilesStayLiveMeanwhile) {
  Board b;
  b.run.level->flags["ph6"] = true;
  b.solveUntil(1);
  auto [x, y] = b.wrongPair();
  ASSERT_NE(x, 0);
  b.press(x);
  b.press(y);
  b.swapButton();
  EXPECT_TRUE(b.board.solved());
  // The button is off now, the tiles are not: a press on one in the 300 ms checks again and
  // brings a second completion.
  b.run.stage->advance(100);
  b.press(4);
  b.run.stage->advance(200);
  EXPECT_EQ(b.run.level->calls, (std::vector<std::string>{"flag:openswap", "op:freefun1", "scene:s21"}));
  b.run.stage->advance(100);
  // Two completions of three calls each: the press at 100 ms started its own 300 ms wait, which
  // ends at 400 ms although the first completion has already run.
  EXPECT_EQ(b.run.level->calls.size(), 6u);
  EXPECT_EQ(b.run.adverts("video"), 2);
}

// A board is dealt once per level: shown again it shows the pieces as the player left them; one
// sorted before it was armed opens as it is shown once armed, or at once when armed on view.
TEST(TileSwap, ABoardShownAgainKeepsItsPiecesAndOneSortedBeforeItWasArmedOpensOnceArmed) {
  Board b(5);
  auto [x, y] = b.wrongPair();
  b.press(x);
  b.press(y);
  b.swapButton();
  const std::vector<int> left = b.frames(), deal = b.board.genarr;
  b.run.remove(b.board);  // gone: only what the level keeps of it is left
  auto& again = b.run.place<puzzlerswap>("puzzlerswap");
  b.run.stage->advance(0);
  EXPECT_EQ(again.genarr, deal) << "dealt once";
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(again.child("s", k).currentFrame(), left[static_cast<size_t>(k) - 1]) << k;

  for (bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain ? "shown again" : "on view");
    Board c;
    c.solveUntil(0);
    c.run.stage->advance(1000);
    EXPECT_TRUE(c.run.level->calls.empty());
    if (shownAgain) {
      c.run.remove(c.board);
      c.run.level->flags["ph6"] = true;
      c.run.place<puzzlerswap>("puzzlerswap");
      c.run.stage->advance(0);
    } else {
      c.run.level->arm("ph6");
    }
    c.run.stage->advance(300);
    EXPECT_EQ(c.run.level->calls, (std::vector<std::string>{"flag:openswap", "op:freefun1", "scene:s21"}));
  }
}

TEST(TileSwap, LeavingTheBoardBeforeTheCompletionDropsIt) {
  Board b;
  b.run.level->flags["ph6"] = true;
  b.solveUntil(0);
  ASSERT_TRUE(b.board.solved());
  // The extra reference keeps the board alive after its removal, so it is leaving the display that
  // drops the completion, not destruction.
  auto keep = b.board.shared_from_this();
  b.run.remove(b.board);
  b.run.stage->advance(1000);
  EXPECT_TRUE(b.run.level->calls.empty());
  EXPECT_TRUE(b.run.shell->adverts.empty());
}

}  // namespace
}  // namespace sb
