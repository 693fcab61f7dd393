#include "backends/web/webLoop.h"

#include <cmath>

#include "runtime/display/stage.h"
#include "runtime/render/painter.h"
#include "runtime/render/sceneRenderer.h"
#include "runtime/render/screenOverlay.h"
#include "backends/web/webServices.h"

namespace sb {

WebLoop::WebLoop(Stage& stage, SceneRenderer& renderer, Painter& game, Painter& overlayPainter,
                 WebLifecycle& lifecycle, ScreenOverlay* overlay, WebLoopHooks hooks)
    : stage_(stage),
      renderer_(renderer),
      game_(game),
      overlayPainter_(overlayPainter),
      lifecycle_(lifecycle),
      overlay_(overlay),
      hooks_(std::move(hooks)) {}

void WebLoop::frame(double realMs) {
  if (ended_) return;
  lastRealMs_ = realMs;
  std::int64_t step = clock_.step(realMs, stage_.now());
  if (step > 0) stage_.advance(step);
  if (lifecycle_.exitRequested()) {
    finish();
    return;
  }
  draw();
}

// Input happens now: whatever was due before it runs first.
void WebLoop::input() {
  std::int64_t step = clock_.step(lastRealMs_, stage_.now());
  if (step > 0) stage_.advance(step);
}

void WebLoop::draw() {
  if (Clip* root = stage_.root()) {
    // A screen left behind gives its pictures' memory up for the next one.
    int screen = root->currentFrame();
    if (screen != screen_) {
      if (screen_ != 0) renderer_.clearCache();
      screen_ = screen;
    }
  }
  if (!visible_) return;  // nothing is seen; the stage stays dirty and is drawn on return
  bool overlayUp = overlay_ && !overlay_->empty();
  bool drawn = false;
  if (!overlayUp || !overlay_->opaque()) drawn = renderer_.render(stage_, game_);
  if (drawn) {
    ++redrawn_.frames;
    if (renderer_.redrewAll()) ++redrawn_.wholeFrames;
    redrawn_.pixels += static_cast<double>(totalArea(renderer_.changedAreas()));
    lastDrawAt_ = stage_.now();
  }
  bool overlayChanged = overlayUp ? (!overlayShown_ || overlay_->version() != overlayVersion_) : overlayShown_;
  if (overlayChanged || overlayRepaint_) {
    overlayPainter_.setTransform({});
    overlayPainter_.clear({0, 0, 0, 0});
    if (overlayUp) {
      double s = renderer_.scale();
      overlayPainter_.setTransform({s, 0, 0, s, 0, 0});
      overlay_->paint(overlayPainter_);
      overlayPainter_.setTransform({});
      overlayVersion_ = overlay_->version();
    }
    overlayShown_ = overlayUp;
    overlayRepaint_ = false;
  }
  if (drawn || overlayChanged) updateCursor();
}

void WebLoop::finish() {
  if (ended_) return;
  lifecycle_.close();
  ended_ = true;
  pressed_ = -1;
  if (hooks_.setHandCursor) hooks_.setHandCursor(false);
  if (hooks_.ended) hooks_.ended();
}

void WebLoop::resize(double cssW, double cssH, double pixelRatio, int maxCanvasSide) {
  if (!(cssW > 0) || !(cssH > 0) || !std::isfinite(cssW) || !std::isfinite(cssH)) return;
  if (!(pixelRatio > 0) || !std::isfinite(pixelRatio)) pixelRatio = 1;
  view_.windowW = cssW;
  view_.windowH = cssH;
  int pixelW = static_cast<int>(std::lround(cssW * pixelRatio));
  int pixelH = static_cast<int>(std::lround(cssH * pixelRatio));
  double scale = stageScaleFor(pixelW, pixelH, maxCanvasSide, StageFit::Letterbox);
  if (scale != renderer_.scale()) renderer_.setScale(scale);
  if (hooks_.placeCanvases && hooks_.placeCanvases(view_.stageArea(), renderer_.width(), renderer_.height())) {
    renderer_.invalidate();
    overlayRepaint_ = true;
  }
}

void WebLoop::updateCursor() {
  bool hand = overlay_ && overlay_->takesPointer(pointer_) ? overlay_->handCursorAt(pointer_)
                                                           : stage_.handCursorAt(pointer_);
  if (hand == hand_) return;
  hand_ = hand;
  if (hooks_.setHandCursor) hooks_.setHandCursor(hand);
}

void WebLoop::pointerDown(Point p) {
  pressOnOverlay_ = overlay_ && overlay_->takesPointer(p);
  if (pressOnOverlay_) overlay_->pointerDown(p);
  else stage_.pointerDown(p);
}

void WebLoop::pointerMove(Point p, bool pressed) {
  // A drag stays with whoever took its press, unless a card has come up since.
  bool toOverlay = overlay_ && (overlay_->modal() || (pressed ? pressOnOverlay_ : overlay_->takesPointer(p)));
  if (toOverlay) overlay_->pointerMove(p);
  else stage_.pointerMove(p);
}

void WebLoop::pointerUp(Point p) {
  bool toOverlay = overlay_ && (overlay_->modal() || pressOnOverlay_);
  pressOnOverlay_ = false;
  if (toOverlay) overlay_->pointerUp(p);
  else stage_.pointerUp(p);
}

void WebLoop::pointer(PointerPhase phase, int id, double x, double y) {
  if (ended_ || !std::isfinite(x) || !std::isfinite(y)) return;
  Point p = view_.toStage({x, y});
  switch (phase) {
    case PointerPhase::Down:
      if (pressed_ != -1) return;  // another pointer drives the stage
      input();
      pressed_ = id;
      pointer_ = p;
      pointerDown(p);
      break;
    case PointerPhase::Move:
      if (pressed_ != -1 && id != pressed_) return;
      input();
      pointer_ = p;
      pointerMove(p, pressed_ != -1);
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      // A cancelled press (the browser took the touch over) ends where the pointer was last seen.
      if (id != pressed_) return;
      input();
      pressed_ = -1;
      if (phase == PointerPhase::Up) pointer_ = p;
      pointerUp(pointer_);
      break;
  }
  if (lifecycle_.exitRequested()) finish();
}

bool WebLoop::backKey() {
  if (ended_) return false;
  input();
  // A card on screen is closed by the back key, which the game then never sees.
  bool handled = (overlay_ && overlay_->backKey()) || lifecycle_.pressKey("back");
  if (lifecycle_.exitRequested()) finish();
  return handled;
}

void WebLoop::repaint() {
  renderer_.invalidate();
  overlayRepaint_ = true;
}

void WebLoop::pageClosing() {
  if (ended_) return;
  input();
  lifecycle_.close();
}

void WebLoop::visibility(bool visible) {
  if (ended_ || visible == visible_) return;
  visible_ = visible;
  if (visible == active_) return;
  active_ = visible;
  input();
  if (visible) lifecycle_.activate();
  else lifecycle_.deactivate();
  if (lifecycle_.exitRequested()) finish();
}

}  // namespace sb
