/*
 * Creates clips from art symbols and registered classes, and drives them with a millisecond clock,
 * timers, tweens and pointer input. The clock moves only when advance is called or a due timer
 * runs, stepping from one due event to the next so that callbacks see the time they were due.
 * Timers with an owner and tweens remember their clip's display epoch, and are dropped once it no
 * longer matches. Pointer calls run handlers from the clip under the pointer up to the root and
 * then emit a stage-wide signal; pointerUp depends on the press that pointerDown stored.
 */
#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sb {

namespace {
// Being the largest value, it loses every std::min, so "nothing due" needs no special case there.
// Adding to it would overflow.
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();
}

// The symbol-less clip made here is what missingChild hands out when strict is off.
Stage::Stage(const ArtLibrary& art, const ClassRegistry& registry) : art_(art), registry_(registry) {
  detached_ = std::make_shared<Clip>();
  detached_->attach(*this, nullptr, "missing");
}

// Callbacks held by timers and tweens go first, then the clip tree, while the stage's other
// members still exist.
Stage::~Stage() {
  timers_.clear();
  tweens_.clear();
  root_.reset();
}

// ---------------------------------------------------------------- creation

ClipPtr Stage::create(const std::string& symbol, const std::string& instanceName,
                      std::shared_ptr<const ClipContext> context) {
  // An unknown symbol throws, but a symbol without a registered class becomes a plain Clip. The
  // context is set before the first frame is entered, so code run on entry can already use it.
  const Symbol* sym = art_.find(symbol);
  if (!sym) throw std::invalid_argument("the art has no symbol '" + symbol + "'");
  ClipPtr c = registry_.make(symbol);
  if (!c) c = std::make_shared<Clip>();
  c->attach(*this, sym, instanceName);
  c->setContext(std::move(context));
  c->enterFirstFrame();
  return c;
}

// Unlike create, an unknown name gives null instead of throwing, and the art symbol comes from the
// registry, so it may differ from the class name.
ClipPtr Stage::createClass(const std::string& className, std::shared_ptr<const ClipContext> context) {
  ClipPtr c = registry_.make(className);
  if (!c) return nullptr;
  c->attach(*this, art_.find(registry_.symbolOf(className)), "");
  c->setContext(std::move(context));
  c->enterFirstFrame();
  return c;
}

ClipPtr Stage::createEmpty(const std::string& instanceName) {
  auto c = std::make_shared<Clip>();
  c->attach(*this, nullptr, instanceName);
  // There is no symbol whose first frame could be entered, so the clip is marked as entered
  // directly.
  c->entered_ = true;
  return c;
}

// The old root is told it left the display before it is released. A clip that still sits under a
// parent is taken out of that parent's children; root_ already owns it, so the erase cannot
// destroy it.
Clip& Stage::setRoot(ClipPtr root) {
  if (root_) root_->leftDisplay();
  root_ = std::move(root);
  if (root_ && root_->parent_) {
    auto& sib = root_->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), root_), sib.end());
    root_->parent_ = nullptr;
  }
  markDirty();
  return *root_;
}

Clip& Stage::createRoot(const std::string& symbol, std::shared_ptr<const ClipContext> context) {
  const Symbol* sym = art_.find(symbol);
  if (!sym) throw std::invalid_argument("the art has no symbol '" + symbol + "'");
  ClipPtr c = registry_.make(symbol);
  if (!c) c = std::make_shared<Clip>();
  c->attach(*this, sym, "root");
  c->setContext(std::move(context));
  setRoot(c);
  c->enterFirstFrame();  // the root's first scripts already see themselves on the stage
  return *c;
}

// ---------------------------------------------------------------- reporting

void Stage::report(const std::string& message) {
  if (log) log(message);
}

void Stage::reportOnce(const std::string& key, const std::string& message) {
  if (reported_.insert(key).second) report(message);
}

// The message doubles as the key for reportOnce, so the same missing child is reported again when
// the frame or the parent differs. In the non-strict case all callers share one detached clip.
Clip& Stage::missingChild(const Clip& parent, const std::string& child) {
  std::string where = parent.path().empty() ? "the root" : "clip '" + parent.path() + "'";
  std::string msg = where + " (symbol '" + parent.symbolName() + "') has no child '" + child + "' on frame " +
                    std::to_string(parent.currentFrame());
  if (strict) throw MissingChild(msg);
  reportOnce(msg, msg);
  return *detached_;
}

// ---------------------------------------------------------------- timers

int Stage::addTimer(Clip* owner, double delayMs, double periodMs, std::function<void()> f) {
  Timer t;
  t.id = nextTimerId_++;
  std::int64_t delay = std::max<std::int64_t>(0, std::llround(delayMs));
  t.period = std::max<std::int64_t>(0, std::llround(periodMs));
  // A period of 0 marks a one-shot timer, so a short positive period such as 0.3, which rounds to
  // 0, is raised to 1. That also keeps a repeating timer moving forward in time.
  if (periodMs > 0 && t.period == 0) t.period = 1;
  t.start = static_cast<double>(now_);
  t.due = now_ + delay;
  // Orders timers due at the same millisecond: the one added first runs first.
  t.seq = ++seq_;
  t.owned = owner != nullptr;
  if (owner) {
    t.owner = owner->weak_from_this();
    // Ties the timer to the owner's present stay on the display; runTimer discards it if the epoch
    // has changed since.
    t.epoch = owner->displayEpoch();
  } else {
    t.epoch = 0;
  }
  t.fn = std::make_shared<std::function<void()>>(std::move(f));
  timers_.push_back(std::move(t));
  return timers_.back().id;
}

void Stage::cancelTimer(int id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.id == id; });
}

bool Stage::timerActive(int id) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
}

std::vector<int> Stage::activeTimers() const {
  std::vector<int> ids;
  for (const auto& t : timers_) ids.push_back(t.id);
  return ids;
}

// Runs the earliest timer due no later than `until`; false when none is.
bool Stage::runNextTimerDue(std::int64_t until) {
  // A linear search for the smallest due time, with seq breaking ties. The vector itself stays in
  // insertion order.
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it)
    if (it->due <= until && (best == timers_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
      best = it;
  if (best == timers_.end()) return false;
  // An overdue timer must not turn the clock back, hence the max.
  now_ = std::max(now_, best->due);
  runTimer(best);
  return true;
}

void Stage::runTimer(std::vector<Timer>::iterator it) {
  std::shared_ptr<Clip> owner;
  if (it->owned) {
    owner = it->owner.lock();
    if (!owner || !owner->onStage() || owner->displayEpoch() != it->epoch) {
      timers_.erase(it);  // its clip left the display: its code never runs again
      return;
    }
  }
  // This copy keeps the function alive while it runs. The callback may cancel its own timer or add
  // others, either of which can invalidate the iterator, so all changes to the entry are made
  // before the call.
  auto fn = it->fn;
  if (it->period > 0) {
    ++it->count;
    // Counted from the start rather than from the last run, so late runs don't shift later ones.
    // With start 1000 and both delay and period 100, the first run at 1100 sets count to 1 and due
    // to 1000 + 2 * 100 = 1200.
    it->due = static_cast<std::int64_t>(it->start) + (it->count + 1) * it->period;
  } else {
    timers_.erase(it);
  }
  (*fn)();
}

// Accepts only one-shot timers whose owner is on stage in the same epoch and lies within the
// holder; repeating and ownerless timers don't count as delays.
bool Stage::delayWithin(const Timer& t, const Clip& holder) const {
  if (t.period > 0 || !t.owned) return false;
  auto owner = t.owner.lock();
  return owner && owner->onStage() && owner->displayEpoch() == t.epoch && holder.isAncestorOf(*owner);
}

bool Stage::delaysPendingWithin(const Clip& holder) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return delayWithin(t, holder); });
}

// Runs the earliest such delay at once, even if it is not due yet, and leaves the clock where it
// is.
bool Stage::runNextDelayWithin(const Clip& holder) {
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it)
    if (delayWithin(*it, holder) && (best == timers_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)))
      best = it;
  if (best == timers_.end()) return false;
  runTimer(best);
  return true;
}

// ---------------------------------------------------------------- tweens

namespace {
// Indexes into a tween's has and from arrays. The three switches below must agree on them, and the
// loops over properties run to 5, so a new property means changing all of these.
enum { PX, PY, PSX, PSY, PA };

double propertyOf(const Clip& c, int k) {
  switch (k) {
    case PX: return c.x();
    case PY: return c.y();
    case PSX: return c.scaleX();
    case PSY: return c.scaleY();
    default: return c.alpha();
  }
}

void setProperty(Clip& c, int k, double v) {
  switch (k) {
    case PX: c.setX(v); break;
    case PY: c.setY(v); break;
    case PSX: c.setScaleX(v); break;
    case PSY: c.setScaleY(v); break;
    default: c.setAlpha(v); break;
  }
}

const std::optional<double>& targetOf(const TweenSettings& s, int k) {
  switch (k) {
    case PX: return s.x;
    case PY: return s.y;
    case PSX: return s.scaleX;
    case PSY: return s.scaleY;
    default: return s.alpha;
  }
}

// When the last pass ends, in ms after the start; `never` for endless tweens.
std::int64_t tweenLength(const TweenSettings& s) {
  // With a duration of 200, repeat 2 and a repeat delay of 50, the length is 200 * 3 + 50 * 2 =
  // 700: there is one more pass than repeats, and no delay after the last. Fractions round up so
  // the end is never placed early.
  if (s.repeat < 0) return never;
  double len = s.durationMs * (s.repeat + 1) + s.repeatDelayMs * s.repeat;
  return static_cast<std::int64_t>(std::ceil(len));
}
}  // namespace

void Stage::addTween(Clip& target, TweenSettings motion) {
  // A new tween takes over the properties it animates from older tweens of the same clip.
  for (auto& t : tweens_) {
    if (t.target.lock().get() != &target) continue;
    for (int k = 0; k < 5; ++k)
      if (targetOf(motion, k)) t.has[k] = false;
  }
  // An older tween left with no property is removed here without its onComplete being run.
  std::erase_if(tweens_, [](const Tween& t) { return std::none_of(t.has, t.has + 5, [](bool b) { return b; }); });
  Tween t{target.weak_from_this(), target.displayEpoch(), std::move(motion), static_cast<double>(now_), {}, {}, ++seq_};
  for (int k = 0; k < 5; ++k) {
    t.has[k] = targetOf(t.motion, k).has_value();
    // The starting value is read now, so the motion begins wherever the clip stands, including
    // partway through a tween just replaced.
    t.from[k] = propertyOf(target, k);
  }
  tweens_.push_back(std::move(t));
}

void Stage::killTweensOf(const Clip& target) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.target.lock().get() == &target; });
}

std::int64_t Stage::nextTweenEnd() const {
  std::int64_t best = never;
  for (const auto& t : tweens_) {
    std::int64_t len = tweenLength(t.motion);
    // Endless tweens are skipped, as they have no end and adding the start time to `never` would
    // overflow.
    if (len != never) best = std::min(best, static_cast<std::int64_t>(t.startMs) + len);
  }
  return best;
}

// Sets each tween's properties from the time elapsed since its start, not step by step, so it can
// be called at any moment and as often as needed.
void Stage::updateTweens(bool fireCompletions) {
  std::vector<std::pair<std::shared_ptr<Clip>, std::function<void()>>> done;
  for (size_t i = 0; i < tweens_.size();) {
    Tween& t = tweens_[i];
    auto clip = t.target.lock();
    if (!clip || clip->displayEpoch() != t.epoch) {
      tweens_.erase(tweens_.begin() + static_cast<long>(i));
      continue;
    }
    const TweenSettings& s = t.motion;
    double elapsed = static_cast<double>(now_) - t.startMs;
    std::int64_t len = tweenLength(s);
    bool finished = len != never && elapsed >= static_cast<double>(len);
    double cycle = s.durationMs + s.repeatDelayMs;
    double pass = 0, local = elapsed;
    // A finished tween is placed exactly at the end of its last pass, however late the call comes.
    if (finished) {
      pass = s.repeat;
      local = s.durationMs;
    } else if (cycle > 0) {
      // With duration 200, delay 50 and elapsed 330, the cycle is 250, pass is 1 and local is 80,
      // so p is 0.4, or 0.6 with yoyo. During the delay local exceeds the duration and p is
      // clamped to 1, which holds the pass's end value.
      pass = std::floor(elapsed / cycle);
      local = elapsed - pass * cycle;
    }
    double p = s.durationMs > 0 ? std::clamp(local / s.durationMs, 0.0, 1.0) : 1.0;
    // Odd passes run backwards, so a yoyo tween with repeat 1 finishes at its starting values.
    if (s.yoyo && static_cast<long long>(pass) % 2 == 1) p = 1 - p;
    double eased = applyEase(s.ease, p);
    for (int k = 0; k < 5; ++k)
      if (t.has[k]) setProperty(*clip, k, t.from[k] + (*targetOf(s, k) - t.from[k]) * eased);
    if (finished) {
      // Completions wait until the loop is over, because a callback may add or kill tweens and so
      // change the vector being walked. The shared pointer keeps the clip alive until then.
      if (s.onComplete) done.emplace_back(clip, s.onComplete);
      tweens_.erase(tweens_.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
  if (!fireCompletions) return;
  for (auto& [clip, fn] : done)
    if (clip->onStage()) fn();
}

// ---------------------------------------------------------------- the clock

void Stage::collectPlaying(Clip& c, std::vector<std::weak_ptr<Clip>>& out) {
  // Clips with a single frame are left out, as they have nothing to advance to. anyPlaying applies
  // the same test and should stay in step with this.
  if (c.playing_ && c.totalFrames() > 1) out.push_back(c.weak_from_this());
  for (auto& ch : c.children_) collectPlaying(*ch, out);
}

namespace {
bool anyPlaying(const Clip& c) {
  if (c.isPlaying() && c.totalFrames() > 1) return true;
  for (const auto& ch : c.children())
    if (anyPlaying(*ch)) return true;
  return false;
}
}  // namespace

// Tells when the stage next needs attention: now if dirty, the next tick if anything moves or
// listens to ticks, otherwise the earliest timer, or -1 when nothing is waiting.
std::int64_t Stage::nextDue() const {
  if (dirty_) return now_;
  if (!tweens_.empty() || tick.size() > 0 || (root_ && anyPlaying(*root_))) return tickTime(ticksDone_ + 1);
  std::int64_t next = -1;
  for (const auto& t : timers_)
    if (next < 0 || t.due < next) next = t.due;
  return next;
}

void Stage::runTick() {
  updateTweens(true);
  tick.emit();
  if (!root_) return;
  // Weak pointers to the playing clips are gathered first, so clips may be added, removed or
  // stopped during the pass; each is checked again just before it advances.
  std::vector<std::weak_ptr<Clip>> playing;
  collectPlaying(*root_, playing);
  for (auto& w : playing)
    if (auto c = w.lock(); c && c->onStage() && c->playing_) c->advanceTick();
}

void Stage::advance(std::int64_t ms) {
  std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
  while (true) {
    std::int64_t nextTimer = never;
    for (const auto& t : timers_) nextTimer = std::min(nextTimer, t.due);
    std::int64_t nextTick = tickTime(ticksDone_ + 1);
    std::int64_t nextTween = nextTweenEnd();
    // When times coincide, timers go first, then tween endings, then the tick, one per turn of the
    // loop. The times are worked out anew each turn, so a timer added by a callback still runs in
    // this call if it falls due by the target.
    std::int64_t next = std::min({nextTimer, nextTick, nextTween});
    if (next > target) break;
    now_ = std::max(now_, next);
    if (nextTimer == next) {
      runNextTimerDue(next);
    } else if (nextTween == next) {
      updateTweens(true);
    } else {
      ++ticksDone_;
      runTick();
    }
  }
  now_ = target;
  // Places tweens at the target time itself, which may lie between two ticks.
  updateTweens(true);
  // A cross-fade's picture changes with the time, up to the frame just after its end.
  if (fade_.ms > 0 && now_ <= fade_.start + fade_.ms + 1000 / frameRate + 1) markDirty();
}

void Stage::crossFade(std::int64_t ms) {
  if (ms <= 0) return;
  // Called before the fade record changes and the stage is marked dirty, so the hook still meets
  // the old state. The serial tells one fade from the next even if both start in the same
  // millisecond.
  if (keepPicture) keepPicture();
  fade_ = {fade_.serial + 1, now_, ms};
  markDirty();
}

// ---------------------------------------------------------------- input

Clip* Stage::hitTest(Point p) const {
  if (!root_) return nullptr;
  return root_->hitTestAt(p, root_->localMatrix());
}

// The clip hit need not react itself; one reacting ancestor is enough.
bool Stage::handCursorAt(Point p) const {
  for (Clip* c = hitTest(p); c; c = c->parent_)
    if (c->reactsToPointer()) return true;
  return false;
}

namespace {
std::vector<std::shared_ptr<Clip>> chainOf(Clip* target) {
  std::vector<std::shared_ptr<Clip>> chain;
  for (Clip* c = target; c; c = c->parent()) {
    // Strong pointers, target first, keep the whole chain alive while handlers run, even if one of
    // them removes a clip.
    auto s = c->weak_from_this().lock();
    if (s) chain.push_back(s);
  }
  return chain;
}
}  // namespace

void Stage::follow(Clip& c, bool on) {
  // Removing any earlier entry first prevents duplicates and also sweeps out clips that no longer
  // exist. A clip that starts following jumps to the pointer at once instead of waiting for the
  // next move.
  std::erase_if(followers_, [&](const std::weak_ptr<Clip>& w) { auto s = w.lock(); return !s || s.get() == &c; });
  if (on) {
    followers_.push_back(c.weak_from_this());
    if (c.parent_) {
      Point local = c.parent_->globalToLocal(pointer_);
      c.setPosition(local.x, local.y);
    }
  }
}


void Stage::clipLeftDisplay(Clip& c) {
  std::erase_if(followers_, [&](const std::weak_ptr<Clip>& w) { auto s = w.lock(); return !s || s.get() == &c; });
}

namespace {
void moveFollowers(Stage& stage, std::vector<std::weak_ptr<Clip>>& followers, Point p) {
  (void)stage;
  for (auto& w : followers)
    if (auto c = w.lock(); c && c->parent()) {
      // The pointer is in stage coordinates, while a clip's position is relative to its parent.
      Point local = c->parent()->globalToLocal(p);
      c->setPosition(local.x, local.y);
    }
}
}  // namespace

// Moves the pointer, then runs one kind of handler from the clip under it up to the root.
std::vector<std::shared_ptr<Clip>> Stage::bubble(PointerKind kind, Point p, PointerEvent& ev) {
  pointer_ = p;
  // Followers move before the hit test, so the test sees them in their new places.
  moveFollowers(*this, followers_, p);
  Clip* target = hitTest(p);
  auto chain = chainOf(target);
  ev = PointerEvent{kind, p, target, nullptr};
  for (auto& c : chain)
    if (c->onStage()) c->fireHandlers(kind, ev);
  ev.current = nullptr;
  return chain;
}

void Stage::pointerDown(Point p) {
  PointerEvent ev;
  auto chain = bubble(PointerKind::Press, p, ev);
  // Only weak pointers are kept between press and release, so a press doesn't keep a removed clip
  // alive.
  pressTarget_ = ev.target ? ev.target->weak_from_this() : std::weak_ptr<Clip>();
  pressChain_.assign(chain.begin(), chain.end());
  stagePress.emit(ev);
}

void Stage::pointerMove(Point p) {
  PointerEvent ev;
  bubble(PointerKind::Move, p, ev);
  stageMove.emit(ev);
}

void Stage::pointerUp(Point p) {
  PointerEvent ev;
  auto upChain = bubble(PointerKind::Release, p, ev);  // keeps the release target alive
  Clip* upTarget = ev.target;
  // A tap reaches every clip that holds both the press target and the release target.
  std::vector<std::shared_ptr<Clip>> pressed;
  for (auto& w : pressChain_)
    if (auto c = w.lock()) pressed.push_back(c);
  pressChain_.clear();
  auto pressTarget = pressTarget_.lock();
  pressTarget_.reset();
  // Pressing one button and releasing on its sibling taps the panel holding both, but neither
  // button. Each clip must still be on stage when its turn comes, since an earlier handler may
  // have removed it.
  if (upTarget && pressTarget) {
    PointerEvent tap{PointerKind::Tap, p, pressTarget.get(), nullptr};
    for (auto& c : pressed)
      if (c->onStage() && c->isAncestorOf(*upTarget)) c->fireHandlers(PointerKind::Tap, tap);
  }
  stageRelease.emit(ev);
}

}  // namespace sb
