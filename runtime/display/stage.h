#pragma once
// The stage: the root of the display tree and the one thread's clock. It owns the timers,
// tweens, frame ticks and pointer dispatch, and creates clips from the art library.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/display/clip.h"
#include "runtime/display/framesAhead.h"
#include "runtime/display/random.h"
#include "runtime/display/registry.h"

namespace sb {

// A lookup of a child that the art lacks, in strict mode.
class MissingChild : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Subscriptions owned by a clip: a callback never runs once its owner has left the display.
// Subscribing the same key again has no further effect.
template <class... Args>
class Signal {
 public:
  void subscribe(Clip& owner, const HandlerKey& key, std::function<void(Args...)> fn) {
    for (auto& s : subs_)
      if (s.key == key) return;
    subs_.push_back({key, owner.weak_from_this(), owner.displayEpoch(), std::make_shared<std::function<void(Args...)>>(std::move(fn))});
  }
  void unsubscribe(const HandlerKey& key) {
    std::erase_if(subs_, [&](const Sub& s) { return s.key == key; });
  }
  bool has(const HandlerKey& key) const {
    for (auto& s : subs_)
      if (s.key == key) return true;
    return false;
  }
  void emit(Args... args) {
    auto copy = subs_;
    for (auto& s : copy) {
      auto owner = s.owner.lock();
      if (!owner || !owner->onStage() || owner->displayEpoch() != s.epoch) {
        unsubscribe(s.key);
        continue;
      }
      if (has(s.key)) (*s.fn)(args...);
    }
  }
  size_t size() const { return subs_.size(); }

 private:
  struct Sub {
    HandlerKey key;
    std::weak_ptr<Clip> owner;
    std::uint64_t epoch;
    std::shared_ptr<std::function<void(Args...)>> fn;
  };
  std::vector<Sub> subs_;
};


class Stage {
 public:
  static constexpr double width = 1096, height = 658;
  static constexpr int frameRate = 30;

  Stage(const ArtLibrary& art, const ClassRegistry& registry);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const ArtLibrary& art() const { return art_; }
  const ClassRegistry& registry() const { return registry_; }

  // A new clip of a symbol, with its code class if one is registered under the symbol's
  // name; it is handed the context, then its first frame is built and scripted. Throws
  // std::invalid_argument for an unknown symbol.
  ClipPtr create(const std::string& symbol, const std::string& instanceName = "",
                 std::shared_ptr<const ClipContext> context = nullptr);
  // A new instance of a registered class, handed the context before it builds itself; its
  // symbol is the one of the same name if any.
  ClipPtr createClass(const std::string& className, std::shared_ptr<const ClipContext> context = nullptr);
  // An empty clip with no symbol.
  ClipPtr createEmpty(const std::string& instanceName = "");
  // Makes the stage root; the previous one leaves the display.
  Clip& setRoot(ClipPtr root);
  Clip* root() const { return root_.get(); }
  // Makes a new clip of the symbol the stage root before its first frame is scripted, handed
  // the context first.
  Clip& createRoot(const std::string& symbol, std::shared_ptr<const ClipContext> context = nullptr);

  // ---- the clock
  std::int64_t now() const { return now_; }
  // Advances the clock, running every timer, frame tick and tween due, in time order.
  void advance(std::int64_t ms);
  int addTimer(Clip* owner, double delayMs, double periodMs, std::function<void()> f);
  void cancelTimer(int id);
  bool timerActive(int id) const;
  std::vector<int> activeTimers() const;
  // The one-shot delays set by clips within `holder` (it and everything below it) that have
  // not run yet: whether there are any, and the one due first run at once, ahead of its time
  // (false when there is none). Repeating timers are left out.
  bool delaysPendingWithin(const Clip& holder) const;
  bool runNextDelayWithin(const Clip& holder);
  Signal<> tick;  // stage-wide frame tick (enter frame)
  // When the stage next changes by itself, in stage time: now while it waits to be drawn, the
  // next frame tick while a clip plays, a tween runs or something listens to the ticks, else
  // the next timer; -1 when only input can change it. A loop may sleep until then.
  std::int64_t nextDue() const;

  void addTween(Clip& target, TweenSettings motion);
  void killTweensOf(const Clip& target);
  size_t tweenCount() const { return tweens_.size(); }

  // ---- input in stage coordinates
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  Clip* hitTest(Point p) const;
  bool handCursorAt(Point p) const;  // a control under the pointer
  Point pointer() const { return pointer_; }
  Signal<PointerEvent&> stagePress, stageMove, stageRelease;
  void follow(Clip& c, bool on);

  // ---- chance
  Random random;

  // ---- modes and reporting
  bool strict = false;
  std::function<void(const std::string&)> log;  // diagnostics for the developer, never shown
  void report(const std::string& message);
  void reportOnce(const std::string& key, const std::string& message);
  Clip& missingChild(const Clip& parent, const std::string& child);

  // ---- cross-fades: the next pictures blend in from the one on view, pixels only (input, the
  // clock and the tree are left as they are)
  struct Fade {
    std::uint64_t serial = 0;  // grows with each request
    std::int64_t start = 0;    // stage time of the request
    std::int64_t ms = 0;       // how long the blend lasts
  };
  // Asks for a cross-fade of `ms` from the picture on view now: call it before changing what is
  // shown. Whoever draws the stage keeps that picture through keepPicture (if set), and draws
  // each frame of the next `ms` blended from it. While a fade runs, the stage is dirty at
  // every step of the clock, and once more just after it ends.
  void crossFade(std::int64_t ms);
  const Fade& fade() const { return fade_; }
  bool fading() const { return fade_.ms > 0 && now_ < fade_.start + fade_.ms; }
  std::function<void()> keepPicture;

  // ---- drawing
  // What a touch may show next, most likely first, as the program tells it (set before the
  // root exists; none: nothing is drawn ahead). Asked between frames, so it must be cheap.
  std::function<void(FramesAhead&)> framesAhead;
  bool dirty() const { return dirty_; }
  void markDirty() { dirty_ = true; ++version_; }
  void clearDirty() { dirty_ = false; }
  std::uint64_t version() const { return version_; }

  // Clips that play advance on ticks; they enrol here and are dropped when they stop.
  void clipLeftDisplay(Clip& c);

 private:
  struct Timer {
    int id;
    std::int64_t due;
    std::int64_t period;  // 0 for a one-shot delay
    std::uint64_t seq;
    bool owned;
    std::weak_ptr<Clip> owner;
    std::uint64_t epoch;
    std::shared_ptr<std::function<void()>> fn;
    double start;         // creation time, so repeats never drift
    std::int64_t count = 0;
  };
  struct Tween {
    std::weak_ptr<Clip> target;
    std::uint64_t epoch;
    TweenSettings motion;
    double startMs;
    double from[5];
    bool has[5];
    std::uint64_t seq;
  };
  bool runNextTimerDue(std::int64_t until);
  // Whether a one-shot delay's clip is within `holder` and would still run it.
  bool delayWithin(const Timer& t, const Clip& holder) const;
  // Runs one timer at its turn (repeats are rescheduled), unless its clip left the display.
  void runTimer(std::vector<Timer>::iterator it);
  void runTick();
  void updateTweens(bool fireCompletions);
  std::int64_t nextTweenEnd() const;
  std::int64_t tickTime(std::int64_t n) const { return (n * 1000 + frameRate - 1) / frameRate; }
  void collectPlaying(Clip& c, std::vector<std::weak_ptr<Clip>>& out);
  std::vector<std::shared_ptr<Clip>> bubble(PointerKind kind, Point p, PointerEvent& ev);


  const ArtLibrary& art_;
  const ClassRegistry& registry_;
  ClipPtr root_;
  std::int64_t now_ = 0;
  std::int64_t ticksDone_ = 0;
  int nextTimerId_ = 1;
  std::uint64_t seq_ = 0;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
  Point pointer_;
  std::weak_ptr<Clip> pressTarget_;
  std::vector<std::weak_ptr<Clip>> pressChain_;
  std::vector<std::weak_ptr<Clip>> followers_;
  std::set<std::string> reported_;
  ClipPtr detached_;  // answers strict lookups of missing children outside strict mode
  bool dirty_ = true;
  std::uint64_t version_ = 1;
  Fade fade_;
  std::uint64_t instanceCount_ = 0;
  friend class Clip;
};

}  // namespace sb
