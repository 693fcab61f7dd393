#pragma once
// What every puzzle clip is: a clip bound to its art symbol whose settings come from the level
// that places it (nothing level-specific lives in puzzles/). The settings outlive the clip: they
// are the level's data, kept for the program's life.
#include "platform/display/clip.h"

namespace sb {

template <class Spec>
class Puzzle : public Clip {
 public:
  explicit Puzzle(const Spec& rules) : spec_(rules) {}
  const Spec& rules() const { return spec_; }

 protected:
  const Spec& spec_;
};

}  // namespace sb
