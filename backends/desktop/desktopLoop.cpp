#include "backends/desktop/desktopLoop.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/render/screenOverlay.h"
#include "backends/desktop/desktopServices.h"
#include "backends/desktop/desktopWindow.h"
#include "backends/desktop/freeMemory.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo/cairoPainter.h"
#include "runtime/render/cairo/renderer.h"

namespace sb {

DesktopLoop::DesktopLoop(Stage& stage, Renderer& renderer, DesktopWindow& window, DesktopLifecycle& lifecycle,
                         LoopOptions options)
    : stage_(stage), renderer_(renderer), window_(window), lifecycle_(lifecycle), options_(std::move(options)) {
  if (!options_.clock) options_.clock = [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
  origin_ = clockNow() - stage_.now();
  SDL_DisableScreenSaver();
  windowResized();
}

DesktopLoop::~DesktopLoop() { releaseComposed(); }

std::int64_t DesktopLoop::clockNow() const { return static_cast<std::int64_t>(options_.clock()); }

int DesktopLoop::run() {
  while (turn(msToNextFrame())) {
  }
  return status_;
}

bool DesktopLoop::turn(int waitMs) {
  if (done_) return false;
  SDL_Event event;
  bool got = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0;
  while (got && !done_) {
    handle(event);
    got = SDL_PollEvent(&event) != 0;
  }
  if (done_) return false;
  catchUp();
  if (done_) return false;
  if (options_.eachTurn) options_.eachTurn();
  draw();
  return true;
}

int DesktopLoop::msToNextFrame() const {
  // Frame n is due at ceil(n * 1000 / frameRate) ms of stage time; the next one is the first
  // after the present stage time.
  std::int64_t now = stage_.now();
  std::int64_t next = now * Stage::frameRate / 1000 + 1;
  std::int64_t due = (next * 1000 + Stage::frameRate - 1) / Stage::frameRate;
  std::int64_t wait = origin_ + due - clockNow();
  return static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1000 / Stage::frameRate + 1));
}

void DesktopLoop::catchUp() {
  std::int64_t step = clockNow() - origin_ - stage_.now();
  if (step <= 0) return;
  if (step > options_.maxStepMs) {
    origin_ += step - options_.maxStepMs;
    step = options_.maxStepMs;
  }
  stage_.advance(step);
  if (lifecycle_.exitRequested()) finish(0);
}

void DesktopLoop::draw() {
  if (options_.dropLayersOnScreenChange && stage_.root()) {
    int screen = stage_.root()->currentFrame();
    if (screen != screen_) {
      if (screen_ != 0) {
        renderer_.clearCache();
        returnFreedMemory();
      }
      screen_ = screen;
    }
  }
  // Nothing is seen while minimised or hidden; the stage stays dirty and is drawn on return.
  if (!window_.visible()) return;
  const ScreenOverlay* overlay = options_.overlay;
  if (!overlay || overlay->empty()) {
    releaseComposed();
    bool drawn = renderer_.render(stage_);
    // Back from showing the overlay, the window holds the composed image.
    bool switched = showingComposed_;
    showingComposed_ = false;
    if (switched || reupload_) show(renderer_.surface(), {PixelRect{0, 0, renderer_.width(), renderer_.height()}});
    else if (drawn) show(renderer_.surface(), renderer_.changedAreas());
    else if (repaint_) show(renderer_.surface(), {});
    repaint_ = reupload_ = false;
    // The scene may have moved under a still pointer.
    if (drawn) updateCursor();
    return;
  }
  // A card that hides the whole game leaves it undrawn (and dirty) until the card goes.
  bool drawn = !overlay->opaque() && renderer_.render(stage_);
  bool sizeChanged = !composed_ || cairo_image_surface_get_width(composed_) != renderer_.width() ||
                     cairo_image_surface_get_height(composed_) != renderer_.height();
  bool recompose = sizeChanged || !showingComposed_ || overlay->version() != composedVersion_ ||
                   overlay->opaque() != composedOpaque_;
  if (recompose) {
    if (!composeAll(*overlay)) return;
    show(composed_, {PixelRect{0, 0, renderer_.width(), renderer_.height()}});
  } else if (drawn) {
    composeAreas(renderer_.changedAreas());
    show(composed_, renderer_.changedAreas());
  } else if (reupload_) {
    show(composed_, {PixelRect{0, 0, renderer_.width(), renderer_.height()}});
  } else if (repaint_) {
    show(composed_, {});
  }
  showingComposed_ = true;
  repaint_ = reupload_ = false;
  if (recompose || drawn) updateCursor();
}

void DesktopLoop::show(cairo_surface_t* image, const std::vector<PixelRect>& changed) {
  if (!image) return;
  window_.show(image, changed);
  ++framesShown_;
}

cairo_surface_t* DesktopLoop::shownImage() const { return showingComposed_ ? composed_ : renderer_.surface(); }

void DesktopLoop::releaseComposed() {
  if (composed_) cairo_surface_destroy(composed_);
  if (overlayLayer_) cairo_surface_destroy(overlayLayer_);
  composed_ = overlayLayer_ = nullptr;
  overlayArea_ = {};
}

bool DesktopLoop::composeAll(const ScreenOverlay& overlay) {
  int w = renderer_.width(), h = renderer_.height();
  if (!composed_ || cairo_image_surface_get_width(composed_) != w || cairo_image_surface_get_height(composed_) != h) {
    releaseComposed();
    composed_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(composed_) != CAIRO_STATUS_SUCCESS) {
      releaseComposed();
      return false;
    }
  }
  // The overlay alone, over the part of the stage it draws on.
  double scale = renderer_.scale();
  Rect area = overlay.paintArea();
  PixelRect pixels = pixelsTouched({area.x * scale, area.y * scale, area.w * scale, area.h * scale}, 0, {0, 0, w, h});
  if (!overlayLayer_ || !(pixels == overlayArea_)) {
    if (overlayLayer_) cairo_surface_destroy(overlayLayer_);
    overlayLayer_ = nullptr;
    overlayArea_ = pixels;
    if (!pixels.empty()) {
      overlayLayer_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.w, pixels.h);
      if (cairo_surface_status(overlayLayer_) != CAIRO_STATUS_SUCCESS) {
        releaseComposed();
        return false;
      }
    }
  }
  if (overlayLayer_) {
    CairoPainter p(overlayLayer_);
    p.clear({0, 0, 0, 0});
    p.setTransform({scale, 0, 0, scale, -double(pixels.x), -double(pixels.y)});
    overlay.paint(p);
  }
  composedVersion_ = overlay.version();
  composedOpaque_ = overlay.opaque();
  composeAreas({PixelRect{0, 0, w, h}});
  return true;
}

void DesktopLoop::composeAreas(const std::vector<PixelRect>& areas) {
  if (!composed_ || areas.empty()) return;
  cairo_surface_t* game = renderer_.surface();
  cairo_t* cr = cairo_create(composed_);
  for (const auto& a : areas) cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (composedOpaque_ || !game) {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
  } else {
    cairo_surface_flush(game);
    cairo_set_source_surface(cr, game, 0, 0);
  }
  cairo_paint(cr);
  if (overlayLayer_) {
    // A blit on whole pixels: each area comes out as it would in a full composition.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, overlayLayer_, overlayArea_.x, overlayArea_.y);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(composed_);
}

Point DesktopLoop::toStage(double x, double y) const { return view_.toStage({x, y}); }

void DesktopLoop::windowResized() {
  int w = 0, h = 0;
  window_.size(w, h);
  if (w <= 0 || h <= 0) return;  // minimised on some systems; the last size still holds
  view_.windowW = w;
  view_.windowH = h;
  double scale = window_.stageScale();
  if (scale != renderer_.scale()) renderer_.setScale(scale);
  repaint_ = true;
}

void DesktopLoop::setActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on) lifecycle_.activate();
  else lifecycle_.deactivate();
}

void DesktopLoop::updateCursor() {
  const ScreenOverlay* overlay = options_.overlay;
  if (overlay && overlay->takesPointer(pointer_)) window_.setHandCursor(overlay->handCursorAt(pointer_));
  else window_.setHandCursor(stage_.handCursorAt(pointer_));
}

void DesktopLoop::pointerDown(Point p) {
  pointer_ = p;
  ScreenOverlay* overlay = options_.overlay;
  pressOnOverlay_ = overlay && overlay->takesPointer(p);
  if (pressOnOverlay_) overlay->pointerDown(p);
  else stage_.pointerDown(p);
}

void DesktopLoop::pointerMove(Point p, bool pressed) {
  pointer_ = p;
  ScreenOverlay* overlay = options_.overlay;
  // A drag stays with whoever took its press, unless a card has come up since.
  bool toOverlay = overlay && (overlay->modal() || (pressed ? pressOnOverlay_ : overlay->takesPointer(p)));
  if (toOverlay) overlay->pointerMove(p);
  else stage_.pointerMove(p);
}

void DesktopLoop::pointerUp(Point p) {
  pointer_ = p;
  ScreenOverlay* overlay = options_.overlay;
  bool toOverlay = overlay && (overlay->modal() || pressOnOverlay_);
  pressOnOverlay_ = false;
  if (toOverlay) overlay->pointerUp(p);
  else stage_.pointerUp(p);
}

void DesktopLoop::finish(int status) {
  if (done_) return;
  // The window closes or the game exits: what must outlive the program is written now.
  lifecycle_.close();
  done_ = true;
  status_ = status;
}

void DesktopLoop::handle(const SDL_Event& e) {
  // Input happens now: whatever was due before it runs first.
  auto input = [&] {
    catchUp();
    return !done_;
  };
  switch (e.type) {
    case SDL_QUIT:
      finish(0);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != window_.id()) return;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: windowResized(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: repaint_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: if (input()) setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: if (input()) setActive(false); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      repaint_ = reupload_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      window_.textureLost();
      repaint_ = reupload_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) return;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        if (!input()) return;
        // A card on screen is closed by the back key, which the game then never sees.
        if (options_.overlay && options_.overlay->backKey()) break;
        // Unhandled, the back key does nothing here: the game offers its own way out.
        lifecycle_.pressKey("back");
      } else if (e.key.keysym.sym == SDLK_F11) {
        window_.setFullScreen(!window_.fullScreen());
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as finger events; SDL's mouse copies of them are dropped. A press whose
      // release was lost (the button let go in another window) is simply replaced.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || press_ == Press::Finger) return;
      if (!input()) return;
      press_ = Press::Mouse;
      pointerDown(toStage(e.button.x, e.button.y));
      updateCursor();
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || press_ != Press::Mouse) return;
      if (!input()) return;
      press_ = Press::Nobody;
      pointerUp(toStage(e.button.x, e.button.y));
      updateCursor();
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || press_ == Press::Finger) return;
      if (!input()) return;
      pointerMove(toStage(e.motion.x, e.motion.y), press_ == Press::Mouse);
      updateCursor();
      break;
    case SDL_FINGERDOWN:
      // The stage has one pointer: the first finger down drives it until it lifts.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Nobody) return;
      if (!input()) return;
      press_ = Press::Finger;
      finger_ = e.tfinger.fingerId;
      pointerDown(view_.fractionToStage(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Finger || e.tfinger.fingerId != finger_) return;
      if (!input()) return;
      pointerMove(view_.fractionToStage(e.tfinger.x, e.tfinger.y), true);
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Finger || e.tfinger.fingerId != finger_) return;
      if (!input()) return;
      press_ = Press::Nobody;
      pointerUp(view_.fractionToStage(e.tfinger.x, e.tfinger.y));
      break;
    default:
      break;
  }
  if (lifecycle_.exitRequested()) finish(0);
}

}  // namespace sb
