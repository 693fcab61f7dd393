#pragma once
// The spinning-reel lock: a row of reels that turn on their own, one symbol a tick. A press
// on a reel showing its right symbol, once the level's arming flag holds, holds it for good;
// any other press halts it for a moment. When every reel is held the lock opens something in
// the running level. All its settings come from the level that places it.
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
  std::vector<bool> lockedIn_;  // [1..N]: reel k was stopped on its symbol while armed, for good
};

}  // namespace sb
