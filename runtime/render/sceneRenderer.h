#pragma once
// Draws a stage's display tree through a painter, at a device scale (1 gives 1096x658
// pixels, 2 gives 2192x1316). It knows nothing of the surface behind the painter: the cairo
// image renderer (cairo/renderer.h) and a browser canvas both draw with it.
//
// Each clip's current shapes are rasterised once per (symbol, shape group, tint, raster
// scale, field text) into a cached layer and then composited with the clip's transform; a
// layer shown at the scale it was drawn at is blitted on whole pixels. The raster scale is
// the clip's device scale rounded up to a quarter step, so a scale tween reuses a handful
// of layers. A layer's pixels are made only when a frame shows part of it; one far larger
// than the image is made in tiles, only those shown. A layer shown turned, or between raster
// steps, is resampled once into the pixels it covers and blitted while it stays put. Graphics
// lines and glows are drawn whenever their area is redrawn. The topmost layer that is opaque
// over the whole image (a scene's backdrop) hides what lies beneath: that is neither
// rasterised nor drawn.
//
// Redrawing only what changed: a frame is a list of drawing steps (a layer composited, shapes
// or lines drawn, a glowing group), each with the device area it covers and a fingerprint of
// everything that decides its pixels. The next frame's list is compared with the last one's:
// the areas of steps that appeared, went, changed (moved, another frame, alpha, tint, text,
// visibility) or changed places in the stacking order are redrawn, and only they, from the
// cached layers, clipped to those areas. The rest of the target keeps its pixels, so the
// painter must draw into the same target frame after frame; invalidate() when it lost them.
// Whatever is redrawn comes out exactly as a full redraw would draw it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/framesAhead.h"
#include "runtime/render/crossFade.h"
#include "runtime/render/layerCache.h"
#include "runtime/render/pixelRects.h"

namespace sb {

class Stage;
class Clip;
class Painter;

class SceneRenderer {
 public:
  static constexpr double maxScale = 8;
  // Unless set, the cache holds up to this many images' worth of pixels at the current scale
  // (and at least 8 MB): the scene on view, and room to draw ahead the scenes a touch away.
  static constexpr int imagesCached = 6;

  // Throws std::invalid_argument for a scale outside (0, 8].
  explicit SceneRenderer(double scale = 1);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Device pixels per stage pixel; a change drops the layers cached at the old one and redraws
  // on the next render.
  void setScale(double scale);
  double scale() const { return scale_; }
  // The target's size for the current scale, in device pixels.
  int width() const;
  int height() const;
  static int deviceSize(double stagePixels, double scale);

  // Brings the target (the painter's device pixels, width() x height()) up to the stage:
  // opaque black beneath the tree, redrawn where it changed since the last frame, or
  // everywhere on the first frame, after invalidate() and when the scale or the stage
  // changed. Clears the stage's dirty flag. Returns false, drawing nothing, when nothing
  // changed. If drawing throws, the next render redraws everything.
  bool render(Stage& stage, Painter& target);
  // Makes the next render redraw everything even if nothing changed (the target lost its
  // pixels, or a new target is drawn into).
  void invalidate() { forced_ = true; }
  // The stage is about to ask for a cross-fade (Stage::crossFade): brings the target up to the
  // stage as it is now and keeps that picture to fade from. While the fade runs, every render
  // redraws the whole target and paints the kept picture over it (runtime/render/crossFade.h).
  void keepPicture(Stage& stage, Painter& target);
  // The areas the last render that drew redrew, in device pixels, in no particular order and
  // not overlapping; the whole target after a full redraw.
  const std::vector<PixelRect>& changedAreas() const { return changed_; }
  // Whether the last render that drew redrew the whole target.
  bool redrewAll() const { return redrewAll_; }
  // With partial redraws off, every render that draws redraws the whole target (a reference
  // for comparisons, and the way to measure what partial redraws save).
  void setPartialRedraw(bool on) { partial_ = on; }

  RenderCacheStats cacheStats() const { return cache_.stats(); }
  // Least recently used layers are dropped beyond this many bytes of pixels (from then on,
  // whatever the scale).
  void setCacheLimit(std::size_t bytes) {
    fixedLimit_ = true;
    cache_.setLimit(bytes);
  }
  // Drops every cached layer (needed when the art library is replaced).
  void clearCache();
  // Drops the cached layers that the last frame did not draw (the pictures of a screen left
  // behind), keeping those drawn ahead since.
  void dropLayersNotShown();
  // Unless a limit is set, the cache holds this many images' worth of pixels at the current
  // scale (imagesCached by default); a painter whose layers take fewer bytes than counted can
  // afford more.
  void setImagesCached(double images);

  // The raster scale used for a clip shown at `deviceScale` device pixels per local unit:
  // rounded up to a multiple of 0.25 and kept within [0.25, 8].
  static double rasterScale(double deviceScale);

  // ---- drawing ahead
  // Rasterises, between frames, the layers of what the stage's framesAhead says a touch may
  // show next (most likely first), so that the first frame after the touch finds them cached.
  // It works a piece at a time (a layer, or a band of rows of a large one) while `budgetMs`
  // lasts, starting no piece it expects to take longer, and it takes only the cache's room
  // beyond the layers of the frame on view, which it never pushes out. Returns true while work
  // remains. What it predicts is the art as a fresh clip shows it; where the program's code
  // changes a look on arrival, that layer is simply made when the frame needs it.
  bool drawAhead(Stage& stage, Painter& target, double budgetMs);
  // What drawing ahead has done so far.
  struct AheadStats {
    std::uint64_t layers = 0;   // layers made ahead
    std::uint64_t bands = 0;    // pieces they were made in
    double msPerMegapixel = 0;  // what rasterising costs here, as measured
    std::size_t planned = 0;    // layers the frames ahead now need
    std::size_t ready = 0;      // of them, those in the cache at the last call
    bool full = false;          // the last call stopped for want of room in the cache
    std::uint64_t calls = 0;    // pauses given to it
    std::size_t frameBytes = 0;  // what the frame on view holds, which drawing ahead leaves be
  };
  const AheadStats& aheadStats() const { return aheadStats_; }

  // The shapes of one layer drawn into its pixels, for the part `area` of its full raster.
  static void drawLayerShapes(Painter& layerPainter, const LayerEntry& e, const PixelRect& area, double q,
                              const std::vector<const Shape*>& shapes, const std::string* fieldText, const Tint* tint);
  static bool hasFieldText(const std::vector<const Shape*>& shapes);
  // A part of what the shapes cover that they fill opaquely without a gap (a guess from the
  // shapes, which the renderer checks against the pixels).
  static Rect opaqueRect(const std::vector<const Shape*>& shapes);

 private:
  class Walk;
  class AheadWalk;
  // A layer to draw ahead; a large one is drawn a band of rows at a time into `partial`.
  struct AheadLayer {
    LayerKey key;
    double q = 1;
    std::shared_ptr<Layer> partial;
    int rowsDone = 0;
  };

  LayerEntry newEntry(Painter& painter, const std::vector<const Shape*>& shapes, const std::string* fieldText,
                      double q) const;
  bool cacheable(double w, double h) const;
  void planAhead(Stage& stage, const FramesAhead& ahead);
  bool drawAheadPieces(Stage& stage, Painter& target, double budgetMs);

  // One drawing step of a frame.
  struct Step {
    enum Kind : std::uint8_t { Layer, Shapes, Lines, Group };
    Kind kind = Layer;
    const Clip* clip = nullptr;  // who drew it; from an earlier frame only compared, never followed
    std::uint64_t look = 0;      // everything that decides its pixels
    PixelRect area;              // the device pixels it may touch, cut to the target
    std::uint32_t end = 0;       // Group: one past its last step
    // What drawing needs, valid in the frame that made the step.
    LayerEntry* entry = nullptr;
    Matrix m;                    // Layer: full-raster pixels to device; Shapes, Lines: local to device
    bool blit = false;           // Layer: m is a translation by whole pixels
    PixelRect window;            // Layer: the full-raster pixels it shows
    double q = 1;                // Layer: the raster scale
    const Tint* rasterTint = nullptr;  // Layer: the tint its raster is drawn with
    double alpha = 1;
    const Tint* tint = nullptr;
    Rect groupArea;              // Group: the device area of the group with its glow
    GlowStyle glow;              // Group
  };
  struct StepKey {
    const Clip* clip;
    Step::Kind kind;
    bool operator==(const StepKey&) const = default;
  };
  struct StepKeyHash {
    size_t operator()(const StepKey& k) const;
  };

  // After the walk: drops what an opaque layer hides, rasterises what is shown and finishes
  // the fingerprints.
  void settleSteps(Painter& target);
  void rasterise(Painter& target, Step& s);
  const Layer* resampled(Painter& target, Step& s);
  bool opaqueOver(Step& s, const PixelRect& wanted);
  void findChanges();
  void drawSteps(Painter& target, std::size_t from, std::size_t to);

  double scale_ = 1;
  const Stage* lastStage_ = nullptr;
  double lastScale_ = 0;
  bool forced_ = true;
  bool partial_ = true;
  bool fixedLimit_ = false;
  double imagesCached_ = imagesCached;
  bool redrewAll_ = true;
  LayerCache cache_;
  LayerKey probe_;  // reused for lookups so a frame allocates nothing
  std::vector<Step> steps_, lastSteps_;
  std::unordered_map<StepKey, std::uint32_t, StepKeyHash> lastIndex_;
  std::vector<PixelRect> changed_;
  bool covered_ = false;  // the first step is opaque over the whole target

  // Drawing ahead: the frames asked for last, and the layers they need, in order.
  FramesAhead ahead_;
  double aheadScale_ = 0;
  std::vector<AheadLayer> aheadQueue_;
  AheadStats aheadStats_;
  CrossFade fade_;
};

}  // namespace sb
