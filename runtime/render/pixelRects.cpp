#include "runtime/render/pixelRects.h"

#include <limits>

namespace sb {

PixelRect pixelsTouched(const Rect& r, double margin, const PixelRect& bounds) {
  if (!(r.w > 0) || !(r.h > 0)) return {};
  double l = std::floor(r.x - margin), t = std::floor(r.y - margin);
  double rr = std::ceil(r.right() + margin), b = std::ceil(r.bottom() + margin);
  if (!std::isfinite(l) || !std::isfinite(t) || !std::isfinite(rr) || !std::isfinite(b)) return {};
  // Cut in doubles first, so that no far-out coordinate reaches an int.
  l = std::max(l, double(bounds.x));
  t = std::max(t, double(bounds.y));
  rr = std::min(rr, double(bounds.right()));
  b = std::min(b, double(bounds.bottom()));
  if (rr <= l || b <= t) return {};
  return {int(l), int(t), int(rr - l), int(b - t)};
}

std::int64_t totalArea(const std::vector<PixelRect>& rects) {
  std::int64_t sum = 0;
  for (const auto& r : rects) sum += r.area();
  return sum;
}

void mergeRects(std::vector<PixelRect>& rects, std::size_t maxRects) {
  std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
  // Redrawing a few pixels too many costs less than another rectangle to clip to.
  constexpr std::int64_t slack = 32 * 32;
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size();) {
        PixelRect u = rects[i].united(rects[j]);
        if (rects[i].overlaps(rects[j]) || u.area() <= rects[i].area() + rects[j].area() + slack) {
          rects[i] = u;
          rects[j] = rects.back();
          rects.pop_back();
          merged = true;  // rects[i] grew: another pass looks again at those before j
        } else {
          ++j;
        }
      }
  }
  while (rects.size() > std::max<std::size_t>(maxRects, 1)) {
    // The pair whose union adds the fewest pixels.
    size_t bi = 0, bj = 1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        std::int64_t waste = rects[i].united(rects[j]).area() - rects[i].area() - rects[j].area();
        if (waste < best) best = waste, bi = i, bj = j;
      }
    rects[bi] = rects[bi].united(rects[bj]);
    rects.erase(rects.begin() + static_cast<long>(bj));
  }
}

}  // namespace sb
