#pragma once
// A cross-fade between two pictures of the stage: the picture on the target when the stage
// asked for a fade (Stage::crossFade) is kept, and every frame drawn while the fade runs gets it
// painted over the freshly drawn stage at the opacity the fade has left, falling from 1 to 0.
// Only pixels: the stage beneath is drawn as it is, and takes touches as it is.
//
// The kept picture is a copy of the target's pixels (Painter::copyTarget); a painter that
// cannot copy its pixels shows a plain cut.
#include <cstdint>
#include <memory>

#include "runtime/display/stage.h"

namespace sb {

class Layer;
class Painter;

class CrossFade {
 public:
  // Keeps the target's pixels as the picture to fade from, for the stage's next fade.
  void keep(Painter& target, const Stage& stage);
  // After the stage was drawn into the target at stage time `now`: the kept picture over it,
  // at the opacity the fade has left. False, drawing nothing, when no fade of a kept picture
  // runs at `now` (the picture is let go once its fade is over or another one was asked for).
  bool paintOver(Painter& target, const Stage::Fade& fade, std::int64_t now);
  bool holding() const { return picture_ != nullptr; }

 private:
  std::shared_ptr<Layer> picture_;
  std::uint64_t serial_ = 0;  // the fade the picture was kept for
  int width_ = 0, height_ = 0;
};

}  // namespace sb
