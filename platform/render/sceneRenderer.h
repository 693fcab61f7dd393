#pragma once
// Draws a stage's display tree through a painter, at a device scale (1 gives 1096x658
// pixels, 2 gives 2192x1316). It knows nothing of the surface behind the painter: the cairo
// image renderer (cairo/renderer.h) and a browser canvas both draw with it.
//
// Each clip's current shapes are rasterised once per (symbol, shape group, tint, raster
// scale, field text) into a cached layer and then composited with the clip's transform; a
// layer shown at the scale it was drawn at is blitted on whole pixels. The raster scale is
// the clip's device scale rounded up to a quarter step, so a scale tween reuses a handful
// of layers. Graphics lines, glows and the tree walk are drawn every frame.
#include <cstddef>
#include <memory>

#include "platform/render/layerCache.h"

namespace sb {

class Stage;
class Painter;

class SceneRenderer {
 public:
  static constexpr std::size_t defaultCacheLimit = LayerCache::defaultLimit;
  static constexpr double maxScale = 8;

  // Throws std::invalid_argument for a scale outside (0, 8].
  explicit SceneRenderer(double scale = 1);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Device pixels per stage pixel; a change redraws on the next render.
  void setScale(double scale);
  double scale() const { return scale_; }
  // The target's size for the current scale, in device pixels.
  int width() const;
  int height() const;
  static int deviceSize(double stagePixels, double scale);

  // Redraws the whole target (opaque black, then the tree; the painter's device pixels are
  // the target's, width() x height()) and clears the stage's dirty flag. Returns false,
  // doing nothing, when the stage is clean and neither the scale nor the stage changed since
  // the last frame. If drawing throws, the next render redraws.
  bool render(Stage& stage, Painter& target);
  // Makes the next render redraw even if nothing changed (the target lost its pixels).
  void invalidate() { forced_ = true; }

  RenderCacheStats cacheStats() const { return cache_.stats(); }
  // Least recently used layers are dropped beyond this many bytes of pixels.
  void setCacheLimit(std::size_t bytes) { cache_.setLimit(bytes); }
  // Drops every cached layer (needed when the art library is replaced).
  void clearCache();

  // The raster scale used for a clip shown at `deviceScale` device pixels per local unit:
  // rounded up to a multiple of 0.25 and kept within [0.25, 8].
  static double rasterScale(double deviceScale);

 private:
  class Walk;
  double scale_ = 1;
  const Stage* lastStage_ = nullptr;
  double lastScale_ = 0;
  bool forced_ = true;
  LayerCache cache_;
  LayerKey probe_;  // reused for lookups so a frame allocates nothing
};

}  // namespace sb
