/*
 * Maps points between window and stage and picks the render scale. stageArea gives the rectangle
 * the stage fills, and toStage and toWindow are opposite mappings through it; toStage handles
 * stretching by itself, so a window with no width still maps y.
 */
#include "runtime/render/stageView.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/stage.h"

namespace sb {

Rect StageView::stageArea() const {
  if (fit == StageFit::Stretch || !(windowW > 0) || !(windowH > 0)) return {0, 0, windowW, windowH};
  // The smaller ratio lets both sides fit; the side with room to spare gets half of the remainder
  // as a band at each end.
  double k = std::min(windowW / Stage::width, windowH / Stage::height);
  double w = Stage::width * k, h = Stage::height * k;
  return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

Point StageView::toStage(Point p) const {
  if (fit == StageFit::Stretch)
    return {windowW > 0 ? p.x * Stage::width / windowW : p.x, windowH > 0 ? p.y * Stage::height / windowH : p.y};
  Rect a = stageArea();
  if (!(a.w > 0) || !(a.h > 0)) return p;
  return {(p.x - a.x) * Stage::width / a.w, (p.y - a.y) * Stage::height / a.h};
}

Point StageView::fractionToStage(double fx, double fy) const {
  if (fit == StageFit::Stretch) return {fx * Stage::width, fy * Stage::height};
  // Fractions cover the whole window, bands included, so they become window coordinates first.
  return toStage({fx * windowW, fy * windowH});
}

Point StageView::toWindow(Point s) const {
  Rect a = stageArea();
  return {a.x + s.x * a.w / Stage::width, a.y + s.y * a.h / Stage::height};
}

Point windowToStage(double x, double y, int windowW, int windowH) {
  return StageView{StageFit::Stretch, static_cast<double>(windowW), static_cast<double>(windowH)}.toStage({x, y});
}

double stageScaleFor(int pixelW, int pixelH, int maxTextureSize, StageFit fit) {
  double across = pixelW / Stage::width, down = pixelH / Stage::height;
  double need = fit == StageFit::Stretch ? std::max(across, down) : std::min(across, down);
  // A need of 1.3 gives ceil(5.2) / 4 = 1.5. The tiny subtraction keeps a need of 1.25 that
  // rounding error lifted slightly from jumping to 1.5.
  double scale = std::ceil(need * 4 - 1e-9) / 4;
  if (maxTextureSize > 0) {
    // Largest quarter step whose image still fits the texture limit in both directions.
    double fits = std::min(maxTextureSize / Stage::width, maxTextureSize / Stage::height);
    scale = std::min(scale, std::floor(fits * 4) / 4);
  }
  return std::clamp(scale, 0.25, 8.0);
}

}  // namespace sb
