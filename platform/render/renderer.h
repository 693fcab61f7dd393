#pragma once
// Draws a stage's display tree into a cairo ARGB32 image of the stage at a device scale
// (1 gives 1096x658 pixels, 2 gives 2192x1316).
//
// Each clip's current shapes are rasterised once per (symbol, shape group, tint, raster
// scale, field text) into a cached layer and then composited with the clip's transform; a
// layer shown at the scale it was drawn at is blitted on whole pixels. The raster scale is
// the clip's device scale rounded up to a quarter step, so a scale tween reuses a handful
// of layers. Graphics lines, glows and the tree walk are drawn every frame.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace sb {

class Stage;

struct RenderCacheStats {
  std::uint64_t hits = 0;         // layers found in the cache
  std::uint64_t misses = 0;       // layers rasterised
  std::uint64_t evictions = 0;    // layers dropped to stay within the limit
  std::uint64_t directDraws = 0;  // shape sets too large to cache, drawn straight to the image
  std::size_t entries = 0;
  std::size_t bytes = 0;          // pixel memory held by cached layers
  std::size_t limitBytes = 0;
};

class Renderer {
 public:
  static constexpr std::size_t defaultCacheLimit = 128u << 20;

  // Throws std::invalid_argument for a scale outside (0, 8].
  explicit Renderer(double scale = 1);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Device pixels per stage pixel; a change redraws on the next render.
  void setScale(double scale);
  double scale() const;
  // The image size for the current scale, in device pixels.
  int width() const;
  int height() const;

  // Redraws the whole image (opaque black, then the tree) and clears the stage's dirty
  // flag. Returns false, doing nothing, when the stage is clean and neither the scale nor
  // the stage changed since the last frame.
  bool render(Stage& stage);
  // Makes the next render redraw even if nothing changed.
  void invalidate();

  // The image (premultiplied ARGB32), kept between frames; null before the first render.
  cairo_surface_t* surface() const;
  // One pixel as 0xAARRGGBB (premultiplied); 0 outside the image or before the first render.
  std::uint32_t pixel(int x, int y) const;

  // Writes the current image as PNG. On failure returns false and lastError() names the
  // path and the reason.
  bool writePng(const std::string& path);
  const std::string& lastError() const;

  RenderCacheStats cacheStats() const;
  // Least recently used layers are dropped beyond this many bytes of pixels.
  void setCacheLimit(std::size_t bytes);
  // Drops every cached layer (needed when the art library is replaced).
  void clearCache();

  // The raster scale used for a clip shown at `deviceScale` device pixels per local unit:
  // rounded up to a multiple of 0.25 and kept within [0.25, 8].
  static double rasterScale(double deviceScale);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sb
