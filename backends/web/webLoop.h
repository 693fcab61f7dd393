#pragma once
// The web page's loop: the browser's animation frames drive the stage clock (frameClock.h),
// the page's pointer, key, history and visibility events become the stage's pointer, the back
// key and the lifecycle, and the stage is drawn only when it changed.
//
// The page shows two canvases stacked over the stage's area of the window: the game, and above
// it the program's screen overlay, transparent where it shows nothing. The pointer's way to the
// stage or the overlay (one pointer at a time: the first to go down, mouse, finger or pen, until
// it comes up), the back key, what a frame draws and the cursor are the front end's
// (runtime/render/frontEnd.h), as on the desktop and in the headless runner.
//
// The stage keeps its shape: it is the largest stage that fits the window, centred, with bands
// beside or above and below it that the page fills in the room's colour. The canvases have
// enough pixels for the window's device pixel ratio (stageScaleFor, letterboxed); the layers
// drawn for another size are dropped when the size changes.
//
// The loop sleeps while nothing changes: each frame says when the next is wanted (at once while
// something moves, at the next timer, or not until an input), and the page asks the browser
// for no animation frame meanwhile. Input is handled at once, at the time it happens; what it
// changes is drawn on the next animation frame.
#include <cstdint>
#include <functional>

#include "runtime/art/geometry.h"
#include "runtime/render/frontEnd.h"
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
  // Real time (ms, the animation frames' clock) when input arrives; none: the last frame's.
  std::function<double()> now;
};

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
  // Returns how many ms from now the next frame is wanted: 0 for the next animation frame,
  // more to sleep until a timer is due, -1 to sleep until an input.
  double frame(double realMs);
  // How many ms from now the next frame is wanted (as frame() returns it), after an input.
  double nextFrameIn() const;
  // A pause between frames of `budgetMs`: the pictures a touch may show next are drawn ahead
  // (SceneRenderer::drawAhead). True while more remains to draw.
  bool drawAhead(double budgetMs);
  // The window is cssW x cssH CSS pixels at `pixelRatio` device pixels each; canvases larger
  // than maxCanvasSide pixels a side are avoided (0: no limit). On a display of more than two
  // device pixels a CSS pixel the canvas draws the stage at most fineScaleCap times its size:
  // measured on a phone (tools/web/phoneBench.mjs), a canvas of 2.25 stage sizes cost four
  // times what one of 2 did per tap, for a sharpness no eye tells apart at that density.
  void resize(double cssW, double cssH, double pixelRatio, int maxCanvasSide = 0);
  static constexpr double fineScaleCap = 2;
  // The window's device pixels per CSS pixel, as last given.
  double pixelRatio() const { return pixelRatio_; }
  // A pointer event at window (CSS) coordinates; `pointer` tells pointers apart; a finger
  // (`finger`) has no cursor and does not hover.
  void pointer(PointerPhase phase, int pointer, double x, double y, bool finger = false);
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
  bool active() const { return front_.active(); }
  const StageView& view() const { return view_; }
  std::uint64_t framesDrawn() const { return redrawn_.frames; }
  const RedrawCount& redrawn() const { return redrawn_; }
  // The last draw's stage time, for the page's first-picture measurement.
  std::int64_t lastDrawAt() const { return lastDrawAt_; }

 private:
  void draw();
  void finish();
  void input();
  double realNow() const;
  std::int64_t behind(double realMs, std::int64_t stageNow);

  Stage& stage_;
  SceneRenderer& renderer_;
  Painter& game_;
  Painter& overlayPainter_;
  WebLifecycle& lifecycle_;
  WebLoopHooks hooks_;
  FrameClock clock_;
  FrontEnd front_;
  StageView view_{StageFit::Letterbox, 0, 0};
  double lastRealMs_ = 0;
  double pixelRatio_ = 1;
  double clockAt_ = 0;       // the real time the front end's clock reads
  bool asleep_ = false;      // the last frame wanted no other: the time since is no stall
  bool visible_ = true;
  bool ended_ = false;
  bool overlayShown_ = false;           // the overlay canvas holds a picture
  std::uint64_t overlayVersion_ = 0;    // of the picture it holds
  bool overlayRepaint_ = true;
  RedrawCount redrawn_;
  std::int64_t lastDrawAt_ = -1;
};

}  // namespace sb
