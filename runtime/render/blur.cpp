/*
 * Blurs by repeated box averages, each line keeping a running sum so that the cost per sample does
 * not grow with the radius.
 */
#include "runtime/render/blur.h"

#include <algorithm>
#include <cstddef>

namespace sb {

namespace {

// One box blur along a line of n samples `step` apart; samples beyond the ends are zero.
void boxLine(const float* in, float* out, int n, int step, int r) {
  double sum = 0;
  double inv = 1.0 / (2 * r + 1);
  // The window around sample 0; with r = 2 it sums samples 0 to 2 but still divides by 5, which
  // fades the edges.
  for (int k = 0; k <= std::min(r, n - 1); ++k) sum += in[static_cast<ptrdiff_t>(k) * step];
  for (int i = 0; i < n; ++i) {
    out[static_cast<ptrdiff_t>(i) * step] = static_cast<float>(sum * inv);
    // Slides the window on by one: at i = 3 with r = 2, sample 6 enters and sample 1 leaves.
    int add = i + r + 1, drop = i - r;
    if (add < n) sum += in[static_cast<ptrdiff_t>(add) * step];
    if (drop >= 0) sum -= in[static_cast<ptrdiff_t>(drop) * step];
  }
}

}  // namespace

void blurCoverage(std::vector<float>& cov, int w, int h, int rx, int ry, int passes, double strength) {
  if (w <= 0 || h <= 0 || cov.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return;
  rx = std::max(0, rx);
  ry = std::max(0, ry);
  std::vector<float> tmp(cov.size());
  for (int p = 0; p < passes; ++p) {
    if (rx > 0) {
      // Needs a second buffer, since boxLine rereads inputs behind the sample it writes.
      for (int y = 0; y < h; ++y) boxLine(&cov[static_cast<size_t>(y) * w], &tmp[static_cast<size_t>(y) * w], w, 1, rx);
      cov.swap(tmp);
    }
    if (ry > 0) {
      for (int x = 0; x < w; ++x) boxLine(&cov[x], &tmp[x], h, w, ry);
      cov.swap(tmp);
    }
  }
  float s = static_cast<float>(std::max(0.0, strength));
  for (float& v : cov) v = std::clamp(v * s, 0.0f, 1.0f);
}

}  // namespace sb
