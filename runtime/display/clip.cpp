/*
 * Runs one element of the display tree: its timeline, children, pointer handlers, hit tests and
 * bounds. A clip is attached to a stage and given its context before enterFirstFrame builds it;
 * later frame changes go through goTo, where rebuildChildren drops and makes the children the art
 * places and the frame's script runs last. Parents own their children through shared pointers,
 * while parent_ is a plain pointer to be cleared when a child leaves. Scripts and handlers may
 * change the tree as they run, so their callers hold a reference to the clip and work on copies.
 */
#include "runtime/display/clip.h"

#include <algorithm>
#include <cctype>

#include "runtime/display/stage.h"

namespace sb {

Clip::Clip() = default;

Clip::~Clip() {
  // Others may still hold a child through a shared pointer, and its parent_ would otherwise point
  // to a destroyed clip.
  for (auto& c : children_) c->parent_ = nullptr;
}

// Must come before enterFirstFrame, because rebuildChildren uses stage_ unchecked once there is a
// symbol. The symbol is not owned and must outlive the clip. The stage's counter moves on only for
// clips without a name.
void Clip::attach(Stage& stage, const Symbol* symbol, std::string name) {
  stage_ = &stage;
  symbol_ = symbol;
  name_ = name.empty() ? "instance" + std::to_string(++stage.instanceCount_) : std::move(name);
}

void Clip::markDirty() const {
  if (stage_) stage_->markDirty();
}

// Gives the stage's root even for a clip that is not under it; without one, the topmost ancestor,
// which may be the clip itself.
Clip& Clip::root() const {
  if (stage_ && stage_->root()) return *stage_->root();
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return const_cast<Clip&>(*c);
}

bool Clip::onStage() const {
  if (!stage_ || !stage_->root()) return false;
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c == stage_->root();
}

std::string Clip::path() const {
  std::vector<const Clip*> chain;
  // Stops before the clip that has no parent, so the root's own name is left out: "ok" inside
  // "menu" under the root gives "menu.ok", and a detached clip gives an empty path.
  for (const Clip* c = this; c && c->parent_; c = c->parent_) chain.push_back(c);
  std::string p;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!p.empty()) p += '.';
    p += (*it)->name_;
  }
  return p;
}

int Clip::nameNumber(const std::string& prefix) const {
  if (name_.size() <= prefix.size() || name_.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < name_.size(); ++i) {
    // The limit is checked before the next digit is added, so n reaches at most 1000000009 and
    // cannot overflow an int. A name equal to the prefix has no number and gave -1 above.
    if (!std::isdigit(static_cast<unsigned char>(name_[i])) || n > 100000000) return -1;
    n = n * 10 + (name_[i] - '0');
  }
  return n;
}

// ---------------------------------------------------------------- timeline

std::string Clip::frameLabel() const { return symbol_ ? symbol_->labelOfFrame(frame_) : std::string(); }

std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAtOrBefore(frame_) : std::string(); }

// Replaces a script already set for the frame. Nothing runs now, even if the clip is on that
// frame.
void Clip::addFrameScript(int frame, std::function<void()> script) { frameScripts_[frame] = std::move(script); }

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  // Frames count from 1, so 0 can stand for a label that was not found.
  int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
  if (f == 0) {
    if (stage_) stage_->report("clip '" + path() + "' has no frame labelled '" + label + "' for a script");
    return;
  }
  addFrameScript(f, std::move(script));
}

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }

// An unknown label leaves both the frame and the playing state as they were.
void Clip::gotoAndStop(const std::string& label) {
  int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
  if (f) goTo(f, false);
}

void Clip::gotoAndPlay(const std::string& label) {
  int f = symbol_ ? symbol_->frameOfLabel(label) : 0;
  if (f) goTo(f, true);
}

// On the last frame the clip stays where it is but still stops playing.
void Clip::nextFrame() { goTo(std::min(frame_ + 1, totalFrames()), false); }

void Clip::advanceTick() {
  if (!playing_ || totalFrames() <= 1) return;
  // Wraps from the last frame to the first: with 5 frames, 4 gives 5 and 5 gives 1.
  goTo(frame_ % totalFrames() + 1, true);
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  // Set before the early return, so gotoAndStop on the current frame still stops the clip, though
  // its children and script are not run again.
  playing_ = play && totalFrames() > 1;
  if (frame == frame_) return;
  auto keep = weak_from_this().lock();  // the script may drop the last other reference
  int from = frame_;
  frame_ = frame;
  rebuildChildren(from, frame);
  markDirty();
  // A child arriving on the new frame may itself have moved this clip on; that jump already
  // ran its own frame's script, so the frame left behind runs none.
  if (frame_ != frame) return;
  // A stop in the art wins over gotoAndPlay, but comes before the script, which can still call
  // play().
  if (symbol_ && symbol_->stopsAt(frame)) playing_ = false;
  runFrameScript(frame);
}

void Clip::runFrameScript(int frame) {
  auto it = frameScripts_.find(frame);
  if (it == frameScripts_.end()) return;
  auto script = it->second;  // a script may replace itself while it runs
  script();
}

// Children whose placement spans both frames are kept with their current state. A from of 0 means
// there was no earlier frame, so everything placed on the new one is made.
void Clip::rebuildChildren(int from, int to) {
  if (!symbol_) return;
  const auto& placements = symbol_->placements;
  // Children whose span does not hold the new frame leave.
  for (size_t i = 0; i < children_.size();) {
    // Children added by code have index -1 and stay through frame changes.
    int pi = children_[i]->placementIndex_;
    if (pi >= 0 && !placements[pi].frames.holds(to)) {
      // Keeps the child alive through leftDisplay after the list lets go of it. The index does not
      // advance, because the next child has moved into this slot.
      auto c = children_[i];
      children_.erase(children_.begin() + static_cast<long>(i));
      c->parent_ = nullptr;
      c->leftDisplay();
    } else {
      ++i;
    }
  }
  // Children whose span holds the new frame but not the old one arrive fresh.
  for (size_t pi = 0; pi < placements.size(); ++pi) {
    const Placement& p = placements[pi];
    bool wasThere = from > 0 && p.frames.holds(from);
    if (!p.frames.holds(to) || wasThere) continue;
    const Symbol* sym = stage_->art().find(p.symbol);
    ClipPtr c = stage_->registry().make(p.symbol);
    // A symbol for which the registry makes nothing becomes a plain Clip.
    if (!c) c = std::make_shared<Clip>();
    // The stage, context and placed properties are set before enterFirstFrame, since construct()
    // and the frame 1 script may read them.
    c->attach(*stage_, sym, p.name);
    c->setContext(context_);
    c->placementIndex_ = static_cast<int>(pi);
    c->x_ = p.x;
    c->y_ = p.y;
    c->scaleX_ = p.scaleX;
    c->scaleY_ = p.scaleY;
    c->rotation_ = p.rotation;
    c->alpha_ = p.alpha;
    c->visible_ = p.visible;
    c->tint_ = p.tint;
    // Depth: below the first child that comes later in the art, else above the art's children.
    // The art's children keep the art's order, so when the topmost child is one of them and
    // comes earlier, the new one goes on top (the usual case while a frame is built).
    size_t at = children_.size();
    int topmost = children_.empty() ? -1 : children_.back()->placementIndex_;
    if (topmost < 0 || topmost > static_cast<int>(pi)) {
      size_t lastArt = 0;
      bool anyArt = false;
      for (size_t i = 0; i < children_.size(); ++i) {
        int other = children_[i]->placementIndex_;
        if (other > static_cast<int>(pi)) { at = i; break; }
        if (other >= 0) lastArt = i, anyArt = true;
      }
      // Nothing later was found. With children of placement 0 and one added by code on top,
      // placement 1 goes in at index 1, between them; with only code-added children it goes to the
      // bottom.
      if (at == children_.size()) at = anyArt ? lastArt + 1 : 0;
    }
    c->parent_ = this;
    children_.insert(children_.begin() + static_cast<long>(at), c);
    // Entered only once it is in the list with its parent set, so its scripts can already reach
    // the clips around it.
    c->enterFirstFrame();
  }
}

void Clip::enterFirstFrame() {
  if (entered_) return;
  // Set first, so that a call made from a script or construct() does not build the clip twice.
  entered_ = true;
  auto keep = weak_from_this().lock();
  frame_ = 1;
  rebuildChildren(0, 1);
  // Decided before construct() and the script, so a play() or stop() in either one holds.
  playing_ = totalFrames() > 1 && !(symbol_ && symbol_->stopsAt(1));
  construct();
  runFrameScript(1);
}

// ---------------------------------------------------------------- properties

void Clip::setX(double v) { if (x_ != v) { x_ = v; markDirty(); } }
void Clip::setY(double v) { if (y_ != v) { y_ = v; markDirty(); } }
void Clip::setScaleX(double v) { if (scaleX_ != v) { scaleX_ = v; markDirty(); } }
void Clip::setScaleY(double v) { if (scaleY_ != v) { scaleY_ = v; markDirty(); } }
void Clip::setRotation(double v) { if (rotation_ != v) { rotation_ = v; markDirty(); } }
// Clamped before comparing, so 1.5 on a fully opaque clip changes nothing and causes no redraw.
void Clip::setAlpha(double v) { v = std::clamp(v, 0.0, 1.0); if (alpha_ != v) { alpha_ = v; markDirty(); } }
void Clip::setVisible(bool v) { if (visible_ != v) { visible_ = v; markDirty(); } }
void Clip::setTint(std::optional<Tint> t) { tint_ = t; markDirty(); }
void Clip::setGlow(std::optional<Glow> g) { glow_ = g; markDirty(); }
// No text and an empty text differ: the first setText, even with "", sets text_.
void Clip::setText(std::string s) { if (!text_ || *text_ != s) { text_ = std::move(s); markDirty(); } }

Matrix Clip::localMatrix() const { return Matrix::fromParts(x_, y_, scaleX_, scaleY_, rotation_); }

void Clip::setNudge(const Nudge& n) {
  nudge_ = n;
  markDirty();
}

void Clip::clearNudge() {
  if (nudge_.none()) return;
  nudge_ = {};
  markDirty();
}

Matrix Clip::drawnMatrix() const {
  Matrix m = localMatrix();
  const Nudge& n = nudge_;
  if (n.rotation == 0 && n.scale == 1 && n.dx == 0 && n.dy == 0) return m;
  // Turned and scaled about the pivot, then shifted in the parent's coordinates.
  Matrix about = Matrix{1, 0, 0, 1, n.pivot.x, n.pivot.y} * Matrix::fromParts(0, 0, n.scale, n.scale, n.rotation) *
                 Matrix{1, 0, 0, 1, -n.pivot.x, -n.pivot.y};
  // Read from right to left: the nudge about the pivot, the clip's own matrix, then the shift.
  // With scale 2 and pivot (10,0), the point (10,0) stays and (12,0) goes to (14,0) before the
  // clip's own matrix applies.
  return Matrix{1, 0, 0, 1, n.dx, n.dy} * m * about;
}

Matrix Clip::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left because it applies after its child: a clip at x 5 in a
  // parent at x 100 has its origin at 105. Nudges are left out, so hit tests ignore them.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

const std::vector<const Shape*>& Clip::currentShapes() const {
  static const std::vector<const Shape*> none;
  return symbol_ ? symbol_->shapesOn(frame_) : none;
}

// ---------------------------------------------------------------- children

Clip* Clip::findChild(const std::string& name) const {
  // Names need not be unique; the lowest child with the name is the one found.
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

std::shared_ptr<Clip> Clip::childPtr(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Clip& Clip::child(const std::string& name) {
  if (Clip* c = findChild(name)) return *c;
  return stage_->missingChild(*this, name);
}

void Clip::addChild(std::shared_ptr<Clip> c) { addChildAt(std::move(c), children_.size()); }

void Clip::addChildAt(std::shared_ptr<Clip> c, size_t index) {
  // A clip put inside itself or its own descendant would make a loop that the walks up parent_
  // never leave.
  if (!c || c.get() == this || c->isAncestorOf(*this)) return;
  if (c->parent_) {  // moving within the display keeps the clip's timers
    auto& sib = c->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
  }
  if (!c->stage_) c->stage_ = stage_;
  c->parent_ = this;
  // From now on it counts as added by code, so this clip's frame changes no longer remove it, even
  // if the art first made it.
  c->placementIndex_ = -1;
  // Limited after the removal above: moving the first of three children to the top asks for index
  // 3 and gets 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), c);
  markDirty();
}

void Clip::removeChild(Clip& c) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &c) {
      auto keep = children_[i];
      children_.erase(children_.begin() + static_cast<long>(i));
      // Cleared before leftDisplay, so leaving() sees no parent on the removed clip, while the
      // clips inside it still have theirs.
      keep->parent_ = nullptr;
      keep->leftDisplay();
      markDirty();
      return;
    }
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

bool Clip::isAncestorOf(const Clip& other) const {
  for (const Clip* c = &other; c; c = c->parent_)
    if (c == this) return true;
  return false;
}

void Clip::leftDisplay() {
  leaving();
  ++epoch_;
  if (stage_) stage_->clipLeftDisplay(*this);
  // Walks the live list, so a child's leaving() must not add or remove children of this clip.
  for (auto& c : children_) c->leftDisplay();
}

// ---------------------------------------------------------------- input

void Clip::addHandler(PointerKind kind, const HandlerKey& key, PointerHandler h) {
  // The first registration wins: a second handler with the same kind and key is dropped.
  for (const auto& existing : handlers_)
    if (existing.kind == kind && existing.key == key) return;
  handlers_.push_back({kind, key, std::make_shared<PointerHandler>(std::move(h))});
}

void Clip::removeHandler(PointerKind kind, const HandlerKey& key) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.kind == kind && h.key == key; });
}

void Clip::removeHandlers(PointerKind kind) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.kind == kind; });
}

bool Clip::hasHandlers(PointerKind kind) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.kind == kind; });
}

bool Clip::reactsToPointer() const {
  return buttonMode || hasHandlers(PointerKind::Press) || hasHandlers(PointerKind::Tap);
}

void Clip::fireHandlers(PointerKind kind, PointerEvent& ev) {
  auto keep = weak_from_this().lock();
  // Handlers added during the run wait for the next event. The copy shares each function, so one
  // that removes itself stays alive until it returns.
  auto snapshot = handlers_;
  for (const auto& h : snapshot) {
    if (h.kind != kind) continue;
    // Skips a handler that an earlier one removed. Comparing fn as well means one removed and
    // registered again counts as new.
    bool still = std::any_of(handlers_.begin(), handlers_.end(),
                             [&](const Handler& o) { return o.kind == kind && o.key == h.key && o.fn == h.fn; });
    if (!still) continue;
    ev.current = this;
    (*h.fn)(ev);
  }
}

// ---------------------------------------------------------------- hit tests and bounds

bool Clip::containsOwn(Point local) const {
  for (const Shape* s : currentShapes())
    if (s->contains(local)) return true;
  return graphics_.contains(local);
}

Clip* Clip::hitTest(Point p) { return hitTestAt(p, globalMatrix()); }

// toStage maps this clip's coordinates to the stage and grows by one local matrix per level.
// Children are tried from the last, topmost one down, before the clip's own shapes.
Clip* Clip::hitTestAt(Point p, const Matrix& toStage) {
  if (!visible_ || lookOnly) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Clip* c = it->get();
    if (!c->visible_) continue;
    // With mouseChildren off, a hit on a child is taken by this clip, even when its own
    // mouseEnabled is false.
    if (Clip* h = c->hitTestAt(p, toStage * c->localMatrix())) return mouseChildren ? h : this;
  }
  // A clip scaled to zero has no inverse, so a stage point cannot be brought back to its
  // coordinates.
  if (!mouseEnabled || !toStage.invertible()) return nullptr;
  return containsOwn(toStage.inverted().apply(p)) ? this : nullptr;
}

Rect Clip::ownLocalBounds() const {
  Rect r;
  for (const Shape* s : currentShapes()) r = r.united(s->bounds);
  return r.united(graphics_.bounds());
}

// Maps each clip's own box separately, so a turned clip gives the box around its turned box, which
// can be larger than the drawing. The flags are checked on the children only, so a hidden clip can
// still be asked for its own bounds.
Rect Clip::boundsIn(const Matrix& m) const {
  Rect r = m.mapRect(ownLocalBounds());
  for (const auto& c : children_)
    if (c->visible_ && !c->lookOnly) r = r.united(c->boundsIn(m * c->localMatrix()));
  return r;
}

Rect Clip::bounds() const { return boundsIn(globalMatrix()); }

bool Clip::hitTestObject(const Clip& other) const { return bounds().overlaps(other.bounds()); }

// ---------------------------------------------------------------- time

int Clip::setInterval(double ms, std::function<void()> f) { return stage_->addTimer(this, ms, ms, std::move(f)); }
// The second time is the repeat: setInterval passes ms again, a timeout 0. Both need a stage,
// while clearInterval does nothing without one.
int Clip::setTimeout(double ms, std::function<void()> f) { return stage_->addTimer(this, ms, 0, std::move(f)); }
void Clip::clearInterval(int id) { if (stage_) stage_->cancelTimer(id); }
void Clip::tween(TweenSettings motion) { stage_->addTween(*this, std::move(motion)); }
void Clip::killTweens() { if (stage_) stage_->killTweensOf(*this); }
void Clip::startFollow() { stage_->follow(*this, true); }
void Clip::stopFollow() { stage_->follow(*this, false); }

}  // namespace sb
