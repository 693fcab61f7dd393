/*
 * Records a clip's line drawing as a list of polylines and answers bounds and hit queries from
 * them.
 */
#include "runtime/display/graphics.h"

#include <algorithm>
#include <cmath>

namespace sb {

// Applies from the next moveTo, since a stroke copies the pen when it begins.
void Graphics::lineStyle(double width, Color color, double alpha) {
  width_ = width;
  color_ = color;
  color_.a *= alpha;
}

void Graphics::moveTo(double x, double y) {
  strokes_.push_back({width_, color_, {{x, y}}});
  ++version_;
}

// With no stroke yet, or after clear, the line starts at (0, 0).
void Graphics::lineTo(double x, double y) {
  if (strokes_.empty()) strokes_.push_back({width_, color_, {{0, 0}}});
  strokes_.back().points.push_back({x, y});
  ++version_;
}

void Graphics::clear() {
  strokes_.clear();
  ++version_;
}

Rect Graphics::bounds() const {
  Rect r;
  for (const auto& s : strokes_)
    for (Point p : s.points) r = r.united({p.x - s.width / 2, p.y - s.width / 2, s.width, s.width});
  return r;
}

bool Graphics::contains(Point q) const {
  for (const auto& s : strokes_)
    for (size_t i = 0; i + 1 < s.points.size(); ++i) {
      Point a = s.points[i], b = s.points[i + 1];
      double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      // Position of the nearest point along the segment, clamped to its ends; a zero-length
      // segment uses its start.
      double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
      double ex = a.x + t * dx - q.x, ey = a.y + t * dy - q.y;
      if (std::sqrt(ex * ex + ey * ey) <= s.width / 2) return true;
    }
  return false;
}

}  // namespace sb
