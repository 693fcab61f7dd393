#pragma once
// What every puzzle clip is: a clip bound to its art symbol whose settings come from the level
// that places it (nothing level-specific lives in puzzles/). The settings outlive the clip: they
// are the level's data, kept for the program's life.
//
// A puzzle keeps what it has of its own (the faces its cells show, its deal, how far it came)
// in the level's state, under its class name, as it changes, so that the level's state is
// whole at every moment; a puzzle made where the level already keeps something of it (a level
// restored from a saved state) takes up from there. What a puzzle kept goes when it leaves the
// display.
#include "game/puzzles/puzzleHost.h"
#include "game/puzzles/puzzleState.h"
#include "runtime/display/clip.h"

namespace sb {

template <class Settings>
class Puzzle : public Clip {
 public:
  explicit Puzzle(const Settings& rules) : settings_(rules) {}
  const Settings& rules() const { return settings_; }

 protected:
  // What the level keeps of this puzzle: null when nothing (or when it was made outside a level).
  const PuzzleState* kept() { return keptPuzzleState(*this); }
  void keep(PuzzleState s) { keepPuzzleState(*this, std::move(s)); }
  void leaving() override { dropPuzzleState(*this); }

  const Settings& settings_;
};

}  // namespace sb
