#pragma once
// The drawing surface the renderer talks to: outlines, fills, strokes, text, a transform
// stack, offscreen groups (for glows) and cached raster layers. The desktop build draws with
// cairo (cairoPainter.h); a browser canvas can sit behind the same calls.
//
// Coordinates: the painter's transform maps user coordinates to device pixels of the
// target it was made for. Groups keep those device coordinates, so drawing code never
// needs to know whether it is drawing into a group.
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/art/geometry.h"
#include "runtime/render/pixelRects.h"

namespace sb {

class Painter;

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
  double width = 1;  // in user units; 0 or less draws a one-device-pixel hairline
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
};

struct Font {
  double size = 24;  // in user units
  bool bold = false;
};

struct TextMetrics {
  double advance = 0;  // where the next glyph would start, from the origin
  Rect ink;            // inked area relative to the baseline origin (y grows downwards)
};

// An outer glow: a blurred copy of a group's coverage, filled with one colour, beneath it.
struct GlowStyle {
  Color color;                   // alpha included
  double radiusX = 6, radiusY = 6;  // box blur radii in device pixels
  double strength = 1;           // coverage multiplier, the result clamped to 1
  int passes = 1;                // box blur passes; three look close to a gaussian
};

// A raster surface drawn once and composited many times. Its pixel (0, 0) is its top left.
class Layer {
 public:
  virtual ~Layer() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Draws into the layer; the painter's device pixels are the layer's pixels.
  virtual Painter& painter() = 0;
  // Drawing is over: releases whatever the drawing needed beyond the pixels.
  virtual void finish() = 0;
  // Whether every pixel of `area` (layer pixels) is fully opaque. A layer that cannot tell
  // says no; the answer only saves work beneath it.
  virtual bool opaque(const PixelRect& area) const {
    (void)area;
    return false;
  }
  std::size_t bytes() const { return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4; }
};

class Painter {
 public:
  virtual ~Painter() = default;

  // ---- transform stack
  virtual void save() = 0;     // pushes the transform
  virtual void restore() = 0;  // pops it
  virtual void setTransform(const Matrix& m) = 0;  // user to device pixels
  virtual void transform(const Matrix& m) = 0;     // applies m before the current transform
  virtual Matrix currentTransform() const = 0;

  // ---- outlines: the path lives until the next beginPath, so it can be filled then stroked
  virtual void beginPath() = 0;
  virtual void moveTo(Point p) = 0;
  virtual void lineTo(Point p) = 0;
  virtual void cubicTo(Point c1, Point c2, Point end) = 0;
  virtual void closePath() = 0;
  void addPath(const std::vector<PathOp>& ops) {
    for (const auto& op : ops) {
      switch (op.kind) {
        case PathOp::Move: moveTo(op.p1); break;
        case PathOp::Line: lineTo(op.p1); break;
        case PathOp::Cubic: cubicTo(op.p1, op.p2, op.p3); break;
        case PathOp::Close: closePath(); break;
      }
    }
  }
  virtual void fill(const Color& c) = 0;  // non-zero winding
  // Fills with a gradient given in user coordinates (the transform applies to it as to the
  // path); stop colours carry their alpha. The end colours continue beyond the gradient's ends.
  virtual void fillGradient(const Gradient& g) = 0;
  virtual void stroke(const Color& c, const StrokeStyle& style) = 0;

  // ---- text, "DejaVu Sans"; drawing text starts a new path
  virtual TextMetrics measureText(const std::string& text, const Font& font) = 0;
  virtual void fillText(const std::string& text, Point baseline, const Font& font, const Color& c) = 0;

  // ---- whole target
  // Replaces every pixel of the current target (within the clip, if any) with the colour,
  // ignoring the transform.
  virtual void clear(const Color& c) = 0;
  // The current target's area in device pixels (a group covers only part of the device).
  virtual Rect targetArea() const = 0;

  // ---- clipping: drawing on the device target lands only within these whole-pixel areas
  // (device pixels) until unclip(); an empty list lets nothing through. Groups are drawn
  // whole, unclipped, and cut by the clip only as they are composited, so that what a glow
  // blurs does not depend on the clip.
  virtual void clipTo(const std::vector<PixelRect>& areas) = 0;
  virtual void unclip() = 0;

  // ---- groups: drawing between begin and end lands in an offscreen target covering `area`
  // (device pixels, cut to the current target). A glow, when given, goes beneath the
  // group's pixels; the whole is then composited with `alpha`. Groups nest.
  virtual void beginGroup(const Rect& area) = 0;
  virtual void endGroup(double alpha, const GlowStyle* glow) = 0;

  // ---- cached layers
  // A transparent layer of the given size in pixels, compatible with this painter.
  virtual std::shared_ptr<Layer> createLayer(int width, int height) = 0;
  // Composites a layer: `m` maps layer pixels to user coordinates. When the whole mapping to
  // device pixels is a whole-pixel translation, this is a plain blit.
  virtual void drawLayer(const Layer& layer, const Matrix& m, double alpha) = 0;
  // A copy of the device target's pixels as a layer of its size (the picture a cross-fade
  // fades from); null from a painter that cannot read its pixels back.
  virtual std::shared_ptr<Layer> copyTarget() { return nullptr; }
};

}  // namespace sb
