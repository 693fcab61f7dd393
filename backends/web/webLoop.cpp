/*
 * Turns the page's animation frames and input events into steps of the stage's clock. frame() and
 * the input handlers first set clockAt_, which the front end reads back through behind() when it
 * asks how far the stage must advance. Input only runs the stage; drawing waits for frame(). The
 * overlay fields remember what the overlay canvas holds, so that nextFrameIn() and draw() judge by
 * the same state whether it must be painted again.
 */
#include "backends/web/webLoop.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/stage.h"
#include "runtime/render/painter.h"
#include "runtime/render/sceneRenderer.h"
#include "runtime/render/screenOverlay.h"
#include "backends/web/webServices.h"

namespace sb {

// The callbacks handed to front_ capture `this`, so the loop must stay at one address for its
// whole life.
WebLoop::WebLoop(Stage& stage, SceneRenderer& renderer, Painter& game, Painter& overlayPainter,
                 WebLifecycle& lifecycle, ScreenOverlay* overlay, WebLoopHooks hooks)
    : stage_(stage),
      renderer_(renderer),
      game_(game),
      overlayPainter_(overlayPainter),
      lifecycle_(lifecycle),
      hooks_(std::move(hooks)),
      front_(stage, renderer,
             FrontEndOptions{.overlay = overlay,
                             .lifecycle = &lifecycle,
                             .dropLayersOnScreenChange = true,
                             .behind = [this](std::int64_t stageNow) { return behind(clockAt_, stageNow); },
                             .setHandCursor = [this](bool hand) {
                               if (hooks_.setHandCursor) hooks_.setHandCursor(hand);
                             }}) {}

double WebLoop::realNow() const { return hooks_.now ? hooks_.now() : lastRealMs_; }

std::int64_t WebLoop::behind(double realMs, std::int64_t stageNow) {
  std::int64_t step = clock_.step(realMs, stageNow, asleep_);
  // The idle mark holds for a single step: once used it is cleared, and time after the wake-up is
  // not taken as idle until frame() sets it again.
  asleep_ = false;
  return step;
}

double WebLoop::frame(double realMs) {
  if (ended_) return -1;
  lastRealMs_ = clockAt_ = realMs;
  if (!front_.catchUp()) {
    finish();
    return -1;
  }
  draw();
  double next = nextFrameIn();
  // Until the next frame the stage has nothing to do: the gap is idle time, not a stall.
  asleep_ = next != 0 && visible_;
  return next;
}

double WebLoop::nextFrameIn() const {
  if (ended_) return -1;
  // Something drawn above the stage changed: the next frame shows it.
  const ScreenOverlay* overlay = front_.overlay();
  bool overlayUp = overlay && !overlay->empty();
  // An overlay that has just gone (overlayUp false, overlayShown_ still true) also wants a frame,
  // because its old picture must be cleared from the canvas.
  if (overlayRepaint_ || overlayUp != overlayShown_ || (overlayUp && overlay->version() != overlayVersion_)) return 0;
  std::int64_t due = stage_.nextDue();
  if (due < 0) return -1;
  // An overdue timer gives 0: due at 1000 with the stage at 1016 would be -16, and a negative
  // result means sleeping until an input.
  return static_cast<double>(std::max<std::int64_t>(0, due - stage_.now()));
}

bool WebLoop::drawAhead(double budgetMs) {
  // lastDrawAt_ is -1 until the stage has been drawn once, so nothing is drawn ahead of the first
  // picture.
  if (ended_ || !visible_ || lastDrawAt_ < 0) return false;
  return renderer_.drawAhead(stage_, game_, budgetMs);
}

// Input happens now: whatever was due before it runs first.
void WebLoop::input() {
  clockAt_ = realNow();
  if (!front_.catchUp()) finish();
}

void WebLoop::draw() {
  FrontEnd::Frame frame = front_.frame(visible_);
  if (!frame.shown) return;
  bool overlayUp = frame.overlay != nullptr;
  bool drawn = frame.drawStage && renderer_.render(stage_, game_);
  if (drawn) {
    ++redrawn_.frames;
    if (renderer_.redrewAll()) ++redrawn_.wholeFrames;
    redrawn_.pixels += static_cast<double>(totalArea(renderer_.changedAreas()));
    lastDrawAt_ = stage_.now();
  }
  bool overlayChanged = overlayUp ? (!overlayShown_ || frame.overlay->version() != overlayVersion_) : overlayShown_;
  if (overlayChanged || overlayRepaint_) {
    overlayPainter_.setTransform({});
    overlayPainter_.clear({0, 0, 0, 0});
    if (overlayUp) {
      // The overlay paints in stage units: at scale 2 its point (10, 5) lands on canvas pixel (20,
      // 10).
      double s = renderer_.scale();
      overlayPainter_.setTransform({s, 0, 0, s, 0, 0});
      frame.overlay->paint(overlayPainter_);
      overlayPainter_.setTransform({});
      overlayVersion_ = frame.overlay->version();
    }
    overlayShown_ = overlayUp;
    overlayRepaint_ = false;
  }
  if (drawn || overlayChanged) front_.drawn(drawn);
}

void WebLoop::finish() {
  if (ended_) return;
  lifecycle_.close();
  // Set before front_.end() and the hooks run, so a frame or input they cause returns at once and
  // the hooks are not called twice.
  ended_ = true;
  front_.end();
  if (hooks_.setHandCursor) hooks_.setHandCursor(false);
  if (hooks_.ended) hooks_.ended();
}

void WebLoop::resize(double cssW, double cssH, double pixelRatio, int maxCanvasSide) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes. A bad size
  // leaves the view as it was; a bad ratio counts as 1.
  if (!(cssW > 0) || !(cssH > 0) || !std::isfinite(cssW) || !std::isfinite(cssH)) return;
  if (!(pixelRatio > 0) || !std::isfinite(pixelRatio)) pixelRatio = 1;
  view_.windowW = cssW;
  view_.windowH = cssH;
  int pixelW = static_cast<int>(std::lround(cssW * pixelRatio));
  int pixelH = static_cast<int>(std::lround(cssH * pixelRatio));
  double scale = stageScaleFor(pixelW, pixelH, maxCanvasSide, StageFit::Letterbox);
  // At a ratio of 3, a fitted scale of 2.25 becomes 2; at a ratio of exactly 2 it stays 2.25.
  if (pixelRatio > 2) scale = std::min(scale, fineScaleCap);
  pixelRatio_ = pixelRatio;
  if (scale != renderer_.scale()) renderer_.setScale(scale);
  // Called even when the scale is unchanged, since the stage's area may have moved within the
  // window.
  if (hooks_.placeCanvases && hooks_.placeCanvases(view_.stageArea(), renderer_.width(), renderer_.height())) {
    renderer_.invalidate();
    overlayRepaint_ = true;
  }
}

void WebLoop::pointer(PointerPhase phase, int id, double x, double y, bool finger) {
  if (ended_ || !std::isfinite(x) || !std::isfinite(y)) return;
  clockAt_ = realNow();
  front_.pointer(phase, id, view_.toStage({x, y}), !finger, !finger);
  if (front_.ended()) finish();
}

bool WebLoop::backKey() {
  if (ended_) return false;
  clockAt_ = realNow();
  bool handled = front_.backKey();
  if (front_.ended()) finish();
  return handled;
}

void WebLoop::repaint() {
  renderer_.invalidate();
  overlayRepaint_ = true;
}

void WebLoop::pageClosing() {
  if (ended_) return;
  input();
  // The loop itself is not ended here, so a page brought back from the browser's cache can go on.
  lifecycle_.close();
}

void WebLoop::visibility(bool visible) {
  if (ended_ || visible == visible_) return;
  visible_ = visible;
  // The time a hidden page spends away is a stall, not an idle stretch.
  if (!visible) asleep_ = false;
  clockAt_ = realNow();
  front_.setActive(visible);
  if (front_.ended()) finish();
}

}  // namespace sb
