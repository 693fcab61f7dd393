#pragma once
// The painter over a browser canvas (CanvasRenderingContext2D). Every target is a canvas that
// the page's script keeps in a table and this side names by number: the page's own canvases,
// which the page registers, and the painter's layers and groups, which are OffscreenCanvases
// made here. A finished layer becomes an ImageBitmap, which the browser composites fastest.
//
// The picture matches the cairo painter's within antialiasing: the same transform rules
// (singular or non-finite transforms draw nothing), non-zero fills, gradients that keep their
// end colours beyond their ends, hairlines one device pixel wide, text in "DejaVu Sans" (the
// page loads its subset before the game starts), and glows blurred by the same code as on the
// desktop (blur.h) from the group's coverage.
//
// A path is kept here and handed to the canvas in one call when it is filled or stroked (or
// when the transform changes while it is built), so drawing a shape costs a few calls into the
// page, not one per point. Curves are turned into lines here as cairo turns them, so that both
// builds draw the same outlines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/painter.h"

namespace sb {

class CanvasLayer;

class CanvasPainter final : public Painter {
 public:
  // Draws into canvas number `surface`, of width x height device pixels; with a pixel ratio k
  // the canvas has k times as many pixels each way, and everything is drawn k times as large.
  CanvasPainter(int surface, int width, int height, int pixelRatio = 1);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // The canvas was given another size (the window changed): the painter forgets any groups
  // and draws on the whole of it.
  void resized(int width, int height);

  void save() override;
  void restore() override;
  void setTransform(const Matrix& m) override;
  void transform(const Matrix& m) override;
  Matrix currentTransform() const override { return user_; }

  void beginPath() override;
  void moveTo(Point p) override;
  void lineTo(Point p) override;
  void cubicTo(Point c1, Point c2, Point end) override;
  void closePath() override;
  void fill(const Color& c) override;
  void fillGradient(const Gradient& g) override;
  void stroke(const Color& c, const StrokeStyle& style) override;

  TextMetrics measureText(const std::string& text, const Font& font) override;
  void fillText(const std::string& text, Point baseline, const Font& font, const Color& c) override;

  void clear(const Color& c) override;
  Rect targetArea() const override;

  void clipTo(const std::vector<PixelRect>& areas) override;
  void unclip() override;

  void beginGroup(const Rect& area) override;
  void endGroup(double alpha, const GlowStyle* glow) override;

  std::shared_ptr<Layer> createLayer(int width, int height) override;
  void drawLayer(const Layer& layer, const Matrix& m, double alpha) override;
  // The page canvas's pixels as a layer (a painter drawing at a pixel ratio gives none).
  std::shared_ptr<Layer> copyTarget() override;

  size_t groupDepth() const { return targets_.size() - 1; }
  // Layers for a fine display (a stage drawn at least twice its size): drawn at their own size
  // and in 8 bits a channel, not at twice their size in half floats (see CanvasLayer). Where a
  // device pixel is large enough to see an edge's steps and the rounding of faint layers, the
  // extra care shows; on a fine display it does not, and it costs the phone four times the
  // pixels and the slow path of its rasteriser. Applies to the layers made from then on.
  void setFineLayers(bool on) { fine_ = on; }
  bool fineLayers() const { return fine_; }

 private:
  struct Target {
    int surface = 0;
    bool owned = false;  // a group's canvas, freed when the group ends
    int x0 = 0, y0 = 0, w = 0, h = 0;  // area in the canvas's pixels (device pixels × ratio)
  };
  int surface() const { return targets_.back().surface; }
  // The device matrix for user coordinates on the current target.
  Matrix deviceMatrix() const;
  // Sends the transform to the canvas if it changed since it was last sent.
  void syncTransform();
  void transformChanged();
  // Hands the path built so far to the canvas (under the transform it was built in).
  void flushPath();
  void addGlow(const Target& t, const GlowStyle& glow);

  friend class CanvasLayer;
  CanvasLayer* layer_ = nullptr;  // the layer this painter draws, if it draws one
  bool drawn_ = false;            // anything was drawn since the painter was made

  std::vector<Target> targets_;  // the page's canvas first, then open groups
  int ratio_ = 1;
  bool fine_ = false;
  bool clipped_ = false;  // the page canvas holds a clip (within one saved canvas state)
  Matrix user_;
  std::vector<Matrix> saved_;
  bool degenerate_ = false;  // the transform is singular: drawing does nothing
  bool transformSent_ = false;
  std::vector<double> path_;  // operations not yet handed over: code, then coordinates
  Point current_, subpathStart_;  // where the path is, in user coordinates
  bool hasCurrent_ = false;
  std::vector<Point> flattened_;  // reused for each curve
};

// The canvas element of the page with this id, entered in the table (0 when the page has none).
// An opaque canvas has no alpha channel, which the browser composites faster.
int pageCanvas(const std::string& elementId, bool opaque);
// A new offscreen canvas of the table, width x height pixels, whose pixels are cheap to read.
int offscreenCanvas(int width, int height);
// Takes a canvas out of the table (the page's element itself stays).
void releaseCanvas(int canvas);

// A cached layer: an OffscreenCanvas while it is drawn, an ImageBitmap once finished. A layer
// of moderate size is drawn at twice its size and halved when finished: the browser's
// antialiasing of small and detailed outlines is coarse (it counts coverage in quarter pixels),
// and drawn this way edges come out as finely graded as cairo draws them. Its pixels are kept
// in half floats, so shapes stacked at low opacity add up as they do in exact arithmetic
// instead of drifting with every 8-bit rounding.
//
// A layer whose first drawing is another layer holds that layer resampled (turned or scaled):
// it is drawn at its own size, one interpolation as cairo makes it; at twice the size and
// halved, the picture would be softened a second time.
class CanvasLayer final : public Layer {
 public:
  static constexpr int maxSupersampledSide = 4096;

  // `fine`: drawn at its own size in 8 bits a channel (CanvasPainter::setFineLayers).
  CanvasLayer(int width, int height, bool fine = false);
  ~CanvasLayer() override;
  CanvasLayer(const CanvasLayer&) = delete;
  CanvasLayer& operator=(const CanvasLayer&) = delete;

  int width() const override { return w_; }
  int height() const override { return h_; }
  Painter& painter() override;
  void finish() override;
  // Read from the finished pixels, a band of rows at a time; the last answer is remembered,
  // since the renderer asks again each frame about the layer beneath everything.
  bool opaque(const PixelRect& area) const override;
  int surface() const { return surface_; }

 private:
  friend class CanvasPainter;
  // Nothing drawn yet: the layer goes to a canvas of its own size.
  void drawAtOwnSize();

  int w_, h_;
  int ratio_;
  bool fine_;
  int surface_;
  bool finished_ = false;
  std::unique_ptr<CanvasPainter> painter_;
  mutable PixelRect asked_;  // the last area asked about, and the answer
  mutable bool answer_ = false;
};

}  // namespace sb
