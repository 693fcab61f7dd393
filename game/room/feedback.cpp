#include "game/room/feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/host/levelHost.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {

const HandlerKey tickKey("roomFeedback");
const char* const sparkleSymbol = "fxSparkle";
const char* const burstSymbol = "fxBurst";

Point centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The middle of a clip's drawing, in its own coordinates: what it turns and swells about.
Point ownCentre(const Clip& c) { return centreOf(c.boundsIn({})); }

// Eased progress: fast at first, settling at the end.
double easeOut(double t) { return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 3); }

bool sameClip(const std::weak_ptr<Clip>& w, const Clip* c) { return !w.expired() && w.lock().get() == c; }

void remember(std::vector<std::weak_ptr<Clip>>& list, Clip& c) {
  for (const auto& w : list)
    if (sameClip(w, &c)) return;
  list.push_back(c.weak_from_this());
}

}  // namespace

const std::vector<std::string>& Feedback::soundNames() {
  static const std::vector<std::string> names = {Sounds::pickup, Sounds::worked,   Sounds::wrong,    Sounds::notYet,
                                                 Sounds::cell,   Sounds::solved,   Sounds::opened,   Sounds::selected,
                                                 Sounds::panel,  Sounds::scene,    Sounds::page,     Sounds::levelDone};
  return names;
}

Feedback::Feedback(RoomLevel& level) : level_(level) {}

Feedback::~Feedback() = default;

bool Feedback::on() const {
  const LevelHost* host = level_.host();
  return !host || host->feelOn();
}

void Feedback::sound(const char* name) {
  if (LevelHost* host = level_.host(); host && host->feelOn()) host->soundEffect(name);
}

// ---------------------------------------------------------------- what happened

void Feedback::taken(const Rect& from, Clip& icon) {
  if (!on()) return;
  sound(Sounds::pickup);
  sparkleOver(from, 3, 0);
  // The icon sits in its slot already (and takes touches there); it is drawn flying in from
  // where the item lay, when its slot is on the page in view.
  Clip* parent = icon.parent();
  Rect home = icon.bounds();
  if (!parent || !icon.visible() || home.empty() || !home.overlaps({0, 0, Stage::width, Stage::height})) return;
  Point a = parent->globalToLocal(centreOf(from)), b = parent->globalToLocal(centreOf(home));
  add({Motion::Home, icon.weak_from_this(), 0, flightMs, 0, {a.x - b.x, a.y - b.y}});
  add({Motion::Pop, icon.weak_from_this(), 0, flightMs + 120, 0.35});
}

void Feedback::worked(Clip& target, const Rect& at) {
  if (!on()) return;
  sound(Sounds::worked);
  sparkleOver(at, 3, 0);
  if (target.onStage() && target.drawn()) add({Motion::Glow, target.weak_from_this(), 0, 520, 0.9});
}

void Feedback::wrongUse(Clip& target, Clip* icon) {
  if (!on()) return;
  sound(Sounds::wrong);
  add({Motion::Wobble, target.weak_from_this(), 0, 420, 6});
  if (!icon || !icon->visible() || !icon->parent()) return;
  // The item is drawn sliding home from the target it did not go into.
  Rect home = icon->bounds(), there = target.bounds();
  if (home.empty() || there.empty()) return;
  Point a = icon->parent()->globalToLocal(centreOf(there)), b = icon->parent()->globalToLocal(centreOf(home));
  add({Motion::Home, icon->weak_from_this(), 0, flightMs + 60, 0, {a.x - b.x, a.y - b.y}});
}

void Feedback::notYet(Clip& touched) {
  if (!on()) return;
  sound(Sounds::notYet);
  add({Motion::Shake, touched.weak_from_this(), 0, notYetMs, notYetPx});
}

void Feedback::opened(Clip& what) {
  if (!on()) return;
  sound(Sounds::opened);
  sparkleOver(what.bounds(), 2, 0);
}

void Feedback::selected(Clip& icon) {
  if (!on()) return;
  sound(Sounds::selected);
  add({Motion::Pop, icon.weak_from_this(), 0, 220, 0.18});
}

void Feedback::cellTurned(Clip& cell) {
  if (!on()) return;
  sound(Sounds::cell);
  add({Motion::Pop, cell.weak_from_this(), 0, 160, 0.12});
}

void Feedback::solved(Clip& puzzle) {
  if (!on()) return;
  sound(Sounds::solved);
  add({Motion::Glow, puzzle.weak_from_this(), 0, 700, 1});
  Rect box = puzzle.bounds();
  spark(centreOf(box), burstSymbol, 0, 600, 0.3, 1.5, 40);
  sparkleOver(box, 4, 80);
}

void Feedback::panelMoved() {
  if (on()) sound(Sounds::panel);
}

void Feedback::pageTurned() {
  if (on()) sound(Sounds::page);
}

void Feedback::sceneChanging() {
  if (!on() || !level_.onStage()) return;
  sound(Sounds::scene);
  Stage& stage = level_.stage();
  stage.crossFade(fadeMs);
  // The fade's frames are the renderer's, but a loop that sleeps while nothing moves must know
  // that these do: the layer listens to the ticks until it is over.
  keepAwakeUntil_ = std::max(keepAwakeUntil_, stage.now() + fadeMs + 1000 / Stage::frameRate + 1);
  wake();
}

void Feedback::levelDone(Clip& banner) {
  if (!on()) return;
  sound(Sounds::levelDone);
  // The banner is on its way in; the sparkles come out over where it comes to rest.
  Rect box = banner.boundsIn({});
  const RoomTable& t = level_.table();
  Point rest = level_.localToGlobal({t.bannerX, t.bannerInY});
  Rect there{rest.x + box.x, rest.y + box.y, box.w, box.h};
  const int arrives = static_cast<int>(t.bannerSlideMs);
  spark(centreOf(there), burstSymbol, arrives - 100, 800, 0.5, 2.4, 30);
  sparkleOver(there, 6, arrives - 200);
}

void Feedback::ghost(Clip& icon, bool shown) {
  std::erase_if(ghosts_, [&](const std::weak_ptr<Clip>& w) { return w.expired() || sameClip(w, &icon); });
  if (shown && on()) ghosts_.push_back(icon.weak_from_this());
  remember(nudged_, icon);
  look(icon, level_.hasStage() ? level_.stage().now() : 0);
}

// ---------------------------------------------------------------- motions and sparkles

void Feedback::add(Motion m) {
  auto c = m.clip.lock();
  if (!c || !c->hasStage()) return;
  m.start += c->stage().now();
  // A new motion of a kind takes over from one of the same kind still running on the clip.
  std::erase_if(motions_, [&](const Motion& o) { return o.kind == m.kind && sameClip(o.clip, c.get()); });
  motions_.push_back(m);
  remember(nudged_, *c);
  look(*c, c->stage().now());  // answered at once, in the very next picture
  wake();
}

Clip& Feedback::layer() {
  if (!layer_) {
    layer_ = level_.stage().createEmpty("feedbackLayer");
    layer_->lookOnly = true;
  }
  // Above everything of the level, also what the level added since.
  const auto& kids = level_.children();
  if (kids.empty() || kids.back() != layer_) level_.addChild(layer_);
  return *layer_;
}

void Feedback::spark(Point stageAt, const std::string& symbol, int delayMs, int ms, double from, double to, double spin) {
  if (!level_.hasStage() || !level_.stage().art().find(symbol)) return;
  Clip& l = layer();
  // Named, like everything made here: clips without names would be numbered from the stage's
  // count, and shift the numbers of the game's own.
  auto c = level_.stage().create(symbol, "feedbackSparkle");
  Point at = l.globalToLocal(stageAt);
  c->setPosition(at.x, at.y);
  c->setAlpha(0);
  l.addChild(c);
  sparks_.push_back({c, level_.stage().now() + delayMs, ms, from, to, spin});
  wake();
}

// A few sparkles over a box, spread about its middle, one after another.
void Feedback::sparkleOver(const Rect& box, int count, int delayMs) {
  if (box.empty()) return;
  Point c = centreOf(box);
  double rx = std::min(box.w / 2, 90.0) * 0.7, ry = std::min(box.h / 2, 90.0) * 0.7;
  for (int k = 0; k < count; ++k) {
    double a = 2 * std::numbers::pi * (0.13 + static_cast<double>(k) / count);
    Point at{c.x + rx * std::cos(a) * (k == 0 ? 0.2 : 1), c.y + ry * std::sin(a) * (k == 0 ? 0.2 : 1)};
    spark(at, sparkleSymbol, delayMs + 70 * k, 420, 0.3, k == 0 ? 1.3 : 0.9, k % 2 ? -90 : 90);
  }
}

void Feedback::wake() {
  if (awake_ || !level_.onStage()) return;
  awake_ = true;
  level_.stage().tick.subscribe(level_, tickKey, [this] { tick(); });
}

void Feedback::tick() { update(level_.stage().now()); }

void Feedback::update(std::int64_t now) {
  std::erase_if(motions_, [&](const Motion& m) {
    auto c = m.clip.lock();
    return !c || !c->onStage() || now >= m.start + m.ms;
  });
  for (auto it = sparks_.begin(); it != sparks_.end();) {
    Spark& s = *it;
    double t = s.ms > 0 ? static_cast<double>(now - s.start) / s.ms : 1;
    if (t >= 1 || !s.clip->parent()) {
      s.clip->removeFromParent();
      it = sparks_.erase(it);
      continue;
    }
    if (t >= 0) {
      double grow = easeOut(t);
      s.clip->setScale(s.from + (s.to - s.from) * grow);
      s.clip->setRotation(s.spin * t);
      // In quickly, out slowly.
      s.clip->setAlpha(t < 0.2 ? t / 0.2 : 1 - (t - 0.2) / 0.8);
    }
    ++it;
  }
  for (auto it = nudged_.begin(); it != nudged_.end();) {
    auto c = it->lock();
    if (!c) {
      it = nudged_.erase(it);
      continue;
    }
    look(*c, now);
    if (c->nudge().none()) {
      it = nudged_.erase(it);
      continue;
    }
    ++it;
  }
  if (motions_.empty() && sparks_.empty() && now > keepAwakeUntil_ && awake_) {
    awake_ = false;
    level_.stage().tick.unsubscribe(tickKey);
  }
}

// The clip's look now: every motion running on it, laid over each other, and its ghost.
void Feedback::look(Clip& c, std::int64_t now) {
  Nudge n;
  bool turns = false;
  for (const Motion& m : motions_) {
    if (!sameClip(m.clip, &c) || now < m.start) continue;
    double t = m.ms > 0 ? std::clamp(static_cast<double>(now - m.start) / m.ms, 0.0, 1.0) : 1;
    double left = 1 - t;
    switch (m.kind) {
      case Motion::Wobble:
        n.rotation += m.size * std::sin(2 * std::numbers::pi * 3.5 * t * m.ms / 1000) * left;
        n.dx += 0.5 * m.size * std::sin(2 * std::numbers::pi * 3.5 * t * m.ms / 1000 + 1) * left;
        turns = true;
        break;
      case Motion::Shake:  // out and back, twice
        n.dx += m.size * std::abs(std::sin(2 * std::numbers::pi * t));
        break;
      case Motion::Home: {
        double k = 1 - easeOut(t);
        n.dx += m.from.x * k;
        n.dy += m.from.y * k;
        break;
      }
      case Motion::Pop:
        n.scale *= 1 + m.size * std::sin(std::numbers::pi * t);
        turns = true;
        break;
      case Motion::Glow:
        n.glow = Glow{{1.0, 0.84, 0.31, 1}, m.size * left, 14, 14, 2.5, 2};
        break;
    }
  }
  if (turns) n.pivot = ownCentre(c);
  for (const auto& g : ghosts_)
    if (sameClip(g, &c)) n.ghost = 0.45;
  if (n.none()) c.clearNudge();
  else c.setNudge(n);
}

}  // namespace sb
