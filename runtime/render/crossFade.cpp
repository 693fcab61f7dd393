#include "runtime/render/crossFade.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/painter.h"

namespace sb {

void CrossFade::keep(Painter& target, const Stage& stage) {
  picture_ = target.copyTarget();
  serial_ = stage.fade().serial + 1;  // the fade being asked for
  Rect a = target.targetArea();
  width_ = static_cast<int>(a.w);
  height_ = static_cast<int>(a.h);
}

bool CrossFade::paintOver(Painter& target, const Stage::Fade& fade, std::int64_t now) {
  if (!picture_) return false;
  Rect a = target.targetArea();
  bool sameSize = static_cast<int>(a.w) == width_ && static_cast<int>(a.h) == height_;
  double left = fade.ms > 0 ? 1 - static_cast<double>(now - fade.start) / static_cast<double>(fade.ms) : 0;
  if (fade.serial != serial_ || !sameSize || !(left > 0)) {
    if (fade.serial >= serial_) picture_.reset();  // its fade is over, or a newer one was asked for
    return false;
  }
  // Eased out: most of the old picture goes early, the last of it softly.
  double alpha = std::clamp(left * left * (3 - 2 * left), 0.0, 1.0);
  target.save();
  target.setTransform({});
  target.drawLayer(*picture_, {}, alpha);
  target.restore();
  return true;
}

}  // namespace sb
