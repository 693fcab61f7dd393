#pragma once
// What every puzzle clip is: a clip bound to its art symbol whose settings come from the level
// that places it (nothing level-specific lives in puzzles/). The settings outlive the clip: they
// are the level's data, kept for the program's life.
//
// A puzzle keeps what it has of its own (the faces its cells show, its deal, how far it came,
// whether it has opened what it opens) in the level's state, under its class name, as it
// changes, and a puzzle made where the level already keeps something of it takes up from
// there. So nothing the player entered is lost when the puzzle's view or panel is left: a
// board is dealt once per level, and a lock set before its clue was seen still shows that code
// when it is shown again.
//
// A puzzle that stands on its solution while the level's arming flag does not hold yet waits:
// it opens once the flag holds, at once where it is on view (the level tells every puzzle on
// view when its flags rise, armingChanged), else the next time it is shown.
#include <string>

#include "game/puzzles/puzzleHost.h"
#include "game/puzzles/puzzleState.h"
#include "runtime/display/clip.h"

namespace sb {

// The part every puzzle shares whatever its settings: the level reaches it through this.
class PuzzleClip : public Clip {
 public:
  // The level's flags may have risen: a puzzle that stands on its solution and is now armed
  // opens.
  virtual void armingChanged() {}

 protected:
  // Whether the level's flag holds; an empty flag always does, and outside a level none does.
  bool armed(const std::string& flag);
  // 'Not yet': the part (or the puzzle itself) answers a touch it cannot take yet.
  void notYet(Clip& part);
  // How a touch feels (PuzzleLevel): a part changed under it; the puzzle is solved.
  void cellTurned(Clip& part);
  void solvedNow();
};

template <class Settings>
class Puzzle : public PuzzleClip {
 public:
  explicit Puzzle(const Settings& rules) : settings_(rules) {}
  const Settings& rules() const { return settings_; }

 protected:
  // What the level keeps of this puzzle: null when nothing (or when it was made outside a level).
  const PuzzleState* kept() { return keptPuzzleState(*this); }
  void keep(PuzzleState s) { keepPuzzleState(*this, std::move(s)); }

  const Settings& settings_;
};

}  // namespace sb
