#include "backends/desktop/pixelCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace sb {

namespace {

// Where target pixel t samples the source, in 1/256 source pixels from the first source
// pixel's centre: between source pixels `first` and first + 1, `weight` of the way.
struct Sample {
  int first = 0, weight = 0;
};

Sample sampleAt(int t, int sourceSize, int targetSize) {
  // The centre of target pixel t, in source pixels, less half a pixel: from pixel centres.
  std::int64_t pos = ((2 * std::int64_t(t) + 1) * sourceSize * 256) / (2 * std::int64_t(targetSize)) - 128;
  pos = std::clamp<std::int64_t>(pos, 0, std::int64_t(sourceSize - 1) * 256);
  Sample s{static_cast<int>(pos >> 8), static_cast<int>(pos & 255)};
  if (s.first >= sourceSize - 1) s = {sourceSize - 1, 0};
  return s;
}

inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, int w) {
  // Two channels at a time: red and blue, then alpha and green.
  std::uint32_t rb = ((a & 0xff00ff) * std::uint32_t(256 - w) + (b & 0xff00ff) * std::uint32_t(w)) >> 8;
  std::uint32_t ag = (((a >> 8) & 0xff00ff) * std::uint32_t(256 - w) + ((b >> 8) & 0xff00ff) * std::uint32_t(w)) >> 8;
  return (rb & 0xff00ff) | ((ag & 0xff00ff) << 8);
}

}  // namespace

PixelRect stretchedArea(const PixelRect& source, int sw, int sh, int tw, int th) {
  if (source.empty() || sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) return {};
  if (sw == tw && sh == th) return source.intersected({0, 0, tw, th});
  // Target pixel t reads source pixels floor(c) and floor(c) + 1 with c = (t + 0.5) * s / t - 0.5;
  // a pixel or two of margin covers the rounding.
  auto from = [](int s, int size, int target) { return int(std::floor((s - 1.0) * target / size)) - 1; };
  auto to = [](int s, int size, int target) { return int(std::ceil((s + 1.0) * target / size)) + 1; };
  int x0 = from(source.x, sw, tw), x1 = to(source.right(), sw, tw);
  int y0 = from(source.y, sh, th), y1 = to(source.bottom(), sh, th);
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.intersected({0, 0, tw, th});
}

void copyStretched(const PixelImage& src, const PixelImage& dst, const PixelRect& wanted) {
  PixelRect area = wanted.intersected({0, 0, dst.width, dst.height});
  if (area.empty() || !src.data || src.width <= 0 || src.height <= 0) return;
  if (src.width == dst.width && src.height == dst.height) {
    for (int y = area.y; y < area.bottom(); ++y)
      std::memcpy(dst.data + std::ptrdiff_t(y) * dst.stride + std::ptrdiff_t(area.x) * 4,
                  src.data + std::ptrdiff_t(y) * src.stride + std::ptrdiff_t(area.x) * 4, std::size_t(area.w) * 4);
    return;
  }
  std::vector<Sample> columns(static_cast<size_t>(area.w));
  for (int x = 0; x < area.w; ++x) columns[static_cast<size_t>(x)] = sampleAt(area.x + x, src.width, dst.width);
  for (int y = area.y; y < area.bottom(); ++y) {
    Sample row = sampleAt(y, src.height, dst.height);
    auto* top = reinterpret_cast<const std::uint32_t*>(src.data + std::ptrdiff_t(row.first) * src.stride);
    auto* below = row.weight ? reinterpret_cast<const std::uint32_t*>(src.data + std::ptrdiff_t(row.first + 1) * src.stride) : top;
    auto* out = reinterpret_cast<std::uint32_t*>(dst.data + std::ptrdiff_t(y) * dst.stride) + area.x;
    for (int x = 0; x < area.w; ++x) {
      const Sample& c = columns[static_cast<size_t>(x)];
      int next = c.weight ? c.first + 1 : c.first;
      std::uint32_t upper = blend(top[c.first], top[next], c.weight);
      std::uint32_t lower = blend(below[c.first], below[next], c.weight);
      out[x] = blend(upper, lower, row.weight);
    }
  }
}

}  // namespace sb
