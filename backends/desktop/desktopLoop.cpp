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
    : stage_(stage),
      renderer_(renderer),
      window_(window),
      lifecycle_(lifecycle),
      options_(std::move(options)),
      front_(stage, renderer.scene(),
             FrontEndOptions{.overlay = options_.overlay,
                             .lifecycle = &lifecycle,
                             .dropLayersOnScreenChange = options_.dropLayersOnScreenChange,
                             .layersDropped = [] { returnFreedMemory(); },
                             .behind = [this](std::int64_t stageNow) { return behind(stageNow); },
                             .setHandCursor = [&window](bool hand) { window.setHandCursor(hand); }}) {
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
  // The pause before the next frame first draws ahead what a touch may show next, in pieces
  // that end a few ms before the frame is due and while no event waits.
  if (waitMs > drawAheadMarginMs && SDL_PollEvent(nullptr) == 0 && window_.visible()) {
    std::int64_t until = clockNow() + waitMs - drawAheadMarginMs;
    while (SDL_PollEvent(nullptr) == 0) {
      std::int64_t left = until - clockNow();
      if (left <= 0 || !renderer_.drawAhead(stage_, static_cast<double>(std::min<std::int64_t>(left, drawAheadSliceMs))))
        break;
    }
    waitMs = msToNextFrame();
  }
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

std::int64_t DesktopLoop::behind(std::int64_t stageNow) {
  std::int64_t step = clockNow() - origin_ - stageNow;
  if (step <= 0) return 0;
  if (step > options_.maxStepMs) {
    origin_ += step - options_.maxStepMs;
    step = options_.maxStepMs;
  }
  return step;
}

void DesktopLoop::catchUp() {
  if (!front_.catchUp()) finish(0);
}

void DesktopLoop::draw() {
  // Nothing is seen while minimised or hidden; the stage stays dirty and is drawn on return.
  FrontEnd::Frame frame = front_.frame(window_.visible());
  if (!frame.shown) return;
  const ScreenOverlay* overlay = frame.overlay;
  if (!overlay) {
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
    if (drawn) front_.drawn(true);
    return;
  }
  // A card that hides the whole game leaves it undrawn (and dirty) until the card goes.
  bool drawn = frame.drawStage && renderer_.render(stage_);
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
  if (recompose || drawn) front_.drawn(drawn);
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

void DesktopLoop::finish(int status) {
  if (done_) return;
  // The window closes or the game exits: what must outlive the program is written now.
  lifecycle_.close();
  done_ = true;
  status_ = status;
  front_.end();
}

namespace {
// SDL's fingers are numbered from 0; the mouse is a pointer of its own.
constexpr std::int64_t mousePointer = -1;
}  // namespace

void DesktopLoop::handle(const SDL_Event& e) {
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
        case SDL_WINDOWEVENT_FOCUS_GAINED: front_.setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: front_.setActive(false); break;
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
        // Unhandled, the back key does nothing here: the game offers its own way out.
        front_.backKey();
      } else if (e.key.keysym.sym == SDLK_F11) {
        window_.setFullScreen(!window_.fullScreen());
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are dropped. A press whose
      // release was lost (the button let go in another window) is simply replaced.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      front_.pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, mousePointer,
                     toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      front_.pointer(PointerPhase::Move, mousePointer, toStage(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                           : e.type == SDL_FINGERUP   ? PointerPhase::Up
                                                      : PointerPhase::Move;
      // A finger has no cursor and never hovers.
      front_.pointer(phase, e.tfinger.fingerId, view_.fractionToStage(e.tfinger.x, e.tfinger.y), false, false);
      break;
    }
    default:
      break;
  }
  if (front_.ended()) finish(0);
}

}  // namespace sb
