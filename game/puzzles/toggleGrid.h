#pragma once
// The toggle-grid lock: a square of two-state cells; each press flips one cell. When the cells
// show the target pattern and the level's precondition holds, the grid sets its flag and opens
// a clip of the level: at the press that completes the pattern, or, for a pattern set before
// the precondition held, as soon as it holds. It stays responsive after opening.
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct GridSettings {
  std::string cellPrefix = "z";  // cells prefix1..prefixN, N = target.size()
  std::vector<int> target{};       // state (1 or 2) per cell, in cell order
  std::string precondition{};      // a level flag
  std::string flag{};              // set on opening
  std::string child{};             // a level child (dotted path) sent to `frame`
  int frame = 2;
};

// The kind, and one grid of a level.
const PuzzleKind& gridKind();
inline PuzzleEntry gridPuzzle(std::string className, GridSettings settings) {
  return puzzleOf(gridKind(), std::move(className), std::move(settings));
}

class puzzle3 : public Puzzle<GridSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;
  void moufun(PointerEvent& ev);
  void checkfuns();
  void armingChanged() override { checkfuns(); }
  int cells() const { return static_cast<int>(settings_.target.size()); }
  std::vector<int> u;  // u[1..N]: each cell's state, 1 or 2
};

}  // namespace sb
