#pragma once
// The spinning-reel lock: a row of reels that turn on their own, one symbol a tick. A press
// on a reel showing its right symbol, once the level's arming flag holds, holds it for good
// (it glows: locked in); any other press halts it for a moment and it shakes, 'not yet'. A
// press counts for the symbol that was on view a moment before it arrived too (graceMs, the
// time a touch takes to reach the game), so a finger that stops a reel as it leaves its
// symbol still stops it there. When every reel is held the lock opens something in the
// running level. All its settings come from the level that places it.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct ReelSettings {
  std::string cellPrefix = "z";  // reels prefix1..prefixN, N = target.size()
  int frames = 26;               // symbols per reel, one a frame
  std::vector<int> target{};       // the right frame of each reel, in reel order
  std::string precondition{};      // a level flag that arms the lock
  std::string flag{};              // set on opening
  std::string child{};             // a level child (dotted path) sent to `frame` on opening
  int frame = 0;
  bool video = false;            // videoAdFun rather than interAdFun
  int wireDelayMs = 300;         // after creation, the reels are wired and start turning
  int tickMs = 300;              // one step of every free reel
  int haltMs = 500;              // how long a wrong press holds a reel
  int graceMs = 120;             // a press counts for the symbol on view this long before it
  Glow heldGlow{Color{1, 0.84, 0.31, 1}, 1, 12, 12, 4, 3};  // a reel locked in on its symbol
};

// The kind, and one row of reels of a level.
const PuzzleKind& reelsKind();
inline PuzzleEntry reelsPuzzle(std::string className, ReelSettings settings) {
  return puzzleOf(reelsKind(), std::move(className), std::move(settings));
}

class puzzlemov : public Puzzle<ReelSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  int reels() const { return static_cast<int>(settings_.target.size()); }
  bool held(int k) const { return k >= 1 && k <= reels() && myvar[static_cast<size_t>(k)]; }

  // Wires the reels and starts the ticker; runs once, wireDelayMs after creation.
  void buttonfunc();
  // One tick: every reel not held shows its next symbol, wrapping after the last.
  void fun();
  // A press on a reel (its number follows the prefix).
  void click_fun1(PointerEvent& ev);
  // Opens the lock once every reel is held.
  void out1fun1();

  std::vector<bool> myvar;  // myvar[1..N]: reel k is held
  int str = 0;              // the reel pressed last
  int setId = 0;            // the ticker

 private:
  void keepReels();
  void lockIn(int k);
  // The symbols reel k showed over the last graceMs before `now`: the one on view, and the one
  // before it when it stepped within that time (0 when it did not).
  int shownBefore(int k, std::int64_t now) const;
  std::vector<bool> lockedIn_;          // [1..N]: reel k was stopped on its symbol while armed, for good
  std::vector<std::int64_t> steppedAt_;  // [1..N]: when reel k last stepped on
  std::vector<int> before_;             // [1..N]: the symbol it showed before that step
};

}  // namespace sb
