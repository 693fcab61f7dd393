#pragma once
// The spinning reels and the tile-swap board on a stand-in shell and level (puzzleFixture.h),
// with the settings the game gives them and small art of their own: six reels of 26 symbols,
// a board of sixteen tiles of sixteen pieces and its swap button, and a level holding the box
// the reels open.
#include <sstream>

#include "game/puzzles/spinningReels.h"
#include "game/puzzles/tileSwap.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb::testing {

inline const ReelSettings& reelFixture() {
  static const ReelSettings reels{.cellPrefix = "z", .frames = 26, .target = {10, 15, 19, 5, 16, 8}, .precondition = "ph12",
                              .flag = "opendrag", .child = "panel4_mc.dragbox", .frame = 3};
  return reels;
}

inline const SwapSettings& swapFixture() {
  static const SwapSettings board{.solution = {5, 7, 6, 4, 3, 2, 1, 8, 9, 10, 12, 11, 13, 14, 16, 15},
                              .precondition = "ph6", .flag = "openswap", .operation = "freefun1", .scene = "s21"};
  return board;
}

inline std::string reelSwapArt() {
  std::ostringstream a;
  auto frames = [&](const std::string& name, int n) {
    a << '"' << name << R"(":{"frames":)" << n << R"(,"stops":"all","shapes":[)" << square(60) << "]},";
  };
  a << R"({"symbols":{"fakeShell":{},)";
  frames("reel", 26);
  a << R"("puzzlemov":{"children":[)";
  for (int k = 1; k <= 6; ++k) a << (k > 1 ? "," : "") << R"({"name":"z)" << k << R"(","symbol":"reel","x":)" << 80 * k << R"(,"y":100})";
  a << "]},";
  frames("tile", 16);
  a << R"("puzzlerswap":{"children":[)";
  for (int k = 1; k <= 16; ++k)
    a << R"({"name":"s)" << k << R"(","symbol":"tile","x":)" << 70 * ((k - 1) % 4) << R"(,"y":)" << 200 + 70 * ((k - 1) / 4) << "},";
  a << R"({"name":"r","symbol":"tile","x":400,"y":300}]},)";
  frames("box", 3);
  a << R"("panel":{"children":[{"name":"dragbox","symbol":"box"}]},
          "fakeLevel":{"children":[{"name":"panel4_mc","symbol":"panel","x":900}]}}})";
  return a.str();
}

struct ReelSwapRun : PuzzleStage {

  explicit ReelSwapRun(std::uint64_t seed = 1) : PuzzleStage(reelSwapArt()) {
    registerPuzzle(registry, reelsKind(), "puzzlemov", reelFixture());
    registerPuzzle(registry, swapKind(), "puzzlerswap", swapFixture());
    startLevel(seed);
  }
  template <class T>
  T& place(const std::string& symbol) {
    auto p = stage->create(symbol, symbol, inLevel);
    level->addChild(p);
    return dynamic_cast<T&>(*p);
  }
  void remove(Clip& c) { level->removeChild(c); }
  void press(Clip& c) {
    Rect b = c.bounds();
    Point p{b.x + b.w / 2, b.y + b.h / 2};
    stage->pointerDown(p);
    stage->pointerUp(p);
  }
  int adverts(const std::string& kind) const {
    int n = 0;
    for (const auto& a : shell->adverts) n += a == kind;
    return n;
  }
};

}  // namespace sb::testing
