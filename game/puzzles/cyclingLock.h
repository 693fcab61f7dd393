#pragma once
// Cycling-cell combination locks: a row of cells, each tap or press shows a cell's next
// symbol (wrapping), and when every cell shows its target while the level's precondition holds
// the lock opens something in the running level. A code set before the precondition holds
// stays set (the lock keeps its faces in the level's state) and opens the lock once it holds.
// The members differ only in their settings, which each level gives.
#include <string>
#include <vector>

#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"
#include "runtime/display/clip.h"

namespace sb {

struct LockSettings {
  // A: wired at once, reacts to taps, opens 100 ms before its effect.
  // B: wired after 300 ms, reacts to presses, opens 300 ms before its effect.
  // C: wired at the next turn, reacts to presses, opens 100 ms before its effect.
  enum Variant { A, B, C } variant = A;
  std::string cellPrefix{};
  int frames = 1;                  // per cell
  std::vector<int> target{};         // one frame per cell, in cell order
  std::string precondition{};        // a level flag
  bool video = false;              // videoAdFun rather than interAdFun
  std::string flag{};                // set on opening
  std::string child{};               // a level child (dotted path) that shows `frame`, if any
  int frame = 0;
  std::string operation{};           // a level operation run after the flag, if any
  std::string scene{};               // a scene shown last, if any
  // A touch on a cell's lower third shows its previous symbol (for cells drawn with a way up
  // and a way down); anywhere else its next.
  bool countsBack = false;
};

// The kind, and one lock of a level.
const PuzzleKind& lockKind();
inline PuzzleEntry lockPuzzle(std::string className, LockSettings settings) {
  return puzzleOf(lockKind(), std::move(className), std::move(settings));
}

class CyclingLock : public Puzzle<LockSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  // Opening (its effect due) or open (its effect done): the cells no longer react.
  bool opened() const { return opening_ || done_; }
  int cells() const { return static_cast<int>(settings_.target.size()); }

  // Wiring of the cells, and the cell handler (the cell's number follows the prefix).
  void wireCells();
  void cellHit(PointerEvent& ev);
  bool solved() const;  // every cell shows its target
  void armingChanged() override { tryOpen(); }

 private:
  void tryOpen();  // opens when it stands on its code and is armed
  void effect();
  void keepFaces();
  Clip& cell(int k) { return child(settings_.cellPrefix, k); }

  bool opening_ = false;
  bool done_ = false;  // the effect has run (kept by the level as `solved`)
};

}  // namespace sb
