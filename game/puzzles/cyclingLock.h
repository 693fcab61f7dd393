#pragma once
// Cycling-cell combination locks: a row of cells, each tap or press shows a cell's next
// symbol (wrapping), and when every cell shows its target the lock opens something in the
// running level. The members differ only in their settings, which each level gives.
#include <string>
#include <vector>

#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"
#include "runtime/display/clip.h"

namespace sb {

struct LockSettings {
  // A: wired at once, reacts to taps, tests its precondition only when the effect is due.
  // B: wired after 300 ms, reacts to presses, needs its precondition to accept the code.
  // C: wired at the next turn, reacts to presses, needs its precondition to accept the code.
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

  bool opened() const { return opened_; }
  int cells() const { return static_cast<int>(settings_.target.size()); }

  // Wiring of the cells, and the cell handler (the cell's number follows the prefix).
  void wireCells();
  void cellHit(PointerEvent& ev);
  bool solved() const;

 private:
  void effect();
  void keepFaces();
  Clip& cell(int k) { return child(settings_.cellPrefix, k); }

  bool opened_ = false;
};

}  // namespace sb
