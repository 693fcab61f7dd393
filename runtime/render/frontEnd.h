#pragma once
// What stands between a backend and the stage, the same wherever the game runs (a desktop
// window, a web page, the headless runner): the one pointer that drives the stage, the screen
// overlay's share of the input, the stage clock brought up to the backend's clock, what a
// frame has to draw and the cursor. A backend keeps only what differs: where its events and
// its clock come from, how it presents pixels, and what the cursor looks like.
//
// Pointer: one pointer drives the stage at a time. The first to go down (mouse, finger or pen)
// has it until it comes up or is cancelled; the others are ignored meanwhile. A down from the
// pointer already down is a fresh press (its release was lost). A cancelled press ends where
// the pointer was last seen. A move with nothing pressed is a hover, from a pointer that can
// hover (a mouse, a pen); a finger's is dropped.
//
// Overlay: the overlay takes a pointer event where it says it does, every event while it is
// modal, and a drag stays with whoever took its press unless a card has come up since. The
// back key is offered to the overlay first and goes to the game only when the overlay left it.
// Beneath an opaque overlay the stage is not drawn.
//
// Clock: input happens now, so whatever was due before it runs first; the backend's clock says
// how far the stage is behind. Once the game asks to exit, the front end ends (if it was told
// to): no more input or frames.
//
// Frames: the frame pump says what a frame must draw; when the stage root moves to another
// frame (a game whose root frames are its screens) the cached layers of the screen left behind
// may be dropped, once the new screen's first frame has been drawn (so that what was drawn
// ahead for it is kept). Once something was drawn, the cursor follows what lies under the
// pointer.
#include <cstdint>
#include <functional>

#include "runtime/art/geometry.h"

namespace sb {

class Stage;
class SceneRenderer;
class ScreenOverlay;
class HostLifecycle;

enum class PointerPhase { Down, Move, Up, Cancel };

struct FrontEndOptions {
  ScreenOverlay* overlay = nullptr;     // drawn above the stage; none when null
  HostLifecycle* lifecycle = nullptr;   // the back key, focus and the exit request
  // The front end ends once the game asks to exit (a window or a page); the headless runner
  // goes on answering commands.
  bool endsOnExit = true;
  // A screen left behind gives its pictures' memory up for the next one.
  bool dropLayersOnScreenChange = false;
  std::function<void()> layersDropped{};  // after such a drop (the desktop hands memory back)
  // How far the stage clock is behind the backend's clock, given the stage's time (0 when it
  // is there); none: the stage moves only by advance().
  std::function<std::int64_t(std::int64_t stageNow)> behind{};
  std::function<void(bool hand)> setHandCursor{};  // called when the cursor's look changes
};

class FrontEnd {
 public:
  FrontEnd(Stage& stage, SceneRenderer& renderer, FrontEndOptions options);
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // ---- the clock
  // Brings the stage up to the backend's clock; false once the front end has ended.
  bool catchUp();
  // Moves the stage clock on by `ms` (the headless runner's wait).
  void advance(std::int64_t ms);

  // ---- input, in stage coordinates
  // One pointer's event; `hovers`: a move of this pointer with nothing pressed is a hover.
  // `hasCursor`: the cursor follows this pointer (a mouse, a pen).
  void pointer(PointerPhase phase, std::int64_t id, Point p, bool hovers = true, bool hasCursor = true);
  // The back key: the overlay's first, then the game's; true when either took it.
  bool backKey();
  // The game in front or sent to the back (focus, the page's visibility); repeats are dropped.
  void setActive(bool active);
  bool active() const { return active_; }
  // Whether a pointer is down, and which.
  bool pressed() const { return pressed_; }
  std::int64_t pressedPointer() const { return pressedId_; }

  // ---- frames
  struct Frame {
    bool shown = false;                    // someone can see the picture: draw it
    bool drawStage = false;                // the stage is to be rendered
    const ScreenOverlay* overlay = nullptr;  // the overlay to show above it, when it shows anything
  };
  // What this frame draws; `visible`: whether anyone can see the picture (a minimised window, a
  // hidden page draw nothing and stay dirty until they are seen again).
  Frame frame(bool visible = true);
  // The frame drew something (`stageRendered`: the stage itself was rendered): the cursor
  // follows what is now under the pointer, and a screen left behind gives its layers up.
  void drawn(bool stageRendered);
  void updateCursor();

  // ---- the end
  void end();
  bool ended() const { return ended_; }

  Stage& stage() { return stage_; }
  ScreenOverlay* overlay() const { return options_.overlay; }
  Point lastPointer() const { return pointer_; }

 private:
  void checkExit();
  void down(Point p);
  void move(Point p, bool pressed);
  void up(Point p);

  Stage& stage_;
  SceneRenderer& renderer_;
  FrontEndOptions options_;
  bool pressed_ = false;
  std::int64_t pressedId_ = 0;
  bool pressOnOverlay_ = false;  // the press went to the overlay
  Point pointer_;                // where a pointer was last seen
  int screen_ = 0;               // the root's frame at the last frame
  bool dropPending_ = false;     // a screen was left: its layers go after the next render
  bool active_ = true;
  bool ended_ = false;
  int hand_ = -1;  // the cursor's look as last set: -1 never, 0 arrow, 1 hand
};

}  // namespace sb
