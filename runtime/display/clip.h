#pragma once
// Clip: a display element with 1-based numbered, optionally labelled frames from the art
// library, named children, frame scripts, pointer handlers, timers and tweens.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/display/events.h"
#include "runtime/display/graphics.h"
#include "runtime/display/tween.h"

namespace sb {

class Stage;

// What a program hands to the clips it makes before they build themselves (who hosts them, in
// whatever terms the program has). The clips the art builds inside a clip are handed its
// context as they are made; a clip may hand its children a context of its own instead.
class ClipContext {
 public:
  virtual ~ClipContext() = default;
};

struct Glow {
  Color color;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
};

// A passing look an effect lays over a clip (a wobble, a flight back home, a glow that fades):
// drawn and nothing else. Hit testing, bounds, the clip's own properties and everything a
// program reads of the clip ignore it, so a touch always goes where the clip really is.
struct Nudge {
  double dx = 0, dy = 0;       // a shift, in the parent's coordinates
  double rotation = 0;         // degrees, about the pivot
  double scale = 1;            // about the pivot
  Point pivot{};               // in the clip's own coordinates
  double alpha = 1;            // times the clip's own opacity
  std::optional<Glow> glow{};  // drawn around the clip while it has no glow of its own
  double ghost = 0;            // while the clip is hidden, it is drawn at this opacity (0: not at all)
  bool none() const { return dx == 0 && dy == 0 && rotation == 0 && scale == 1 && alpha == 1 && !glow && ghost == 0; }
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Called once the clip's first-frame children exist, before its frame 1 script runs.
  // Code classes register their frame scripts and set themselves up here.
  virtual void construct() {}

  // ---- identity
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const Symbol* symbol() const { return symbol_; }
  std::string symbolName() const { return symbol_ ? symbol_->name : std::string(); }
  Stage& stage() const { return *stage_; }
  bool hasStage() const { return stage_ != nullptr; }
  Clip* parent() const { return parent_; }
  Clip& root() const;
  std::string path() const;  // dotted instance names from the stage root
  bool onStage() const;      // part of the display tree under the stage root

  // ---- context: set before the clip builds its first frame; its children are handed what
  // handOn() makes of it
  const ClipContext* context() const { return context_.get(); }
  template <class T>
  const T* contextAs() const { return dynamic_cast<const T*>(context_.get()); }
  void setContext(std::shared_ptr<const ClipContext> given) { context_ = handOn(std::move(given)); }

  // ---- timeline
  int currentFrame() const { return frame_; }
  std::string currentLabel() const;  // label of the current frame, or of the nearest labelled one before it
  std::string frameLabel() const;    // label of exactly the current frame, or ""
  int totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }
  bool isPlaying() const { return playing_; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void nextFrame();
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);

  // ---- display properties
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y) { setX(x); setY(y); }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) { setScaleX(v); setScaleY(v); }
  void setRotation(double v);
  void setAlpha(double v);
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  const std::optional<Tint>& tint() const { return tint_; }
  void setTint(std::optional<Tint> t);
  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> g);
  bool buttonMode = false;     // a hand cursor over it
  bool mouseEnabled = true;    // its own shapes can take the pointer
  bool mouseChildren = true;   // its children can take the pointer
  // Only a picture: neither it nor anything in it takes the pointer (a touch goes to what lies
  // beneath) or counts in the bounds of its parents.
  bool lookOnly = false;

  // ---- the passing look of an effect (see Nudge): drawn only
  const Nudge& nudge() const { return nudge_; }
  void setNudge(const Nudge& n);
  void clearNudge();
  // What the renderer draws: the local matrix with the nudge, the opacity with it (a hidden
  // clip's ghost), the glow, and whether the clip is drawn at all.
  Matrix drawnMatrix() const;
  double drawnAlpha() const { return visible_ ? alpha_ * nudge_.alpha : alpha_ * nudge_.ghost; }
  const std::optional<Glow>& drawnGlow() const { return glow_ ? glow_ : nudge_.glow; }
  bool drawn() const { return visible_ || nudge_.ghost > 0; }

  Matrix localMatrix() const;
  Matrix globalMatrix() const;  // local coordinates to stage coordinates
  Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
  Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

  // ---- children
  // Strict lookup: a child the art lacks is an error (thrown in strict mode, logged once and
  // answered with a detached stand-in otherwise, so the caller's action does nothing).
  Clip& child(const std::string& name);
  Clip& child(const std::string& prefix, int number) { return child(prefix + std::to_string(number)); }
  Clip* findChild(const std::string& name) const;
  std::shared_ptr<Clip> childPtr(const std::string& name) const;
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  void addChild(std::shared_ptr<Clip> c);
  void addChildAt(std::shared_ptr<Clip> c, size_t index);
  void removeChild(Clip& c);
  void removeFromParent();
  bool isAncestorOf(const Clip& other) const;  // true for itself too
  // The number after the prefix in this clip's name ("hit12" with "hit" gives 12), or -1.
  int nameNumber(const std::string& prefix) const;

  // ---- pointer input (handlers learn the clip they were registered on)
  void onPress(const HandlerKey& key, PointerHandler h) { addHandler(PointerKind::Press, key, std::move(h)); }
  void onTap(const HandlerKey& key, PointerHandler h) { addHandler(PointerKind::Tap, key, std::move(h)); }
  void onMove(const HandlerKey& key, PointerHandler h) { addHandler(PointerKind::Move, key, std::move(h)); }
  void onRelease(const HandlerKey& key, PointerHandler h) { addHandler(PointerKind::Release, key, std::move(h)); }
  template <class T>
  void onPress(T* object, void (T::*member)(PointerEvent&)) { addMember(PointerKind::Press, object, member); }
  template <class T>
  void onTap(T* object, void (T::*member)(PointerEvent&)) { addMember(PointerKind::Tap, object, member); }
  void addHandler(PointerKind kind, const HandlerKey& key, PointerHandler h);
  void removeHandler(PointerKind kind, const HandlerKey& key);
  template <class T>
  void removeMember(PointerKind kind, T* object, void (T::*member)(PointerEvent&)) {
    removeHandler(kind, HandlerKey::of(object, member));
  }
  void removeHandlers(PointerKind kind);
  bool hasHandlers(PointerKind kind) const;
  bool reactsToPointer() const;
  // Runs the handlers of one kind on this clip, in registration order.
  void fireHandlers(PointerKind kind, PointerEvent& ev);

  // ---- hit testing and bounds
  // The topmost clip at a stage point within this subtree, honouring visibility.
  Clip* hitTest(Point stagePos);
  bool containsOwn(Point local) const;  // own drawn shapes, lines and text
  Rect ownLocalBounds() const;
  Rect bounds() const;                  // this subtree's bounds in stage coordinates
  Rect boundsIn(const Matrix& toTarget) const;
  bool hitTestObject(const Clip& other) const;

  // ---- drawing and text
  Graphics& graphics() { markDirty(); return graphics_; }
  const Graphics& lines() const { return graphics_; }
  void setText(std::string s);
  const std::optional<std::string>& text() const { return text_; }
  const std::vector<const Shape*>& currentShapes() const;

  // A clip that follows the pointer: its origin sits under the pointer until stopFollow.
  void startFollow();
  void stopFollow();

  // ---- time: bound to this clip; nothing runs once it has left the display
  int setInterval(double ms, std::function<void()> f);
  int setTimeout(double ms, std::function<void()> f);
  void clearInterval(int id);
  void tween(TweenSettings motion);
  void killTweens();

  // ---- set up by the stage
  void attach(Stage& stage, const Symbol* symbol, std::string name);
  void enterFirstFrame();  // builds frame 1 children, construct(), frame 1 script
  std::uint64_t displayEpoch() const { return epoch_; }
  int placementIndex() const { return placementIndex_; }
  void setPlacementIndex(int i) { placementIndex_ = i; }
  void advanceTick();       // one tick of a playing clip
  void markDirty() const;


 protected:
  // The clip is leaving the display (its own parent dropped it, or an ancestor left).
  virtual void leaving() {}
  // The context this clip keeps (and hands its children), from the one it was given.
  virtual std::shared_ptr<const ClipContext> handOn(std::shared_ptr<const ClipContext> given) { return given; }

 private:
  friend class Stage;
  void goTo(int frame, bool play);
  void rebuildChildren(int from, int to);
  void runFrameScript(int frame);
  void leftDisplay();
  Clip* hitTestAt(Point p, const Matrix& toStage);
  template <class T>
  void addMember(PointerKind kind, T* object, void (T::*member)(PointerEvent&)) {
    std::weak_ptr<Clip> alive = object->weak_from_this();
    addHandler(kind, HandlerKey::of(object, member), [alive, object, member](PointerEvent& ev) {
      if (!alive.expired()) (object->*member)(ev);
    });
  }

  struct Handler {
    PointerKind kind;
    HandlerKey key;
    std::shared_ptr<PointerHandler> fn;
  };

  Stage* stage_ = nullptr;
  std::shared_ptr<const ClipContext> context_;
  const Symbol* symbol_ = nullptr;
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  int placementIndex_ = -1;  // which placement of the parent's symbol made it; -1 if added by code
  int frame_ = 1;
  bool playing_ = false;
  bool entered_ = false;
  std::map<int, std::function<void()>> frameScripts_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  std::optional<Tint> tint_;
  std::optional<Glow> glow_;
  Nudge nudge_;
  Graphics graphics_;
  std::optional<std::string> text_;
  std::vector<Handler> handlers_;
  std::uint64_t epoch_ = 0;  // grows each time the clip leaves the display
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace sb
