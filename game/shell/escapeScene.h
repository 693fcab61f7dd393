#pragma once
// The escape screen's picture, alive: fireworks bursting again and again over the cabin, smoke
// rising from its chimney and snow falling over everything. Bound to the art symbol
// "shellEscapeScreen" (its children burst1.., puff1.. and snow_mc.flake1..), it moves them on
// every frame tick from the time it came on the stage, as pure functions of that time: no
// timer, no tween, nothing else of the game. It stops when the screen is left. Played plainly
// (with none of the looks laid over the game) it is its still picture.
#include <cstdint>
#include <vector>

#include "runtime/art/geometry.h"
#include "runtime/display/clip.h"

namespace sb {

class EscapeScene : public Clip {
 public:
  void construct() override;
  // The picture `ms` after the screen came on.
  void showAt(std::int64_t ms);

 private:
  struct Mover {
    std::weak_ptr<Clip> clip;
    Point home;
    double scale = 1;
  };
  std::vector<Mover> bursts_, puffs_, flakes_;
  std::int64_t start_ = 0;
};

}  // namespace sb
