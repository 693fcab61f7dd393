#pragma once
// The stage drawn by the scene renderer into a cairo ARGB32 image kept between frames (1096x658
// pixels at scale 1, 2192x1316 at 2), for the desktop window and the headless runner, which
// also writes it as PNG.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/sceneRenderer.h"

namespace sb {

class Stage;
class CairoPainter;

class Renderer {
 public:
  // Throws std::invalid_argument for a scale outside (0, 8].
  explicit Renderer(double scale = 1);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Device pixels per stage pixel; a change redraws on the next render.
  void setScale(double scale) { scene_.setScale(scale); }
  double scale() const { return scene_.scale(); }
  // The image size for the current scale, in device pixels.
  int width() const { return scene_.width(); }
  int height() const { return scene_.height(); }

  // Brings the image up to the stage, redrawing only what changed since the last frame (see
  // SceneRenderer::render), and clears the stage's dirty flag. Returns false, doing nothing,
  // when nothing changed.
  bool render(Stage& stage);
  // The areas of the image the last render that drew redrew, in device pixels.
  const std::vector<PixelRect>& changedAreas() const { return scene_.changedAreas(); }
  // Makes the next render redraw even if nothing changed.
  void invalidate() { scene_.invalidate(); }
  // Draws ahead, within `budgetMs`, the layers of what a touch may show next (see
  // SceneRenderer::drawAhead); nothing before the first render. True while work remains.
  bool drawAhead(Stage& stage, double budgetMs);
  // For the stage's cross-fades: the picture of the stage as it is now, to fade from (see
  // SceneRenderer::keepPicture). Nothing before the first render: there is no picture yet.
  void keepPicture(Stage& stage);
  // Makes this renderer keep the stage's pictures for its cross-fades (Stage::keepPicture).
  void keepPicturesOf(Stage& stage);

  // The image (premultiplied ARGB32), kept between frames; null before the first render.
  cairo_surface_t* surface() const { return image_; }
  // One pixel as 0xAARRGGBB (premultiplied); 0 outside the image or before the first render.
  std::uint32_t pixel(int x, int y) const;

  // Writes the current image as PNG, into a new file or over a regular one: anything else at
  // the path (a named pipe, a device, a folder) is left alone. On failure returns false and
  // lastError() names the path and the reason.
  bool writePng(const std::string& path);
  const std::string& lastError() const { return error_; }

  RenderCacheStats cacheStats() const { return scene_.cacheStats(); }
  // Least recently used layers are dropped beyond this many bytes of pixels (unless set: three
  // images' worth at the current scale).
  void setCacheLimit(std::size_t bytes) { scene_.setCacheLimit(bytes); }
  // Drops every cached layer (needed when the art library is replaced).
  void clearCache() { scene_.clearCache(); }

  // The raster scale used for a clip shown at `deviceScale` device pixels per local unit:
  // rounded up to a multiple of 0.25 and kept within [0.25, 8].
  static double rasterScale(double deviceScale) { return SceneRenderer::rasterScale(deviceScale); }

  SceneRenderer& scene() { return scene_; }

 private:
  void ensureImage();

  SceneRenderer scene_;
  cairo_surface_t* image_ = nullptr;
  std::unique_ptr<CairoPainter> painter_;
  std::string error_;
};

}  // namespace sb
