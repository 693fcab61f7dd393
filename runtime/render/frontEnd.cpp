/*
 * Stands between a host's event loop and the stage. Pointer, back-key and activity events first
 * bring stage time up to the present, then go to the overlay, the lifecycle or the stage, and an
 * exit request is looked for afterwards. For each frame the host asks frame() what to show and
 * reports back through drawn(), which carries out work that a screen change left pending. Once
 * ended, further input and time are ignored.
 */
#include "runtime/render/frontEnd.h"

#include "runtime/display/stage.h"
#include "runtime/render/sceneRenderer.h"
#include "runtime/render/screenOverlay.h"
#include "runtime/services/hostLifecycle.h"

namespace sb {

FrontEnd::FrontEnd(Stage& stage, SceneRenderer& renderer, FrontEndOptions options)
    : stage_(stage), renderer_(renderer), options_(std::move(options)) {}

void FrontEnd::checkExit() {
  if (options_.endsOnExit && options_.lifecycle && options_.lifecycle->exitRequested()) end();
}

// Advances the stage by what the host says it lags: an answer of 40 moves it 40 ms, zero or less
// leaves it. Advancing can bring about an exit, so callers must stop when this returns false.
bool FrontEnd::catchUp() {
  if (ended_) return false;
  if (options_.behind) {
    std::int64_t step = options_.behind(stage_.now());
    if (step > 0) stage_.advance(step);
  }
  checkExit();
  return !ended_;
}

void FrontEnd::advance(std::int64_t ms) {
  if (ended_) return;
  stage_.advance(ms);
  checkExit();
}

void FrontEnd::end() {
  if (ended_) return;
  ended_ = true;
  pressed_ = false;
  pressOnOverlay_ = false;
}

// ---------------------------------------------------------------- input

void FrontEnd::down(Point p) {
  ScreenOverlay* overlay = options_.overlay;
  // Who takes the press is remembered, so that the drag and release follow it even when the
  // pointer leaves the overlay's area.
  pressOnOverlay_ = overlay && overlay->takesPointer(p);
  if (pressOnOverlay_) overlay->pointerDown(p);
  else stage_.pointerDown(p);
}

// Without a press the overlay is asked afresh at every position.
void FrontEnd::move(Point p, bool pressed) {
  ScreenOverlay* overlay = options_.overlay;
  // A drag stays with whoever took its press, unless a card has come up since.
  bool toOverlay = overlay && (overlay->modal() || (pressed ? pressOnOverlay_ : overlay->takesPointer(p)));
  if (toOverlay) overlay->pointerMove(p);
  else stage_.pointerMove(p);
}

void FrontEnd::up(Point p) {
  ScreenOverlay* overlay = options_.overlay;
  bool toOverlay = overlay && (overlay->modal() || pressOnOverlay_);
  pressOnOverlay_ = false;
  if (toOverlay) overlay->pointerUp(p);
  else stage_.pointerUp(p);
}

void FrontEnd::pointer(PointerPhase phase, std::int64_t id, Point p, bool hovers, bool hasCursor) {
  if (ended_) return;
  // One pointer at a time drives the stage: while id 7 is pressed, events from id 8 are dropped
  // before catchUp(), so they don't advance time either.
  bool mine = pressed_ && id == pressedId_;
  switch (phase) {
    case PointerPhase::Down:
      if (pressed_ && !mine) return;  // another pointer drives the stage
      if (!catchUp()) return;
      pressed_ = true;
      pressedId_ = id;
      pointer_ = p;
      down(p);
      break;
    case PointerPhase::Move:
      // With no press, only a pointer that can hover may move.
      if (pressed_ ? !mine : !hovers) return;
      if (!catchUp()) return;
      pointer_ = p;
      move(p, pressed_);
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      if (!mine) return;
      if (!catchUp()) return;
      pressed_ = false;
      // A cancelled press (the system took the touch over) ends where the pointer was last seen.
      if (phase == PointerPhase::Up) pointer_ = p;
      up(pointer_);
      break;
  }
  checkExit();
  if (hasCursor && !ended_) updateCursor();
}

bool FrontEnd::backKey() {
  // Short-circuit order matters: the lifecycle gets the key only if the overlay did not handle it.
  if (!catchUp()) return false;
  // A card on screen is closed by the back key, which the game then never sees.
  bool handled = (options_.overlay && options_.overlay->backKey()) ||
                 (options_.lifecycle && options_.lifecycle->pressKey("back"));
  checkExit();
  return handled;
}

void FrontEnd::setActive(bool active) {
  // Time up to the switch is caught up first, under the old state, even if the state turns out to
  // be unchanged.
  if (!catchUp() || active == active_) return;
  active_ = active;
  if (options_.lifecycle) {
    if (active) options_.lifecycle->activate();
    else options_.lifecycle->deactivate();
  }
  checkExit();
}

void FrontEnd::drawn(bool stageRendered) {
  // The drop waits until the stage has been rendered on its new screen, so it is judged by that
  // screen and not the one left behind. Frames that skip the stage leave it pending.
  if (stageRendered && dropPending_) {
    dropPending_ = false;
    renderer_.dropLayersNotShown();
    if (options_.layersDropped) options_.layersDropped();
  }
  // What lies under a resting pointer can change from frame to frame, so the cursor is checked
  // without any movement.
  updateCursor();
}

void FrontEnd::updateCursor() {
  if (!options_.setHandCursor) return;
  const ScreenOverlay* overlay = options_.overlay;
  bool hand = overlay && overlay->takesPointer(pointer_) ? overlay->handCursorAt(pointer_) : stage_.handCursorAt(pointer_);
  // The host is called only when the cursor changes.
  if (hand_ == int(hand)) return;
  hand_ = hand;
  options_.setHandCursor(hand);
}

// ---------------------------------------------------------------- frames

FrontEnd::Frame FrontEnd::frame(bool visible) {
  Frame f;
  if (ended_) return f;
  // Done before the visibility check, so a screen change while hidden is still remembered.
  if (options_.dropLayersOnScreenChange) {
    if (Clip* root = stage_.root()) {
      int screen = root->currentFrame();
      if (screen != screen_) {
        // A screen_ of 0 means no screen was noted yet: going from 0 to 1 drops nothing, from 1 to
        // 4 does.
        if (screen_ != 0) dropPending_ = true;
        screen_ = screen;
      }
    }
  }
  if (!visible) return f;  // nothing is seen; the stage stays dirty and is drawn on return
  f.shown = true;
  const ScreenOverlay* overlay = options_.overlay;
  if (overlay && !overlay->empty()) f.overlay = overlay;
  // An opaque overlay hides the whole stage, so drawing it would be wasted.
  f.drawStage = !f.overlay || !f.overlay->opaque();
  return f;
}

}  // namespace sb
