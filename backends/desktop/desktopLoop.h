#pragma once
// The desktop event loop: real time for the stage clock, window input for the stage's
// pointer, keys and focus for the lifecycle, and a new frame on screen only when the
// picture changed.
//
// Each turn waits for an event, at most until the stage's next frame tick is due (so a still
// scene costs one cheap clock step per frame and nothing else), handles every queued event,
// brings the stage clock up to real time and shows the stage if it changed or the window
// needs repainting.
//
// Only the areas of the image that changed go to the window (see DesktopWindow::show).
//
// With a screen overlay, what it shows is drawn once into a layer of its own, and the window
// shows a copy of the stage image with that layer over it; when only the stage changes, only
// its changed areas are copied and covered again.
//
// The pointer's way to the stage or the overlay, the back key, the frame pump and the cursor's
// rules are the front end's (runtime/render/frontEnd.h), as on the page and in the headless
// runner; this loop turns SDL's events into its pointers (the mouse, and the first finger down)
// and keeps the clock, the window and the composition.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/art/geometry.h"
#include "runtime/render/frontEnd.h"
#include "runtime/render/pixelRects.h"
#include "runtime/render/stageView.h"

union SDL_Event;

namespace sb {

class Stage;
class Renderer;
class DesktopWindow;
class DesktopLifecycle;
class ScreenOverlay;

struct LoopOptions {
  std::function<std::uint64_t()> clock;  // real milliseconds; SDL's tick counter when empty
  // The most the stage clock moves in one step. After a longer stall (a suspended machine, a
  // debugger) the game resumes where it was instead of racing through the missed time.
  std::int64_t maxStepMs = 250;
  ScreenOverlay* overlay = nullptr;  // drawn above the game; none when null
  // When the stage root moves to another frame (a game whose root frames are its screens),
  // the renderer's cached layers of the screen left behind are dropped rather than kept for a
  // return: the memory goes to the next screen's pictures.
  bool dropLayersOnScreenChange = false;
  // Runs once every turn, after the stage has caught up and before it is drawn: what the
  // backend's services finish on their own threads (a music track loaded) comes in here.
  std::function<void()> eachTurn;
};

class DesktopLoop {
 public:
  // Drawing ahead ends this long before the next frame is due, in pieces of at most this long,
  // so that an input arriving meanwhile waits no longer.
  static constexpr int drawAheadMarginMs = 4;
  static constexpr int drawAheadSliceMs = 6;

  DesktopLoop(Stage& stage, Renderer& renderer, DesktopWindow& window, DesktopLifecycle& lifecycle,
              LoopOptions options = {});
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  // Turns until the window is closed or the game exits; returns the exit status.
  int run();
  // One turn: waits up to waitMs for an event (0: takes only what is queued), handles every
  // queued event, advances the stage to the clock and shows it if needed. False once the
  // loop has ended.
  bool turn(int waitMs);
  // Milliseconds of real time until the stage's next frame tick.
  int msToNextFrame() const;

  void handle(const SDL_Event& event);
  // Advances the stage clock to the real clock (by at most maxStepMs).
  void catchUp();
  // Renders the stage and shows it if it changed, or shows the last image again if the
  // window needs repainting.
  void draw();

  bool done() const { return done_; }
  int status() const { return status_; }
  // Whether the game is in front (it has the keyboard focus).
  bool active() const { return front_.active(); }
  // The image last put in the window: the stage's own, or the stage with the overlay above.
  cairo_surface_t* shownImage() const;
  // How many times an image went to the window.
  std::uint64_t framesShown() const { return framesShown_; }

 private:
  std::int64_t clockNow() const;
  std::int64_t behind(std::int64_t stageNow);
  Point toStage(double x, double y) const;
  void windowResized();
  void finish(int status);
  void show(cairo_surface_t* image, const std::vector<PixelRect>& changed);
  // The stage image with the overlay's layer over it: all of it, or only some areas.
  bool composeAll(const ScreenOverlay& overlay);
  void composeAreas(const std::vector<PixelRect>& areas);
  void releaseComposed();

  Stage& stage_;
  Renderer& renderer_;
  DesktopWindow& window_;
  DesktopLifecycle& lifecycle_;
  LoopOptions options_;
  std::int64_t origin_ = 0;  // real time at which the stage clock read 0
  StageView view_;  // the window the stage is stretched over
  bool repaint_ = true;      // the window needs the image shown again
  bool reupload_ = false;    // ... and uploaded again
  FrontEnd front_;
  bool done_ = false;
  int status_ = 0;
  std::uint64_t framesShown_ = 0;

  // The stage image with the overlay drawn above it, and the overlay alone over its area
  // (device pixels); both exist only while the overlay shows something.
  cairo_surface_t* composed_ = nullptr;
  cairo_surface_t* overlayLayer_ = nullptr;
  PixelRect overlayArea_;
  std::uint64_t composedVersion_ = 0;
  bool composedOpaque_ = false;
  bool showingComposed_ = false;
};

}  // namespace sb
