#pragma once
// Whole-pixel rectangles of a raster target, and the areas of a frame that changed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/art/geometry.h"

namespace sb {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t(w) * h; }
  bool overlaps(const PixelRect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  bool contains(const PixelRect& o) const {
    return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  PixelRect united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  PixelRect intersected(const PixelRect& o) const {
    int l = std::max(x, o.x), t = std::max(y, o.y), r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  bool operator==(const PixelRect&) const = default;
};

// The whole pixels a rectangle touches, grown by `margin` pixels on every side and cut to
// `bounds`; empty when it lies outside (or is not a finite rectangle).
PixelRect pixelsTouched(const Rect& r, double margin, const PixelRect& bounds);

// Merges a set of rectangles into fewer that cover at least the same pixels: rectangles that
// overlap, or whose union wastes little, become one; past `maxRects` the closest pairs are
// merged anyway. An empty list stays empty.
void mergeRects(std::vector<PixelRect>& rects, std::size_t maxRects = 24);

// Total pixels of a set of rectangles (counting overlaps twice).
std::int64_t totalArea(const std::vector<PixelRect>& rects);

}  // namespace sb
