#pragma once
// What every puzzle clip is: a clip bound to its art symbol whose settings come from the level
// that places it (nothing level-specific lives in puzzles/). The settings outlive the clip: they
// are the level's data, kept for the program's life.
#include "runtime/display/clip.h"

namespace sb {

template <class Settings>
class Puzzle : public Clip {
 public:
  explicit Puzzle(const Settings& rules) : settings_(rules) {}
  const Settings& rules() const { return settings_; }

 protected:
  const Settings& settings_;
};

}  // namespace sb
