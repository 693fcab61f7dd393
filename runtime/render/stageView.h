#pragma once
// Where the stage sits in a window, and the pointer's way from the window onto the stage. Plain
// arithmetic, shared by every backend: the desktop window stretches the stage over all of
// itself; a browser page letterboxes it (the largest stage of its own shape, centred, with bands
// beside or above and below it).
#include "runtime/art/geometry.h"

namespace sb {

enum class StageFit {
  Stretch,    // the whole window, x and y scaled apart
  Letterbox,  // the stage's own shape, as large as fits, centred
};

struct StageView {
  StageFit fit = StageFit::Stretch;
  double windowW = 0, windowH = 0;  // in window coordinates (what pointer events carry)

  // The stage's area in window coordinates; the whole window when stretched.
  Rect stageArea() const;
  // A point in window coordinates as a point on the stage (outside the stage's area when the
  // window point lies in a letterbox band). A window of no size leaves points as they are.
  Point toStage(Point window) const;
  // A point given as fractions 0..1 of the window (touch events) as a point on the stage.
  Point fractionToStage(double fx, double fy) const;
  // A stage point in window coordinates.
  Point toWindow(Point stage) const;
};

// A point in window coordinates (what mouse events carry) as a point on the stage, for a
// window of windowW x windowH that the stage is stretched over.
Point windowToStage(double x, double y, int windowW, int windowH);

// The render scale for a window of pixelW x pixelH pixels: enough device pixels per stage pixel
// to cover the stage's area of the window in both directions (stretched: the whole window;
// letterboxed: the stage's own shape inside it), rounded up to a quarter so a small resize
// keeps the scale, and kept within [0.25, 8]. A positive maxTextureSize lowers it so the image
// fits a texture of that side.
double stageScaleFor(int pixelW, int pixelH, int maxTextureSize = 0, StageFit fit = StageFit::Stretch);

}  // namespace sb
