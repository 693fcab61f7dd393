#pragma once
// The desktop event loop: real time for the stage clock, window input for the stage's
// pointer, keys and focus for the lifecycle, and a new frame on screen only when the
// picture changed.
//
// Each turn waits for an event, at most until the stage's next frame tick is due (so a still
// scene costs one cheap clock step per frame and nothing else), handles every queued event,
// brings the stage clock up to real time and shows the stage if it changed or the window
// needs repainting.
#include <cstdint>
#include <functional>

#include "platform/art/geometry.h"

union SDL_Event;

namespace sb {

class Stage;
class Renderer;
class DesktopWindow;
class DesktopLifecycle;

struct LoopOptions {
  std::function<std::uint64_t()> clock;  // real milliseconds; SDL's tick counter when empty
  // The most the stage clock moves in one step. After a longer stall (a suspended machine, a
  // debugger) the game resumes where it was instead of racing through the missed time.
  std::int64_t maxStepMs = 250;
};

class DesktopLoop {
 public:
  DesktopLoop(Stage& stage, Renderer& renderer, DesktopWindow& window, DesktopLifecycle& lifecycle,
              LoopOptions options = {});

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
  bool active() const { return active_; }

 private:
  std::int64_t clockNow() const;
  Point toStage(double x, double y) const;
  void windowResized();
  void setActive(bool on);
  void updateCursor();
  void finish(int status);

  enum class Press { Nobody, Mouse, Finger };

  Stage& stage_;
  Renderer& renderer_;
  DesktopWindow& window_;
  DesktopLifecycle& lifecycle_;
  LoopOptions options_;
  std::int64_t origin_ = 0;  // real time at which the stage clock read 0
  int windowW_ = 0, windowH_ = 0;
  bool repaint_ = true;      // the window needs the image shown again
  bool reupload_ = false;    // ... and uploaded again
  bool active_ = true;
  Press press_ = Press::Nobody;
  std::int64_t finger_ = 0;  // the finger that pressed; other fingers are ignored
  bool done_ = false;
  int status_ = 0;
};

}  // namespace sb
