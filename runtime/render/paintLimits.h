#pragma once
// What both painters refuse or treat alike before a drawing library sees it: a matrix that is
// singular or not finite (cairo fails its whole context on one), a shift by whole pixels (drawn
// as a plain copy), a font size that cannot be drawn, and text too large for a glyph cache.
#include <cmath>

#include "runtime/art/geometry.h"
#include "runtime/render/painter.h"

namespace sb::paintLimits {

inline bool usable(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.determinant()) && m.invertible();
}

inline bool isWholePixelShift(const Matrix& m) {
  constexpr double eps = 1e-9;
  return std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps &&
         std::abs(m.tx - std::round(m.tx)) < 1e-6 && std::abs(m.ty - std::round(m.ty)) < 1e-6;
}

inline bool drawableFont(const Font& f) { return std::isfinite(f.size) && f.size > 0; }

// cairo's glyph caches lose memory on glyphs far larger than any screen, so text is never asked
// of a painter above these sizes: measuring scales the metrics of a smaller size (unhinted
// metrics grow in proportion), and text larger than this on the device is not drawn. The web
// build keeps the same limits so that both agree on what a huge text does.
constexpr double largestMeasuredSize = 1024;
constexpr double largestDrawnSize = 16384;

}  // namespace sb::paintLimits
