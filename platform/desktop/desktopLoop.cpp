#include "platform/desktop/desktopLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/desktopServices.h"
#include "platform/desktop/desktopWindow.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"

namespace sb {

DesktopLoop::DesktopLoop(Stage& stage, Renderer& renderer, DesktopWindow& window, DesktopLifecycle& lifecycle,
                         LoopOptions options)
    : stage_(stage), renderer_(renderer), window_(window), lifecycle_(lifecycle), options_(std::move(options)) {
  // Without a clock of its own the loop uses SDL's milliseconds. This must be settled before the
  // next line reads the clock.
  if (!options_.clock) options_.clock = [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
  // The clock reading at which stage time was 0. The stage is on time when origin_ plus its time
  // equals the clock.
  origin_ = clockNow() - stage_.now();
  SDL_DisableScreenSaver();
  windowResized();
}

std::int64_t DesktopLoop::clockNow() const { return static_cast<std::int64_t>(options_.clock()); }

int DesktopLoop::run() {
  while (turn(msToNextFrame())) {
  }
  return status_;
}

// Waits at most waitMs for a first event, then empties the queue without waiting. Returns false
// once the loop is finished, and in that case draws nothing more.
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
  draw();
  return true;
}

int DesktopLoop::msToNextFrame() const {
  // Frame n is due at ceil(n * 1000 / frameRate) ms of stage time; the next one is the first
  // after the present stage time.
  std::int64_t now = stage_.now();
  // At a frame rate of 30, for example, stage time 33 gives frame 1, due at 34 ms; stage time 34
  // gives frame 2, due at 67 ms.
  std::int64_t next = now * Stage::frameRate / 1000 + 1;
  std::int64_t due = (next * 1000 + Stage::frameRate - 1) / Stage::frameRate;
  std::int64_t wait = origin_ + due - clockNow();
  // A late frame gives 0, which makes turn poll without sleeping. The upper bound wakes the loop
  // about once per frame even if the clock jumps back.
  return static_cast<int>(std::clamp<std::int64_t>(wait, 0, 1000 / Stage::frameRate + 1));
}

// Advances the stage by the time passed since its last step. It runs before input as well as
// before drawing, so it may be called many times in a turn and often has nothing to do.
void DesktopLoop::catchUp() {
  std::int64_t step = clockNow() - origin_ - stage_.now();
  if (step <= 0) return;
  if (step > options_.maxStepMs) {
    // Time beyond the longest step is dropped, not played back later. With maxStepMs 250 and 5000
    // ms passed, the origin moves 4750 later and the stage advances 250.
    origin_ += step - options_.maxStepMs;
    step = options_.maxStepMs;
  }
  stage_.advance(step);
  if (lifecycle_.exitRequested()) finish(0);
}

void DesktopLoop::draw() {
  // Nothing is seen while minimised or hidden; the stage stays dirty and is drawn on return.
  if (!window_.visible()) return;
  bool drawn = renderer_.render(stage_);
  if (drawn || repaint_) window_.show(renderer_.surface(), drawn || reupload_);
  repaint_ = reupload_ = false;
  // The scene may have moved under a still pointer.
  if (drawn) updateCursor();
}

Point DesktopLoop::toStage(double x, double y) const { return windowToStage(x, y, windowW_, windowH_); }

void DesktopLoop::windowResized() {
  int w = 0, h = 0;
  window_.size(w, h);
  if (w <= 0 || h <= 0) return;  // minimised on some systems; the last size still holds
  windowW_ = w;
  windowH_ = h;
  double scale = window_.stageScale();
  if (scale != renderer_.scale()) renderer_.setScale(scale);
  repaint_ = true;
}

// Passes on only real changes, so a repeated focus event does not activate or deactivate the game
// twice.
void DesktopLoop::setActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on) lifecycle_.activate();
  else lifecycle_.deactivate();
}

void DesktopLoop::updateCursor() { window_.setHandCursor(stage_.handCursorAt(stage_.pointer())); }

// The first call wins: a later one does not change the status.
void DesktopLoop::finish(int status) {
  if (done_) return;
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
      stage_.pointerDown(toStage(e.button.x, e.button.y));
      updateCursor();
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || press_ != Press::Mouse) return;
      if (!input()) return;
      press_ = Press::Nobody;
      stage_.pointerUp(toStage(e.button.x, e.button.y));
      updateCursor();
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || press_ == Press::Finger) return;
      if (!input()) return;
      stage_.pointerMove(toStage(e.motion.x, e.motion.y));
      updateCursor();
      break;
    case SDL_FINGERDOWN:
      // The stage has one pointer: the first finger down drives it until it lifts.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Nobody) return;
      if (!input()) return;
      press_ = Press::Finger;
      finger_ = e.tfinger.fingerId;
      stage_.pointerDown({e.tfinger.x * Stage::width, e.tfinger.y * Stage::height});
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Finger || e.tfinger.fingerId != finger_) return;
      if (!input()) return;
      stage_.pointerMove({e.tfinger.x * Stage::width, e.tfinger.y * Stage::height});
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || press_ != Press::Finger || e.tfinger.fingerId != finger_) return;
      if (!input()) return;
      press_ = Press::Nobody;
      stage_.pointerUp({e.tfinger.x * Stage::width, e.tfinger.y * Stage::height});
      break;
    default:
      break;
  }
  if (lifecycle_.exitRequested()) finish(0);
}

}  // namespace sb
