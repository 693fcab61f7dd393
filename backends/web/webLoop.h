#pragma once
// The web page's loop: the browser's animation frames drive the stage clock (frameClock.h),
// the page's pointer, key, history and visibility events become the stage's pointer, the back
// key and the lifecycle, and the stage is drawn only when it changed.
//
// The page shows two canvases stacked over the stage's area of the window: the game, and above
// it the program's screen overlay, transparent where it shows nothing. While the overlay is
// modal it takes every pointer event and the back key; beneath an opaque overlay the stage is
// not drawn.
//
// The stage keeps its shape: it is the largest stage that fits the window, centred, with bands
// beside or above and below it that the page fills in the room's colour. The canvases have
// enough pixels for the window's device pixel ratio (stageScaleFor, letterboxed).
//
// One pointer drives the stage at a time: the first to go down (mouse, finger or pen), until it
// comes up; others are ignored meanwhile. Input is handled at once; what it changes is drawn on
// the next animation frame.
#include <cstdint>
#include <functional>

#include "runtime/art/geometry.h"
#include "runtime/render/stageView.h"
#include "backends/web/frameClock.h"

namespace sb {

class Stage;
class SceneRenderer;
class Painter;
class ScreenOverlay;
class WebLifecycle;

struct WebLoopHooks {
  // The canvases take `area` of the window (CSS pixels) and have pixelW x pixelH pixels.
  // Returns true when their pixels were lost (a canvas given a new size is blank).
  std::function<bool(const Rect& area, int pixelW, int pixelH)> placeCanvases;
  std::function<void(bool hand)> setHandCursor;
  // The game has exited: the page keeps its last picture.
  std::function<void()> ended;
};

enum class PointerPhase { Down, Move, Up, Cancel };

// What the game canvas was given to draw since the page opened: the renderer redraws only the
// areas that changed, so a still scene draws no frame and falling snow only the flakes' areas.
struct RedrawCount {
  std::uint64_t frames = 0;      // frames that drew anything
  std::uint64_t wholeFrames = 0;  // of them, those that redrew the whole canvas
  double pixels = 0;             // canvas pixels redrawn, over all frames
};

class WebLoop {
 public:
  WebLoop(Stage& stage, SceneRenderer& renderer, Painter& game, Painter& overlayPainter, WebLifecycle& lifecycle,
          ScreenOverlay* overlay, WebLoopHooks hooks);

  // One animation frame at real time `realMs`: advances the stage and draws what changed.
  void frame(double realMs);
  // The window is cssW x cssH CSS pixels at `pixelRatio` device pixels each; canvases larger
  // than maxCanvasSide pixels a side are avoided (0: no limit).
  void resize(double cssW, double cssH, double pixelRatio, int maxCanvasSide = 0);
  // A pointer event at window (CSS) coordinates; `pointer` tells pointers apart.
  void pointer(PointerPhase phase, int pointer, double x, double y);
  // The back key (Escape, the browser's back button); true when the game or a card took it.
  bool backKey();
  // The page was hidden or shown.
  void visibility(bool visible);
  // The page is going away (closed, reloaded, or put in the browser's cache of pages): the
  // lifecycle says the app is closing, so that what must outlive it is written now.
  void pageClosing();
  // The canvases lost their pixels (the browser restored a lost context): the next frame
  // draws everything again.
  void repaint();

  // Stops the game where it is (a fault it cannot go on from): no more frames or input.
  void end() { finish(); }
  bool ended() const { return ended_; }
  bool active() const { return active_; }
  const StageView& view() const { return view_; }
  std::uint64_t framesDrawn() const { return redrawn_.frames; }
  const RedrawCount& redrawn() const { return redrawn_; }
  // The last draw's stage time, for the page's first-picture measurement.
  std::int64_t lastDrawAt() const { return lastDrawAt_; }

 private:
  void draw();
  void finish();
  void updateCursor();
  void input();
  void pointerDown(Point p);
  void pointerMove(Point p, bool pressed);
  void pointerUp(Point p);

  Stage& stage_;
  SceneRenderer& renderer_;
  Painter& game_;
  Painter& overlayPainter_;
  WebLifecycle& lifecycle_;
  ScreenOverlay* overlay_;
  WebLoopHooks hooks_;
  FrameClock clock_;
  StageView view_{StageFit::Letterbox, 0, 0};
  double lastRealMs_ = 0;
  bool visible_ = true;
  bool active_ = true;
  bool ended_ = false;
  int pressed_ = -1;  // the pointer that is down, -1 for none
  bool pressOnOverlay_ = false;
  Point pointer_;
  int screen_ = 0;
  bool overlayShown_ = false;           // the overlay canvas holds a picture
  std::uint64_t overlayVersion_ = 0;    // of the picture it holds
  bool overlayRepaint_ = true;
  bool hand_ = false;
  RedrawCount redrawn_;
  std::int64_t lastDrawAt_ = -1;
};

}  // namespace sb
