#pragma once
// The blur behind glows, on a plain coverage buffer, so that every painter blurs alike.
#include <vector>

namespace sb {

// Blurs a coverage buffer (width x height values from 0 to 1, row by row) in place with
// `passes` rounds of a horizontal then a vertical box blur (radii in pixels; coverage beyond
// the edges counts as zero), then multiplies it by `strength`, clamped to full coverage.
void blurCoverage(std::vector<float>& coverage, int width, int height, int radiusX, int radiusY, int passes,
                  double strength);

}  // namespace sb
