#include "backends/web/canvasPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/render/blur.h"
#include "runtime/render/paintLimits.h"
#include "runtime/services/utf8.h"

namespace sb {

// ---- the page's side: a table of canvases, numbered; 0 is never used
// clang-format off
EM_JS(void, sbCanvasInstall, (), {
  if (Module.sbc) return;
  const newCanvas = (w, h) => {
    if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(w, h);
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    return c;
  };
  Module.sbc = {
    s: [null],
    free: [],
    newCanvas: newCanvas,
    add(canvas, ctx) {
      const entry = {c: canvas, x: ctx, img: null, font: ""};
      if (this.free.length) {
        const h = this.free.pop();
        this.s[h] = entry;
        return h;
      }
      this.s.push(entry);
      return this.s.length - 1;
    },
    // kind: 0 a layer in half floats, 1 a canvas whose pixels are read, 2 a layer in 8 bits
    make(w, h, kind) {
      const c = newCanvas(w, h);
      const x = c.getContext('2d', kind === 1 ? {willReadFrequently: true} : kind === 0 ? {colorType: 'float16'} : {});
      return this.add(c, x);
    },
    color(r, g, b, a) {
      const k = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
      return 'rgba(' + k(r) + ',' + k(g) + ',' + k(b) + ',' + Math.min(Math.max(a, 0), 1) + ')';
    },
    font(e, size, bold) {
      const f = (bold ? 'bold ' : "") + size + 'px "DejaVu Sans"';
      if (e.font !== f) {
        e.x.font = f;
        e.font = f;
      }
    },
    measurer: null,
  };
});

EM_JS(int, sbCanvasOfPage, (const char* id, int opaque), {
  const c = document.getElementById(UTF8ToString(id));
  if (!c) return 0;
  return Module.sbc.add(c, c.getContext('2d', {alpha: !opaque}));
});

EM_JS(int, sbCanvasNew, (int w, int h, int kind), { return Module.sbc.make(w, h, kind); });

EM_JS(void, sbCanvasFree, (int h), {
  const t = Module.sbc;
  const e = t.s[h];
  if (!e) return;
  if (e.img && e.img.close) e.img.close();
  t.s[h] = null;
  t.free.push(h);
});

// A finished layer: drawn at twice its size, it is first halved (a pixel of the result is the
// mean of the four beneath it: sampled between them, the browser's interpolation averages them);
// then its pixels become an ImageBitmap and its drawing context goes.
EM_JS(void, sbCanvasFinish, (int h, int w, int ht), {
  const t = Module.sbc;
  const e = t.s[h];
  if (!e || !e.c) return;
  if (e.c.width !== w || e.c.height !== ht) {
    const c = t.newCanvas(w, ht);
    const x = c.getContext('2d', {colorType: 'float16'});
    x.imageSmoothingEnabled = true;
    x.imageSmoothingQuality = 'low';
    x.drawImage(e.c, 0, 0, w, ht);
    e.c = c;
    e.x = x;
    e.font = "";
  }
  if (typeof e.c.transferToImageBitmap !== 'function') return;
  e.img = e.c.transferToImageBitmap();
  e.c = null;
  e.x = null;
});

// Whether every pixel of the area (x, y, w, ht) of a finished layer is opaque, read a band of
// rows at a time so that a large layer needs no copy of its whole size, and the first pixel
// that is not ends the search. 8-bit pixels, as cairo's test reads them.
EM_JS(int, sbCanvasOpaque, (int h, int x0, int y0, int w, int ht), {
  const t = Module.sbc;
  const e = t.s[h];
  if (!e || !e.img) return 0;
  const band = Math.max(1, Math.min(ht, Math.floor((1 << 20) / w)));
  const c = t.newCanvas(w, band);
  const x = c.getContext('2d', {willReadFrequently: true});
  x.globalCompositeOperation = 'copy';
  for (let y = y0; y < y0 + ht; y += band) {
    const rows = Math.min(band, y0 + ht - y);
    x.clearRect(0, 0, w, band);
    x.drawImage(e.img, x0, y, w, rows, 0, 0, w, rows);
    const d = new Uint32Array(x.getImageData(0, 0, w, rows).data.buffer);  // alpha in the top byte
    for (let i = 0; i < d.length; ++i)
      if (d[i] < 0xff000000) return 0;
  }
  return 1;
});

// A finished layer drawn into again: back to a canvas holding its pixels.
EM_JS(void, sbCanvasReopen, (int h, int w, int ht), {
  const t = Module.sbc;
  const e = t.s[h];
  if (!e || e.x) return;
  e.c = t.newCanvas(w, ht);
  e.x = e.c.getContext('2d');
  e.font = "";
  if (e.img) {
    e.x.drawImage(e.img, 0, 0);
    if (e.img.close) e.img.close();
    e.img = null;
  }
});

EM_JS(void, sbCanvasTransform, (int h, double a, double b, double c, double d, double e, double f), {
  Module.sbc.s[h].x.setTransform(a, b, c, d, e, f);
});

// Path operations from the heap: 0 begin, 1 move x y, 2 line x y, 3 cubic x1 y1 x2 y2 x y, 4 close.
EM_JS(void, sbCanvasPath, (int h, const double* ops, int count), {
  const x = Module.sbc.s[h].x;
  const v = HEAPF64;
  let i = ops >> 3;
  const end = i + count;
  while (i < end) {
    switch (v[i]) {
      case 0: x.beginPath(); i += 1; break;
      case 1: x.moveTo(v[i + 1], v[i + 2]); i += 3; break;
      case 2: x.lineTo(v[i + 1], v[i + 2]); i += 3; break;
      case 3: x.bezierCurveTo(v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5], v[i + 6]); i += 7; break;
      default: x.closePath(); i += 1; break;
    }
  }
});

EM_JS(void, sbCanvasFill, (int h, double r, double g, double b, double a), {
  const t = Module.sbc;
  const x = t.s[h].x;
  x.fillStyle = t.color(r, g, b, a);
  x.fill('nonzero');
});

// Stops from the heap: offset r g b a, `count` of them.
EM_JS(void, sbCanvasFillGradient, (int h, int radial, double x0, double y0, double x1, double y1, double radius,
                                    const double* stops, int count), {
  const t = Module.sbc;
  const x = t.s[h].x;
  const g = radial ? x.createRadialGradient(x0, y0, 0, x1, y1, radius) : x.createLinearGradient(x0, y0, x1, y1);
  const v = HEAPF64;
  for (let i = 0, at = stops >> 3; i < count; ++i, at += 5)
    g.addColorStop(Math.min(Math.max(v[at], 0), 1), t.color(v[at + 1], v[at + 2], v[at + 3], v[at + 4]));
  x.fillStyle = g;
  x.fill('nonzero');
});

EM_JS(void, sbCanvasStroke, (int h, double r, double g, double b, double a, double width, int cap, int join,
                              double hairline), {
  const t = Module.sbc;
  const x = t.s[h].x;
  x.strokeStyle = t.color(r, g, b, a);
  x.lineCap = cap === 1 ? 'round' : cap === 2 ? 'square' : 'butt';
  x.lineJoin = join === 1 ? 'round' : join === 2 ? 'bevel' : 'miter';
  if (width > 0) {
    x.lineWidth = width;
    x.stroke();
  } else {
    // A hairline: one device pixel whatever the transform (the path is already in the canvas's
    // pixels, `hairline` of which make one device pixel).
    x.save();
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.lineWidth = hairline;
    x.stroke();
    x.restore();
  }
});

// Writes advance, ink left, ink top, ink width, ink height to `out`.
EM_JS(void, sbCanvasMeasure, (const char* text, double size, int bold, double* out), {
  const t = Module.sbc;
  if (!t.measurer) {
    const c = t.newCanvas(1, 1);
    t.measurer = {c: c, x: c.getContext('2d'), font: ""};
  }
  const e = t.measurer;
  t.font(e, size, bold);
  const m = e.x.measureText(UTF8ToString(text));
  const at = out >> 3;
  HEAPF64[at] = m.width;
  HEAPF64[at + 1] = -m.actualBoundingBoxLeft;
  HEAPF64[at + 2] = -m.actualBoundingBoxAscent;
  HEAPF64[at + 3] = m.actualBoundingBoxLeft + m.actualBoundingBoxRight;
  HEAPF64[at + 4] = m.actualBoundingBoxAscent + m.actualBoundingBoxDescent;
});

EM_JS(void, sbCanvasFillText, (int h, const char* text, double x0, double y0, double size, int bold, double r,
                                double g, double b, double a), {
  const t = Module.sbc;
  const e = t.s[h];
  t.font(e, size, bold);
  e.x.fillStyle = t.color(r, g, b, a);
  e.x.fillText(UTF8ToString(text), x0, y0);
  e.x.beginPath();
});

// A clip of whole-pixel rectangles on a canvas, in its own saved state: lifting it restores
// that state, which also forgets the font the canvas was last given.
EM_JS(void, sbCanvasClip, (int h, const int* rects, int count, int k), {
  const e = Module.sbc.s[h];
  const x = e.x;
  x.save();
  x.setTransform(1, 0, 0, 1, 0, 0);
  x.beginPath();
  for (let i = 0; i < count; ++i) {
    const r = HEAP32.subarray((rects >> 2) + 4 * i, (rects >> 2) + 4 * i + 4);
    x.rect(r[0] * k, r[1] * k, r[2] * k, r[3] * k);
  }
  x.clip();
  x.beginPath();
  e.font = "";
});

EM_JS(void, sbCanvasUnclip, (int h), {
  const e = Module.sbc.s[h];
  e.x.restore();
  e.font = "";
});

EM_JS(void, sbCanvasClear, (int h, double r, double g, double b, double a), {
  const t = Module.sbc;
  const x = t.s[h].x;
  x.save();
  x.setTransform(1, 0, 0, 1, 0, 0);
  x.clearRect(0, 0, x.canvas.width, x.canvas.height);
  if (a > 0) {
    x.fillStyle = t.color(r, g, b, a);
    x.fillRect(0, 0, x.canvas.width, x.canvas.height);
  }
  x.restore();
});

// The canvas's coverage (alpha) as bytes at `out`, w x h of them.
EM_JS(void, sbCanvasCoverage, (int hd, unsigned char* out, int w, int h), {
  const data = Module.sbc.s[hd].x.getImageData(0, 0, w, h).data;
  for (let i = 0, n = w * h; i < n; ++i) HEAPU8[out + i] = data[i * 4 + 3];
});

// Puts a glow beneath the canvas's pixels: the colour with the coverage at `mask` as its alpha.
EM_JS(void, sbCanvasGlow, (int hd, const unsigned char* mask, int w, int h, double r, double g, double b, double a), {
  const t = Module.sbc;
  const x = t.s[hd].x;
  const image = new ImageData(w, h);
  const d = image.data;
  const k = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
  const R = k(r), G = k(g), B = k(b), A = Math.min(Math.max(a, 0), 1);
  for (let i = 0, n = w * h; i < n; ++i) {
    d[i * 4] = R;
    d[i * 4 + 1] = G;
    d[i * 4 + 2] = B;
    d[i * 4 + 3] = Math.round(HEAPU8[mask + i] * A);
  }
  const glow = t.newCanvas(w, h);
  glow.getContext('2d').putImageData(image, 0, 0);
  x.save();
  x.setTransform(1, 0, 0, 1, 0, 0);
  x.globalCompositeOperation = 'destination-over';
  x.drawImage(glow, 0, 0);
  x.restore();
});

// Draws canvas `src` onto `dst` through the matrix, at `alpha`; `blit` puts it on whole pixels.
EM_JS(void, sbCanvasDraw, (int dst, int src, double a, double b, double c, double d, double e, double f,
                            double alpha, int blit), {
  const t = Module.sbc;
  const x = t.s[dst].x;
  const s = t.s[src];
  const image = s.img || s.c;
  if (!image) return;
  x.globalAlpha = alpha;
  if (blit) {
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.drawImage(image, e, f);
  } else {
    x.setTransform(a, b, c, d, e, f);
    // Shrunk to less than three quarters, the pixels are averaged (mipmaps); otherwise
    // interpolated between neighbours, as cairo's "good" filter does.
    const shrink = Math.sqrt(Math.abs(a * d - b * c));
    x.imageSmoothingEnabled = true;
    x.imageSmoothingQuality = shrink < 0.75 ? 'medium' : 'low';
    x.drawImage(image, 0, 0);
  }
  x.globalAlpha = 1;
});
// clang-format on

// ---- the painter

namespace {

using namespace paintLimits;

enum PathCode { Begin = 0, Move = 1, Line = 2, Cubic = 3, Close = 4 };

// Curves become lines here, in device pixels, as cairo turns them into lines: halved until
// neither inner control point lies further than the tolerance from the chord. The browser
// flattens curves its own way, which moves an edge by a fraction of a pixel; flattened alike,
// the two builds draw the same outlines.
constexpr double curveTolerance = 0.1;  // device pixels, cairo's default

struct Knots {
  Point a, b, c, d;
};

double chordError(const Knots& k) {
  double bdx = k.b.x - k.a.x, bdy = k.b.y - k.a.y;
  double cdx = k.c.x - k.a.x, cdy = k.c.y - k.a.y;
  if (k.a.x != k.d.x || k.a.y != k.d.y) {
    double dx = k.d.x - k.a.x, dy = k.d.y - k.a.y;
    double v = dx * dx + dy * dy;
    auto towardChord = [&](double& ex, double& ey) {
      double u = ex * dx + ey * dy;
      if (u <= 0) return;
      if (u >= v) {
        ex -= dx;
        ey -= dy;
      } else {
        ex -= u / v * dx;
        ey -= u / v * dy;
      }
    };
    towardChord(bdx, bdy);
    towardChord(cdx, cdy);
  }
  return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

Point midpoint(Point p, Point q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

// Appends the end points of the lines that stand for the curve, in order (its start excluded).
void flatten(const Knots& k, double toleranceSquared, int depth, std::vector<Point>& out) {
  if (depth >= 16 || chordError(k) < toleranceSquared) {
    out.push_back(k.d);
    return;
  }
  Point ab = midpoint(k.a, k.b), bc = midpoint(k.b, k.c), cd = midpoint(k.c, k.d);
  Point abbc = midpoint(ab, bc), bccd = midpoint(bc, cd), mid = midpoint(abbc, bccd);
  flatten({k.a, ab, abbc, mid}, toleranceSquared, depth + 1, out);
  flatten({mid, bccd, cd, k.d}, toleranceSquared, depth + 1, out);
}

}  // namespace

CanvasPainter::CanvasPainter(int surface, int width, int height, int pixelRatio) : ratio_(std::max(pixelRatio, 1)) {
  sbCanvasInstall();
  if (surface <= 0) throw std::invalid_argument("CanvasPainter needs a canvas of the page");
  targets_.push_back({surface, false, 0, 0, std::max(width, 1) * ratio_, std::max(height, 1) * ratio_});
}

CanvasPainter::~CanvasPainter() {
  for (size_t i = 1; i < targets_.size(); ++i)
    if (targets_[i].owned) sbCanvasFree(targets_[i].surface);
}

void CanvasPainter::resized(int width, int height) {
  while (targets_.size() > 1) {
    if (targets_.back().owned) sbCanvasFree(targets_.back().surface);
    targets_.pop_back();
  }
  targets_[0].w = std::max(width, 1) * ratio_;
  targets_[0].h = std::max(height, 1) * ratio_;
  clipped_ = false;  // a canvas given a new size starts from a fresh state, without clip
  path_.clear();
  transformChanged();
}

Matrix CanvasPainter::deviceMatrix() const {
  const Target& t = targets_.back();
  double k = ratio_;
  return Matrix{k, 0, 0, k, -static_cast<double>(t.x0), -static_cast<double>(t.y0)} * user_;
}

void CanvasPainter::transformChanged() {
  flushPath();
  transformSent_ = false;
  degenerate_ = !usable(deviceMatrix());
}

void CanvasPainter::syncTransform() {
  if (transformSent_ || degenerate_) return;
  Matrix m = deviceMatrix();
  sbCanvasTransform(surface(), m.a, m.b, m.c, m.d, m.tx, m.ty);
  transformSent_ = true;
}

void CanvasPainter::flushPath() {
  if (path_.empty()) return;
  syncTransform();
  sbCanvasPath(surface(), path_.data(), static_cast<int>(path_.size()));
  path_.clear();
}

void CanvasPainter::save() { saved_.push_back(user_); }

void CanvasPainter::restore() {
  if (saved_.empty()) return;
  flushPath();
  user_ = saved_.back();
  saved_.pop_back();
  transformChanged();
}

void CanvasPainter::setTransform(const Matrix& m) {
  flushPath();
  user_ = m;
  transformChanged();
}

void CanvasPainter::transform(const Matrix& m) {
  flushPath();
  user_ = user_ * m;
  transformChanged();
}

void CanvasPainter::beginPath() {
  path_.clear();
  path_.push_back(Begin);
  hasCurrent_ = false;
}

void CanvasPainter::moveTo(Point p) {
  if (degenerate_) return;
  path_.insert(path_.end(), {double(Move), p.x, p.y});
  current_ = subpathStart_ = p;
  hasCurrent_ = true;
}

void CanvasPainter::lineTo(Point p) {
  if (degenerate_) return;
  path_.insert(path_.end(), {double(Line), p.x, p.y});
  if (!hasCurrent_) subpathStart_ = p;
  current_ = p;
  hasCurrent_ = true;
}

void CanvasPainter::cubicTo(Point c1, Point c2, Point e) {
  if (degenerate_) return;
  if (!hasCurrent_) moveTo(c1);  // as a canvas does: a curve with no start begins at its first control point
  Matrix toDevice = deviceMatrix(), toUser = toDevice.inverted();
  flattened_.clear();
  flatten({toDevice.apply(current_), toDevice.apply(c1), toDevice.apply(c2), toDevice.apply(e)},
          curveTolerance * curveTolerance, 0, flattened_);
  flattened_.back() = toDevice.apply(e);
  for (size_t i = 0; i + 1 < flattened_.size(); ++i) {
    Point p = toUser.apply(flattened_[i]);
    path_.insert(path_.end(), {double(Line), p.x, p.y});
  }
  path_.insert(path_.end(), {double(Line), e.x, e.y});  // the end exactly where it was asked
  current_ = e;
}

void CanvasPainter::closePath() {
  if (degenerate_) return;
  path_.push_back(Close);
  current_ = subpathStart_;
}

void CanvasPainter::fill(const Color& c) {
  drawn_ = true;
  if (degenerate_ || !(c.a > 0)) return;
  flushPath();
  syncTransform();
  sbCanvasFill(surface(), c.r, c.g, c.b, c.a);
}

void CanvasPainter::fillGradient(const Gradient& gr) {
  drawn_ = true;
  if (degenerate_ || gr.stops.empty()) return;
  bool visible = std::any_of(gr.stops.begin(), gr.stops.end(), [](const GradientStop& s) { return s.color.a > 0; });
  if (!visible) return;
  bool radial = gr.kind == Gradient::Radial;
  if (radial ? !(gr.radius > 0) : (gr.from.x == gr.to.x && gr.from.y == gr.to.y)) {
    // A gradient of no extent (made by code: the art refuses one) fills with its last colour.
    const Color& last = gr.stops.back().color;
    fill(last);
    return;
  }
  std::vector<double> stops;
  stops.reserve(gr.stops.size() * 5);
  for (const auto& s : gr.stops) stops.insert(stops.end(), {s.offset, s.color.r, s.color.g, s.color.b, s.color.a});
  flushPath();
  syncTransform();
  if (radial)
    sbCanvasFillGradient(surface(), 1, gr.focus.x, gr.focus.y, gr.center.x, gr.center.y, gr.radius, stops.data(),
                         static_cast<int>(gr.stops.size()));
  else
    sbCanvasFillGradient(surface(), 0, gr.from.x, gr.from.y, gr.to.x, gr.to.y, 0, stops.data(),
                         static_cast<int>(gr.stops.size()));
}

void CanvasPainter::stroke(const Color& c, const StrokeStyle& s) {
  drawn_ = true;
  if (degenerate_ || !(c.a > 0) || !std::isfinite(s.width)) return;
  flushPath();
  syncTransform();
  int cap = s.cap == LineCap::Round ? 1 : s.cap == LineCap::Square ? 2 : 0;
  int join = s.join == LineJoin::Round ? 1 : s.join == LineJoin::Bevel ? 2 : 0;
  sbCanvasStroke(surface(), c.r, c.g, c.b, c.a, s.width, cap, join, ratio_);
}

TextMetrics CanvasPainter::measureText(const std::string& text, const Font& font) {
  if (text.empty() || !drawableFont(font)) return {};
  double size = std::min(font.size, largestMeasuredSize), k = font.size / size;
  double out[5] = {0, 0, 0, 0, 0};
  std::string shown = drawableUtf8(text);
  sbCanvasMeasure(shown.c_str(), size, font.bold ? 1 : 0, out);
  return {out[0] * k, {out[1] * k, out[2] * k, out[3] * k, out[4] * k}};
}

void CanvasPainter::fillText(const std::string& text, Point baseline, const Font& font, const Color& c) {
  drawn_ = true;
  path_.clear();
  hasCurrent_ = false;
  path_.push_back(Begin);
  if (degenerate_ || text.empty() || !drawableFont(font) || !(c.a > 0)) return;
  if (!(font.size * user_.meanScale() * ratio_ <= largestDrawnSize)) return;
  flushPath();
  syncTransform();
  std::string shown = drawableUtf8(text);
  sbCanvasFillText(surface(), shown.c_str(), baseline.x, baseline.y, font.size, font.bold ? 1 : 0, c.r, c.g, c.b,
                   c.a);
}

void CanvasPainter::clear(const Color& c) {
  drawn_ = true;
  path_.clear();
  hasCurrent_ = false;
  sbCanvasClear(surface(), c.r, c.g, c.b, c.a);
}

void CanvasPainter::clipTo(const std::vector<PixelRect>& areas) {
  unclip();
  std::vector<int> rects;
  for (const auto& r : areas)
    if (!r.empty()) rects.insert(rects.end(), {r.x, r.y, r.w, r.h});
  sbCanvasClip(targets_.front().surface, rects.data(), static_cast<int>(rects.size() / 4), ratio_);
  clipped_ = true;
  transformChanged();
}

void CanvasPainter::unclip() {
  if (!clipped_) return;
  flushPath();
  sbCanvasUnclip(targets_.front().surface);
  clipped_ = false;
  transformChanged();
}

Rect CanvasPainter::targetArea() const {
  const Target& t = targets_.back();
  double k = ratio_;
  return {t.x0 / k, t.y0 / k, t.w / k, t.h / k};
}

void CanvasPainter::beginGroup(const Rect& area) {
  drawn_ = true;
  flushPath();
  Rect logical = area.intersected(targetArea());
  double k = ratio_;
  Rect cut{logical.x * k, logical.y * k, logical.w * k, logical.h * k};
  Target t;
  t.owned = true;
  if (!cut.empty() && std::isfinite(cut.x) && std::isfinite(cut.y) && std::isfinite(cut.right()) &&
      std::isfinite(cut.bottom())) {
    t.x0 = static_cast<int>(std::floor(cut.x));
    t.y0 = static_cast<int>(std::floor(cut.y));
    t.w = static_cast<int>(std::ceil(cut.right())) - t.x0;
    t.h = static_cast<int>(std::ceil(cut.bottom())) - t.y0;
  }
  // An empty group still gets a (tiny) canvas so drawing into it stays harmless. Groups are
  // read back for their glow, so their canvases are kept where reading is cheap.
  t.surface = sbCanvasNew(std::max(t.w, 1), std::max(t.h, 1), 1);
  targets_.push_back(t);
  transformChanged();
}

void CanvasPainter::endGroup(double alpha, const GlowStyle* glow) {
  if (targets_.size() < 2) return;
  flushPath();
  Target t = targets_.back();
  targets_.pop_back();
  if (t.w > 0 && t.h > 0) {
    if (glow && glow->color.a > 0) addGlow(t, *glow);
    const Target& parent = targets_.back();
    sbCanvasDraw(parent.surface, t.surface, 1, 0, 0, 1, t.x0 - parent.x0, t.y0 - parent.y0,
                 std::clamp(alpha, 0.0, 1.0), 1);
  }
  sbCanvasFree(t.surface);
  transformChanged();
}

void CanvasPainter::addGlow(const Target& t, const GlowStyle& glow) {
  size_t n = static_cast<size_t>(t.w) * static_cast<size_t>(t.h);
  std::vector<unsigned char> bytes(n);
  sbCanvasCoverage(t.surface, bytes.data(), t.w, t.h);
  std::vector<float> cov(n);
  for (size_t i = 0; i < n; ++i) cov[i] = static_cast<float>(bytes[i]) / 255.0f;
  auto radius = [](double r) {
    return std::isfinite(r) ? static_cast<int>(std::lround(std::clamp(r, 0.0, 1000.0))) : 0;
  };
  blurCoverage(cov, t.w, t.h, radius(glow.radiusX * ratio_), radius(glow.radiusY * ratio_),
               std::clamp(glow.passes, 1, 15), glow.strength);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(std::lround(cov[i] * 255.0f));
  const Color& c = glow.color;
  sbCanvasGlow(t.surface, bytes.data(), t.w, t.h, c.r, c.g, c.b, c.a);
}

std::shared_ptr<Layer> CanvasPainter::createLayer(int width, int height) {
  return std::make_shared<CanvasLayer>(std::max(width, 1), std::max(height, 1), fine_);
}

void CanvasPainter::drawLayer(const Layer& layer, const Matrix& m, double alpha) {
  const auto* cl = dynamic_cast<const CanvasLayer*>(&layer);
  if (!cl || !(alpha > 0)) return;
  if (layer_ && !drawn_ && targets_.size() == 1) layer_->drawAtOwnSize();  // a layer resampled
  drawn_ = true;
  flushPath();
  const Target& t = targets_.back();
  Matrix full = deviceMatrix() * m;
  if (!usable(full)) return;
  // The layer is w x h of its own pixels even when this painter draws at a pixel ratio.
  Rect area = full.mapRect({0, 0, static_cast<double>(cl->width()), static_cast<double>(cl->height())});
  if (!area.overlaps({0, 0, static_cast<double>(t.w), static_cast<double>(t.h)})) return;
  double a = std::min(alpha, 1.0);
  if (isWholePixelShift(full))
    sbCanvasDraw(t.surface, cl->surface(), 1, 0, 0, 1, std::round(full.tx), std::round(full.ty), a, 1);
  else
    sbCanvasDraw(t.surface, cl->surface(), full.a, full.b, full.c, full.d, full.tx, full.ty, a, 0);
  transformSent_ = false;  // the canvas now holds the layer's matrix
}

std::shared_ptr<Layer> CanvasPainter::copyTarget() {
  if (ratio_ != 1) return nullptr;
  flushPath();
  const Target& device = targets_.front();
  auto copy = std::make_shared<CanvasLayer>(std::max(device.w, 1), std::max(device.h, 1));
  copy->drawAtOwnSize();
  sbCanvasDraw(copy->surface(), device.surface, 1, 0, 0, 1, 0, 0, 1, 1);
  copy->finish();
  return copy;
}

int pageCanvas(const std::string& elementId, bool opaque) {
  sbCanvasInstall();
  return sbCanvasOfPage(elementId.c_str(), opaque ? 1 : 0);
}

int offscreenCanvas(int width, int height) {
  sbCanvasInstall();
  return sbCanvasNew(std::max(width, 1), std::max(height, 1), 1);
}

void releaseCanvas(int canvas) {
  if (canvas > 0) sbCanvasFree(canvas);
}

// ---- layers

CanvasLayer::CanvasLayer(int width, int height, bool fine)
    : w_(width), h_(height), ratio_(!fine && std::max(width, height) * 2 <= maxSupersampledSide ? 2 : 1), fine_(fine) {
  sbCanvasInstall();
  surface_ = sbCanvasNew(width * ratio_, height * ratio_, fine_ ? 2 : 0);
}

CanvasLayer::~CanvasLayer() {
  painter_.reset();
  sbCanvasFree(surface_);
}

bool CanvasLayer::opaque(const PixelRect& area) const {
  if (!finished_ || area.empty() || !(area.intersected({0, 0, w_, h_}) == area)) return false;
  if (area == asked_) return answer_;
  asked_ = area;
  answer_ = sbCanvasOpaque(surface_, area.x, area.y, area.w, area.h) != 0;
  return answer_;
}

Painter& CanvasLayer::painter() {
  asked_ = {};
  if (finished_) {
    sbCanvasReopen(surface_, w_, h_);
    finished_ = false;
  }
  if (!painter_) {
    painter_ = std::make_unique<CanvasPainter>(surface_, w_, h_, ratio_);
    painter_->layer_ = this;
  }
  return *painter_;
}

void CanvasLayer::drawAtOwnSize() {
  if (ratio_ == 1) return;
  sbCanvasFree(surface_);
  surface_ = sbCanvasNew(w_, h_, fine_ ? 2 : 0);
  ratio_ = 1;
  if (!painter_) return;
  CanvasPainter& p = *painter_;
  p.ratio_ = 1;
  p.targets_[0] = {surface_, false, 0, 0, w_, h_};
  p.transformChanged();
}

void CanvasLayer::finish() {
  painter_.reset();
  sbCanvasFinish(surface_, w_, h_);
  finished_ = true;
  ratio_ = 1;  // drawn into again, it is drawn at its own size
}

}  // namespace sb
