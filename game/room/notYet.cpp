#include "game/room/notYet.h"

#include <algorithm>

namespace sb {

NotYet::Shaking* NotYet::find(const Clip& c) {
  shaking_.erase(std::remove_if(shaking_.begin(), shaking_.end(), [](const Shaking& s) { return s.clip.expired() || *s.over; }),
                 shaking_.end());
  for (auto& s : shaking_)
    if (s.clip.lock().get() == &c) return &s;
  return nullptr;
}

bool NotYet::shaking(const Clip& c) { return find(c) != nullptr; }

void NotYet::shake(Clip& c) {
  Shaking* now = find(c);
  if (!now) {
    shaking_.push_back({c.weak_from_this(), c.x(), std::make_shared<bool>(false)});
    now = &shaking_.back();
  }
  const double rest = now->restX;
  std::shared_ptr<bool> over = now->over;
  c.killTweens();
  c.setX(rest);
  Clip* self = &c;  // the tween is the clip's own: it runs only while the clip lives
  // Out and back twice: four passes, the last one ending where it rests.
  c.tween(TweenSettings().to(passMs).toX(rest + shakePx).easing(Ease::SineInOut).repeating(3, true, 0).then([self, rest, over] {
    self->setX(rest);
    *over = true;
  }));
}

}  // namespace sb
