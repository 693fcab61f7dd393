/*
 * Paints a symbol by walking its placements recursively, handing matrix, opacity and tint down as
 * arguments, so no clips are built.
 */
#include "runtime/render/artPicture.h"

#include <algorithm>

#include "runtime/render/painter.h"
#include "runtime/render/shapePainting.h"

namespace sb {

namespace {

constexpr int maxDepth = artLimits::nesting;  // the art loader refuses deeper nesting; this is a backstop

void drawSymbol(Painter& p, const ArtLibrary& art, const Symbol& sym, int frame, const Matrix& m, double alpha,
                const Tint* tint, int depth) {
  // Written as !(alpha > 0) so that a NaN opacity stops here too.
  if (depth > maxDepth || !(alpha > 0) || !m.invertible()) return;
  p.setTransform(m);
  for (const Shape* s : sym.shapesOn(frame)) paintShape(p, *s, tint, alpha, nullptr);
  for (const Placement& pl : sym.placements) {
    if (!pl.visible || !pl.frames.holds(frame)) continue;
    const Symbol* child = art.find(pl.symbol);
    if (!child) continue;
    Matrix cm = m * Matrix::fromParts(pl.x, pl.y, pl.scaleX, pl.scaleY, pl.rotation);
    // A placement's own tint replaces the inherited one, while opacities multiply: 0.5 within 0.5
    // paints at 0.25.
    drawSymbol(p, art, *child, 1, cm, alpha * std::clamp(pl.alpha, 0.0, 1.0), pl.tint ? &*pl.tint : tint, depth + 1);
  }
}

}  // namespace

bool drawArtSymbol(Painter& painter, const ArtLibrary& art, const std::string& symbol, const Matrix& m, double alpha,
                   int frame) {
  const Symbol* sym = art.find(symbol);
  if (!sym) return false;
  painter.save();
  // drawSymbol sets whole transforms rather than adding to the current one, so the painter's own
  // must be multiplied in first.
  drawSymbol(painter, art, *sym, frame, painter.currentTransform() * m, std::clamp(alpha, 0.0, 1.0), nullptr, 0);
  painter.restore();
  return true;
}

}  // namespace sb
