#pragma once
// Moving the stage image's pixels into a window's pixels: copied where the sizes agree,
// stretched bilinearly where they do not. Both are 32-bit pixels with 8-bit red, green and
// blue in the same places (cairo's ARGB32 and SDL's XRGB8888/ARGB8888 on the same machine).
#include <cstdint>

#include "runtime/render/pixelRects.h"

namespace sb {

struct PixelImage {
  std::uint8_t* data = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // bytes from one row to the next
};

// The target pixels whose stretched value depends on the source pixels in `source` (a source
// area), for a source of sw x sh pixels stretched over a target of tw x th.
PixelRect stretchedArea(const PixelRect& source, int sw, int sh, int tw, int th);

// Writes `area` of the target (cut to the target) from the source: a copy when both have the
// same size, else the source stretched over the whole target, each target pixel sampled at
// its centre between the four nearest source pixels. The value of a target pixel depends only
// on the two images, never on the area it was written with.
void copyStretched(const PixelImage& source, const PixelImage& target, const PixelRect& area);

}  // namespace sb
