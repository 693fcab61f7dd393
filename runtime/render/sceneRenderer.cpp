#include "runtime/render/sceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/display/clip.h"
#include "runtime/display/stage.h"
#include "runtime/render/painter.h"
#include "runtime/render/shapePainting.h"

namespace sb {

namespace {

constexpr int layerPad = 2;             // device pixels around a layer's shapes, for antialiasing
constexpr int maxLayerSide = 8192;      // larger shape sets are drawn directly
constexpr double maxLayerOffset = 1 << 24;  // and so are those whose layer would lie further out

bool usable(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.determinant()) && m.invertible();
}

Color withAlpha(Color c, double alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace

bool SceneRenderer::hasFieldText(const std::vector<const Shape*>& shapes) {
  for (const Shape* s : shapes)
    if (s->kind == Shape::Text && s->textStyle.field) return true;
  return false;
}

namespace {

const std::string& shownText(const Shape& s, const std::string* fieldText) {
  return s.textStyle.field && fieldText ? *fieldText : s.textStyle.text;
}

// Draws shapes in order in the painter's current transform.
void drawShapes(Painter& p, const std::vector<const Shape*>& shapes, const Tint* tint, double alpha,
                const std::string* fieldText) {
  for (const Shape* s : shapes) paintShape(p, *s, tint, alpha, s->textStyle.field ? fieldText : nullptr);
}

// What the shapes cover in local coordinates, text measured rather than estimated.
Rect shapesBounds(Painter& p, const std::vector<const Shape*>& shapes, const std::string* fieldText) {
  Rect b;
  for (const Shape* s : shapes) {
    if (!(s->opacity > 0)) continue;
    if (s->kind == Shape::Text) {
      const std::string& text = shownText(*s, fieldText);
      if (text.empty() || !s->fill) continue;
      TextMetrics m = p.measureText(text, {s->textStyle.size, s->textStyle.bold});
      if (m.ink.empty()) continue;
      b = b.united({textLeft(*s, m.advance) + m.ink.x - 1, s->textPos.y + m.ink.y - 1, m.ink.w + 2, m.ink.h + 2});
      continue;
    }
    if (!s->filled() && !(s->stroke && s->strokeWidth > 0)) continue;
    b = b.united(s->bounds);
  }
  return b;
}

// A part of what the shapes cover that they fill without a gap and opaquely: the largest of
// their opaque rectangles, those that meet along a whole side counted as one. A guess, checked
// against the pixels once they are rasterised.
Rect opaquePart(const std::vector<const Shape*>& shapes) {
  std::vector<Rect> rects;
  for (const Shape* s : shapes) {
    if (s->kind != Shape::Rect || !(s->opacity >= 1) || s->ops.empty()) continue;
    bool solid = (s->fill && s->fill->a >= 1) ||
                 (s->gradient && std::all_of(s->gradient->stops.begin(), s->gradient->stops.end(),
                                             [](const GradientStop& g) { return g.color.a >= 1; }));
    if (!solid) continue;
    double l = s->ops[0].p1.x, t = s->ops[0].p1.y, r = l, b = t;
    for (const PathOp& op : s->ops) {
      if (op.kind == PathOp::Close) continue;
      const Point p = op.p1;
      l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    }
    if (r > l && b > t) rects.push_back({l, t, r - l, b - t});
  }
  if (rects.empty()) return {};
  // The largest few are enough to find a backdrop.
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.w * a.h > b.w * b.h; });
  if (rects.size() > 32) rects.resize(32);
  auto joins = [](const Rect& a, const Rect& b, Rect& out) {
    bool sameColumns = a.x == b.x && a.w == b.w && a.y <= b.bottom() && b.y <= a.bottom();
    bool sameRows = a.y == b.y && a.h == b.h && a.x <= b.right() && b.x <= a.right();
    bool inside = b.x >= a.x && b.y >= a.y && b.right() <= a.right() && b.bottom() <= a.bottom();
    if (!sameColumns && !sameRows && !inside) return false;
    out = a.united(b);
    return true;
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = 0; j < rects.size() && !merged; ++j) {
        Rect u;
        if (i != j && joins(rects[i], rects[j], u)) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<long>(j));
          merged = true;
        }
      }
  }
  return *std::max_element(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.w * a.h < b.w * b.h; });
}

void checkScale(double s) {
  if (!std::isfinite(s) || s <= 0 || s > SceneRenderer::maxScale)
    throw std::invalid_argument("render scale " + std::to_string(s) + " lies outside (0, 8]");
}

double clampedAlpha(double a) { return std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0; }

bool glows(const Clip& c) {
  const auto& g = c.drawnGlow();
  return g && g->alpha > 0 && g->strength > 0;
}

// A 64-bit fingerprint of what decides a drawing step's pixels. Two steps with the same
// fingerprint draw the same pixels; a collision needs 2^64 tries.
class Fingerprint {
 public:
  explicit Fingerprint(std::uint64_t kind) { add(kind); }
  void add(std::uint64_t v) { h_ = mix(h_ ^ mix(v)); }
  void add(double d) {
    d = d == 0 ? 0.0 : d;  // -0 draws as 0
    std::uint64_t bits;    // the double's bits (std::bit_cast is missing from the web's library)
    std::memcpy(&bits, &d, sizeof bits);
    add(bits);
  }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
  void add(const Rect& r) {
    for (double v : {r.x, r.y, r.w, r.h}) add(v);
  }
  void add(const Color& c) {
    for (double v : {c.r, c.g, c.b, c.a}) add(v);
  }
  void add(const PixelRect& r) {
    add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32 | static_cast<std::uint32_t>(r.y));
    add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32 | static_cast<std::uint32_t>(r.h));
  }
  void add(const LayerKey& k) {
    add(k.symbol);
    add(static_cast<std::uint64_t>(k.group));
    add(static_cast<std::uint64_t>(k.step));
    add(static_cast<std::uint64_t>(k.tinted));
    for (double v : {k.tr, k.tg, k.tb, k.amount}) add(v);
    add(static_cast<std::uint64_t>(k.hasText));
    if (k.hasText) {
      add(static_cast<std::uint64_t>(std::hash<std::string>{}(k.text)));
      add(static_cast<std::uint64_t>(k.text.size()));
    }
  }
  std::uint64_t value() const { return h_; }

 private:
  static std::uint64_t mix(std::uint64_t z) {  // splitmix64's finaliser
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  std::uint64_t h_ = 0x243f6a8885a308d3ull;
};

}  // namespace

// One frame's walk of the tree: the drawing steps of the frame, in order, with the layers they
// composite rasterised on the way.
class SceneRenderer::Walk {
 public:
  Walk(SceneRenderer& r, Painter& p)
      : r_(r), painter_(p), whole_{0, 0, r.width(), r.height()},
        wholeArea_{0, 0, static_cast<double>(r.width()), static_cast<double>(r.height())} {}

  void collect(const Clip& root) { collectClip(root, {r_.scale_, 0, 0, r_.scale_, 0, 0}, 1, nullptr); }

 private:
  // The cache entry of a clip's current shapes at a raster scale, or null when the clip shows
  // none. Leaves its key in r_.probe_; a new entry knows its bounds but has no pixels yet.
  LayerEntry* layerFor(const Clip& c, const Tint* tint, const Matrix& dev) {
    const Symbol* sym = c.symbol();
    if (!sym) return nullptr;
    int group = sym->shapeGroupOf(c.currentFrame());
    if (group < 0) return nullptr;
    const auto& shapes = sym->shapeGroups[static_cast<size_t>(group)];
    if (shapes.empty()) return nullptr;
    LayerKey& k = r_.probe_;
    k.symbol = sym;
    k.group = group;
    double q = rasterScale(dev.meanScale());
    k.step = static_cast<int>(std::lround(q * 4));
    k.tinted = tint != nullptr;
    k.tr = tint ? tint->color.r : 0;
    k.tg = tint ? tint->color.g : 0;
    k.tb = tint ? tint->color.b : 0;
    k.amount = tint ? std::clamp(tint->amount, 0.0, 1.0) : 0;
    if (k.tinted && k.amount == 0) {  // a zero tint draws the art's own colours
      k.tinted = false;
      k.tr = k.tg = k.tb = 0;
    }
    const std::string* fieldText = c.text() && hasFieldText(shapes) ? &*c.text() : nullptr;
    k.hasText = fieldText != nullptr;
    if (fieldText) k.text = *fieldText;
    else k.text.clear();
    return &r_.cache_.get(k, [&] { return r_.newEntry(painter_, shapes, fieldText, q); });
  }

  bool cacheable(double w, double h) const { return r_.cacheable(w, h); }

  void collectOwnShapes(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    LayerEntry* e = layerFor(c, tint, dev);
    if (!e || e->local.empty()) return;
    Step s;
    s.clip = &c;
    s.entry = e;
    s.alpha = alpha;
    s.tint = tint;
    s.q = r_.probe_.step / 4.0;
    s.rasterTint = r_.probe_.tinted ? tint : nullptr;
    bool atRasterScale = std::abs(dev.a - s.q) < 1e-9 && std::abs(dev.d - s.q) < 1e-9 && std::abs(dev.b) < 1e-9 &&
                         std::abs(dev.c) < 1e-9;
    if (atRasterScale && std::isfinite(e->fullW)) {
      // Shown at the scale it was drawn at: a blit on whole pixels, of the part on the target.
      s.m = {1, 0, 0, 1, std::round(dev.tx) + e->ox, std::round(dev.ty) + e->oy};
      s.area = pixelsTouched({s.m.tx, s.m.ty, e->fullW, e->fullH}, 0, whole_);
      if (s.area.empty()) return;
      s.window = {s.area.x - static_cast<int>(s.m.tx), s.area.y - static_cast<int>(s.m.ty), s.area.w, s.area.h};
      s.blit = true;
      s.kind = e->tiled || cacheable(e->fullW, e->fullH) ? Step::Layer : Step::Shapes;
    } else if (!e->tiled && cacheable(e->fullW, e->fullH)) {
      s.m = dev * Matrix{1 / s.q, 0, 0, 1 / s.q, e->ox / s.q, e->oy / s.q};
      s.area = pixelsTouched(s.m.mapRect({0, 0, e->fullW, e->fullH}), 2, whole_);
      s.window = {0, 0, static_cast<int>(e->fullW), static_cast<int>(e->fullH)};
      s.kind = Step::Layer;
    } else {
      s.kind = Step::Shapes;
    }
    if (s.kind == Step::Shapes) {
      // Too large to cache: drawn straight to the target whenever its area is redrawn.
      s.m = dev;
      s.area = pixelsTouched(dev.mapRect(e->local), 2, whole_);
      s.blit = false;
    }
    if (s.area.empty()) return;
    Fingerprint f(s.kind);
    f.add(r_.probe_);
    f.add(s.m);
    f.add(alpha);
    s.look = f.value();
    r_.steps_.push_back(s);
  }

  void collectLines(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const auto& strokes = c.lines().strokes();
    if (strokes.empty()) return;
    Fingerprint f(Step::Lines);
    f.add(dev);
    f.add(alpha);
    if (tint) {
      f.add(tint->color);
      f.add(tint->amount);
    }
    double l = 0, t = 0, r = 0, b = 0, widest = 0;
    bool any = false;
    for (const auto& s : strokes) {
      if (s.points.size() < 2) continue;
      f.add(s.width);
      f.add(s.color);
      f.add(static_cast<std::uint64_t>(s.points.size()));
      for (Point p : s.points) {
        f.add(p.x);
        f.add(p.y);
        Point q = dev.apply(p);
        if (!any) l = r = q.x, t = b = q.y, any = true;
        l = std::min(l, q.x), r = std::max(r, q.x), t = std::min(t, q.y), b = std::max(b, q.y);
      }
      if (std::isfinite(s.width)) widest = std::max(widest, s.width);
    }
    if (!any) return;
    // Half the widest stroke at the largest stretch of the transform, and room for a hairline
    // and antialiasing.
    double stretch = std::sqrt(dev.a * dev.a + dev.b * dev.b + dev.c * dev.c + dev.d * dev.d);
    double pad = widest / 2 * stretch + 2;
    Step s;
    s.kind = Step::Lines;
    s.clip = &c;
    s.m = dev;
    s.alpha = alpha;
    s.tint = tint;
    s.area = pixelsTouched({l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad}, 0, whole_);
    if (s.area.empty()) return;
    s.look = f.value();
    r_.steps_.push_back(s);
  }

  // How far a glow reaches beyond what it surrounds, in device pixels.
  struct GlowReach {
    int rx = 0, ry = 0, passes = 1;
    double marginX() const { return rx * passes + 2; }
    double marginY() const { return ry * passes + 2; }
  };
  GlowReach reachOf(const Glow& g) const {
    auto r = [&](double v) {
      return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v * r_.scale_, 0.0, 1000.0))) : 0;
    };
    return {r(g.blurX), r(g.blurY), std::clamp(g.quality, 1, 15)};
  }

  // The device area a clip's subtree draws on, before its own glow.
  Rect subtreeArea(const Clip& c, const Matrix& dev, const Tint* tint) {
    Rect r;
    if (const LayerEntry* e = layerFor(c, tint, dev)) r = dev.mapRect(e->local);  // bounds only, no pixels
    if (!c.lines().empty()) {
      Rect lb = c.lines().bounds();
      r = r.united(dev.mapRect({lb.x - 1, lb.y - 1, lb.w + 2, lb.h + 2}));
    }
    for (const auto& child : c.children()) {
      if (!child->drawn() || !(clampedAlpha(child->drawnAlpha()) > 0)) continue;
      Matrix m = dev * child->drawnMatrix();
      if (!usable(m)) continue;
      Rect cr = subtreeArea(*child, m, child->tint() ? &*child->tint() : tint);
      if (glows(*child) && !cr.empty()) {
        GlowReach g = reachOf(*child->drawnGlow());
        cr = {cr.x - g.marginX(), cr.y - g.marginY(), cr.w + 2 * g.marginX(), cr.h + 2 * g.marginY()};
      }
      r = r.united(cr);
    }
    return r;
  }

  void collectContent(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    collectOwnShapes(c, dev, alpha, tint);
    collectLines(c, dev, alpha, tint);
    for (const auto& child : c.children()) collectClip(*child, dev, alpha, tint);
  }

  void collectClip(const Clip& c, const Matrix& parentDev, double parentAlpha, const Tint* inherited) {
    if (!c.drawn()) return;
    double own = clampedAlpha(c.drawnAlpha());
    double alpha = parentAlpha * own;
    if (!(alpha > 0)) return;
    Matrix dev = parentDev * c.drawnMatrix();
    if (!usable(dev)) return;
    const Tint* tint = c.tint() ? &*c.tint() : inherited;
    if (!glows(c)) {
      collectContent(c, dev, alpha, tint);
      return;
    }
    // The subtree goes to a group at full strength; the group and its glow then take the
    // accumulated alpha together, so a fading clip fades its glow with it.
    Rect area = subtreeArea(c, dev, tint);
    if (area.empty()) return;
    const Glow& g = *c.drawnGlow();
    GlowReach reach = reachOf(g);
    Rect grown{area.x - reach.marginX(), area.y - reach.marginY(), area.w + 2 * reach.marginX(),
               area.h + 2 * reach.marginY()};
    if (!grown.overlaps(wholeArea_)) return;
    std::size_t at = r_.steps_.size();
    Step group;
    group.kind = Step::Group;
    group.clip = &c;
    group.alpha = alpha;
    group.groupArea = grown;
    group.glow = GlowStyle{withAlpha(g.color, clampedAlpha(g.alpha)), static_cast<double>(reach.rx),
                           static_cast<double>(reach.ry), g.strength, reach.passes};
    group.area = pixelsTouched(grown, 0, whole_);
    r_.steps_.push_back(group);
    collectContent(c, dev, 1, tint);
    r_.steps_[at].end = static_cast<std::uint32_t>(r_.steps_.size());
  }

  SceneRenderer& r_;
  Painter& painter_;
  PixelRect whole_;
  Rect wholeArea_;
};

LayerEntry SceneRenderer::newEntry(Painter& painter, const std::vector<const Shape*>& shapes, const std::string* fieldText,
                                   double q) const {
  LayerEntry e;
  e.local = shapesBounds(painter, shapes, fieldText);
  if (e.local.empty()) return e;
  e.opaque = opaquePart(shapes);
  // The full raster's place and size in raster pixels, in doubles: shapes far out or far too
  // large (possible only for art made by code) never reach an int that cannot hold them.
  double left = std::floor(e.local.x * q) - layerPad, top = std::floor(e.local.y * q) - layerPad;
  e.fullW = std::ceil(e.local.right() * q) + layerPad - left;
  e.fullH = std::ceil(e.local.bottom() * q) + layerPad - top;
  if (std::abs(left) <= maxLayerOffset && std::abs(top) <= maxLayerOffset) {
    e.ox = static_cast<int>(left);
    e.oy = static_cast<int>(top);
    // Far larger than the image: tiles, made where they are shown.
    double imageBytes = 4.0 * width() * height();
    e.tiled = e.fullW * e.fullH * 4 > std::max(2 * imageBytes, 4.0 * (1 << 20)) || e.fullW > maxLayerSide ||
              e.fullH > maxLayerSide;
    e.columns = static_cast<std::int64_t>(std::ceil(e.fullW / LayerEntry::tileSize));
  } else {
    e.fullW = e.fullH = std::numeric_limits<double>::infinity();  // never rasterised whole or in part
  }
  return e;
}

Rect SceneRenderer::opaqueRect(const std::vector<const Shape*>& shapes) { return opaquePart(shapes); }

// Whether pixels of this size may be cached: at most half of what the cache holds.
bool SceneRenderer::cacheable(double w, double h) const {
  return std::isfinite(w) && std::isfinite(h) && w <= maxLayerSide && h <= maxLayerSide && w * h * 4 <= cache_.limit() / 2;
}

void SceneRenderer::drawLayerShapes(Painter& layerPainter, const LayerEntry& e, const PixelRect& area, double q,
                                    const std::vector<const Shape*>& shapes, const std::string* fieldText,
                                    const Tint* tint) {
  layerPainter.setTransform({q, 0, 0, q, -static_cast<double>(e.ox + area.x), -static_cast<double>(e.oy + area.y)});
  drawShapes(layerPainter, shapes, tint, 1, fieldText);
}

SceneRenderer::SceneRenderer(double scale) { setScale(scale); }

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setScale(double scale) {
  checkScale(scale);
  // The layers of the old size would only be drawn again if the size came back: their memory
  // goes to the new size's layers at once.
  if (scale != scale_) cache_.clear();
  scale_ = scale;
  if (!fixedLimit_)
    cache_.setLimit(std::max<std::size_t>(
        8u << 20, static_cast<std::size_t>(imagesCached_ * 4 * static_cast<double>(width()) * static_cast<double>(height()))));
}

void SceneRenderer::dropLayersNotShown() { cache_.dropNotUsedIn(cache_.frame()); }

void SceneRenderer::setImagesCached(double images) {
  if (!(images > 0) || !std::isfinite(images)) return;
  imagesCached_ = images;
  setScale(scale_);
}

int SceneRenderer::deviceSize(double stagePixels, double scale) {
  return std::max(1, static_cast<int>(std::ceil(stagePixels * scale - 1e-9)));
}

int SceneRenderer::width() const { return deviceSize(Stage::width, scale_); }
int SceneRenderer::height() const { return deviceSize(Stage::height, scale_); }

double SceneRenderer::rasterScale(double deviceScale) {
  if (!std::isfinite(deviceScale)) return maxScale;
  double steps = std::ceil(deviceScale * 4 - 1e-6);
  return std::clamp(steps, 1.0, maxScale * 4) / 4;
}

void SceneRenderer::clearCache() {
  cache_.clear();
  forced_ = true;
  // What was planned ahead names the art's symbols: planned again from the start.
  ahead_.clear();
  aheadQueue_.clear();
}

size_t SceneRenderer::StepKeyHash::operator()(const StepKey& k) const {
  return std::hash<const void*>{}(k.clip) ^ (static_cast<size_t>(k.kind) * 0x9e3779b97f4a7c15ull);
}

namespace {

// A new raster of `area` of an entry's full raster (full-raster pixels).
std::shared_ptr<Layer> rasterOf(Painter& target, const LayerEntry& e, const PixelRect& area, double q, const Clip& clip,
                                const Tint* tint) {
  const auto& shapes = clip.symbol()->shapesOn(clip.currentFrame());
  const std::string* fieldText = clip.text() && SceneRenderer::hasFieldText(shapes) ? &*clip.text() : nullptr;
  auto layer = target.createLayer(area.w, area.h);
  SceneRenderer::drawLayerShapes(layer->painter(), e, area, q, shapes, fieldText, tint);
  layer->finish();
  return layer;
}

PixelRect tileArea(const LayerEntry& e, std::int64_t column, std::int64_t row) {
  int x = static_cast<int>(column * LayerEntry::tileSize), y = static_cast<int>(row * LayerEntry::tileSize);
  return PixelRect{x, y, LayerEntry::tileSize, LayerEntry::tileSize}.intersected(
      {0, 0, static_cast<int>(e.fullW), static_cast<int>(e.fullH)});
}

// Calls f(tile area, index) for each tile of `window` (full-raster pixels).
template <class F>
void forTiles(const LayerEntry& e, const PixelRect& window, F&& f) {
  if (window.empty()) return;
  for (std::int64_t row = window.y / LayerEntry::tileSize; row * LayerEntry::tileSize < window.bottom(); ++row)
    for (std::int64_t col = window.x / LayerEntry::tileSize; col * LayerEntry::tileSize < window.right(); ++col)
      f(tileArea(e, col, row), row * e.columns + col);
}

}  // namespace

void SceneRenderer::rasterise(Painter& target, Step& s) {
  LayerEntry& e = *s.entry;
  std::size_t oldBytes = e.bytes;
  if (!e.tiled) {
    if (e.layer) return;
    e.layer = rasterOf(target, e, {0, 0, static_cast<int>(e.fullW), static_cast<int>(e.fullH)}, s.q, *s.clip, s.rasterTint);
    e.bytes = e.layer->bytes();
  } else {
    bool made = false;
    // Tiles far from what is shown now go first, once the entry holds more than twice the image.
    if (e.bytes > 8u * std::size_t(width()) * height()) {
      PixelRect keep{s.window.x - LayerEntry::tileSize, s.window.y - LayerEntry::tileSize,
                     s.window.w + 2 * LayerEntry::tileSize, s.window.h + 2 * LayerEntry::tileSize};
      for (auto it = e.tiles.begin(); it != e.tiles.end();) {
        std::int64_t row = it->first / e.columns, col = it->first % e.columns;
        if (it->second.usedIn != cache_.frame() && !tileArea(e, col, row).overlaps(keep)) {
          e.bytes -= it->second.layer->bytes();
          it = e.tiles.erase(it);
        } else {
          ++it;
        }
      }
    }
    forTiles(e, s.window, [&](const PixelRect& area, std::int64_t index) {
      auto& tile = e.tiles[index];
      tile.usedIn = cache_.frame();
      if (tile.layer) return;
      tile.layer = rasterOf(target, e, area, s.q, *s.clip, s.rasterTint);
      e.bytes += tile.layer->bytes();
      made = true;
    });
    if (!made && e.bytes == oldBytes) return;
  }
  cache_.rasterised(e, oldBytes);
}

const Layer* SceneRenderer::resampled(Painter& target, Step& s) {
  LayerEntry& e = *s.entry;
  if (!e.layer) return nullptr;
  std::uint64_t frame = cache_.frame();
  for (auto& r : e.resampled)
    if (r.m.a == s.m.a && r.m.b == s.m.b && r.m.c == s.m.c && r.m.d == s.m.d && r.m.tx == s.m.tx && r.m.ty == s.m.ty &&
        r.alpha == s.alpha && r.area == s.area) {
      r.usedIn = frame;
      return r.layer.get();
    }
  std::size_t oldBytes = e.bytes;
  // What no frame but this one shows goes: a clip in a tween leaves one behind each frame.
  std::erase_if(e.resampled, [&](const LayerEntry::Resampled& r) {
    if (r.usedIn == frame) return false;
    e.bytes -= r.layer->bytes();
    return true;
  });
  // Exactly what a group over the step's area would hold: the layer resampled at its alpha.
  LayerEntry::Resampled r{s.m, s.alpha, s.area, target.createLayer(s.area.w, s.area.h), frame};
  Painter& p = r.layer->painter();
  p.setTransform({});
  p.drawLayer(*e.layer, Matrix{1, 0, 0, 1, -double(s.area.x), -double(s.area.y)} * s.m, s.alpha);
  r.layer->finish();
  e.bytes += r.layer->bytes();
  e.resampled.push_back(std::move(r));
  cache_.resized(e, oldBytes);
  return e.resampled.back().layer.get();
}

// Whether the entry's pixels are opaque over `wanted` (full-raster pixels), which lies within
// what the entry predicts opaque. What was found opaque once is remembered.
bool SceneRenderer::opaqueOver(Step& s, const PixelRect& wanted) {
  LayerEntry& e = *s.entry;
  if (e.opaqueWindow.contains(wanted) && !e.opaqueWindow.empty()) return true;
  bool opaque = true;
  if (!e.tiled) {
    opaque = e.layer && e.layer->opaque(wanted);
  } else {
    forTiles(e, wanted, [&](const PixelRect& area, std::int64_t index) {
      auto it = e.tiles.find(index);
      PixelRect part = area.intersected(wanted);
      opaque = opaque && it != e.tiles.end() && it->second.layer->opaque({part.x - area.x, part.y - area.y, part.w, part.h});
    });
  }
  if (opaque) e.opaqueWindow = wanted;
  return opaque;
}

void SceneRenderer::settleSteps(Painter& target) {
  covered_ = false;
  const PixelRect whole{0, 0, width(), height()};
  // The topmost layer that is opaque over the whole target hides everything beneath it: those
  // steps are neither rasterised nor drawn. Candidates are found from the shapes and
  // confirmed by the pixels.
  std::vector<std::size_t> top;
  for (std::size_t i = 0; i < steps_.size(); i = steps_[i].kind == Step::Group ? steps_[i].end : i + 1) top.push_back(i);
  std::size_t cover = 0;
  for (auto it = top.rbegin(); it != top.rend(); ++it) {
    Step& s = steps_[*it];
    if (s.kind != Step::Layer || !s.blit || s.alpha < 1 || s.entry->opaque.empty()) continue;
    const LayerEntry& e = *s.entry;
    Rect dev{std::ceil(e.opaque.x * s.q - 1e-9) - e.ox + s.m.tx, std::ceil(e.opaque.y * s.q - 1e-9) - e.oy + s.m.ty, 0, 0};
    dev.w = std::floor(e.opaque.right() * s.q + 1e-9) - e.ox + s.m.tx - dev.x;
    dev.h = std::floor(e.opaque.bottom() * s.q + 1e-9) - e.oy + s.m.ty - dev.y;
    if (!(dev.x <= 0 && dev.y <= 0 && dev.right() >= whole.w && dev.bottom() >= whole.h)) continue;
    rasterise(target, s);
    // The target's pixels, in the entry's full raster.
    PixelRect wanted{-static_cast<int>(s.m.tx), -static_cast<int>(s.m.ty), whole.w, whole.h};
    if (opaqueOver(s, wanted)) {
      cover = *it;
      covered_ = true;
      break;
    }
  }
  if (cover > 0) {
    // What lies beneath draws nothing this frame: its pixels may go to make room (unless a
    // step above shows the same layer).
    for (std::size_t i = 0; i < cover; ++i)
      if (steps_[i].entry) steps_[i].entry->hiddenIn = cache_.frame();
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<long>(cover));
    for (Step& s : steps_) {
      if (s.kind == Step::Group) s.end -= static_cast<std::uint32_t>(cover);
      if (s.entry) s.entry->hiddenIn = 0;
    }
  }
  // Pixels for what is shown, and the groups' fingerprints (everything in them). From the last
  // step back, so that a group comes after what it holds.
  for (std::size_t i = steps_.size(); i-- > 0;) {
    Step& s = steps_[i];
    if (s.kind == Step::Layer) {
      rasterise(target, s);
    } else if (s.kind == Step::Group) {
      Fingerprint f(Step::Group);
      f.add(s.groupArea);
      f.add(s.glow.color);
      f.add(s.glow.radiusX);
      f.add(s.glow.radiusY);
      f.add(s.glow.strength);
      f.add(static_cast<std::uint64_t>(s.glow.passes));
      f.add(s.alpha);
      for (std::size_t k = i + 1; k < s.end; ++k) {
        f.add(steps_[k].look);
        f.add(steps_[k].area);
      }
      s.look = f.value();
    }
  }
}

void SceneRenderer::findChanges() {
  changed_.clear();
  redrewAll_ = false;
  lastIndex_.clear();
  for (std::size_t j = 0; j < lastSteps_.size(); j = lastSteps_[j].kind == Step::Group ? lastSteps_[j].end : j + 1)
    lastIndex_.emplace(StepKey{lastSteps_[j].clip, lastSteps_[j].kind}, static_cast<std::uint32_t>(j));
  std::vector<bool> seen(lastSteps_.size());
  // Steps that kept their look keep their pixels, as long as they also kept their order
  // among themselves. Those whose order changed are redrawn: the fewest pixels' worth, found
  // as the heaviest run (by area) of kept steps whose places in the last frame rise.
  struct Kept {
    std::uint32_t old;
    std::int64_t weight;
    PixelRect area;
  };
  std::vector<Kept> kept;
  bool inOrder = true;
  for (std::size_t i = 0; i < steps_.size(); i = steps_[i].kind == Step::Group ? steps_[i].end : i + 1) {
    const Step& s = steps_[i];
    auto it = lastIndex_.find({s.clip, s.kind});
    if (it != lastIndex_.end()) {
      const Step& o = lastSteps_[it->second];
      seen[it->second] = true;
      if (o.look == s.look && o.area == s.area) {
        inOrder = inOrder && (kept.empty() || kept.back().old < it->second);
        kept.push_back({it->second, s.area.area(), s.area});
        continue;
      }
      changed_.push_back(o.area);
    }
    changed_.push_back(s.area);
  }
  if (!inOrder) {
    std::vector<std::int64_t> best(kept.size());
    std::vector<std::int64_t> before(kept.size(), -1);
    std::size_t last = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      best[i] = kept[i].weight;
      for (std::size_t j = 0; j < i; ++j)
        if (kept[j].old < kept[i].old && best[j] + kept[i].weight > best[i]) best[i] = best[j] + kept[i].weight, before[i] = std::int64_t(j);
      if (best[i] > best[last]) last = i;
    }
    std::vector<bool> stays(kept.size());
    for (std::int64_t i = std::int64_t(last); i >= 0; i = before[static_cast<size_t>(i)]) stays[static_cast<size_t>(i)] = true;
    for (std::size_t i = 0; i < kept.size(); ++i)
      if (!stays[i]) changed_.push_back(kept[i].area);
  }
  for (const auto& [key, j] : lastIndex_)
    if (!seen[j]) changed_.push_back(lastSteps_[j].area);
  mergeRects(changed_);
  // Past most of the target, one redraw of all of it costs less than many clipped pieces.
  std::int64_t all = std::int64_t(width()) * height();
  if (totalArea(changed_) * 10 > all * 6) {
    changed_ = {PixelRect{0, 0, width(), height()}};
    redrewAll_ = true;
  }
}

void SceneRenderer::drawSteps(Painter& target, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    const Step& s = steps_[i];
    bool wanted = redrewAll_ || from > 0;  // everything inside a group is drawn into it
    for (std::size_t k = 0; !wanted && k < changed_.size(); ++k) wanted = s.area.overlaps(changed_[k]);
    if (s.kind == Step::Group) {
      if (wanted) {
        target.beginGroup(s.groupArea);
        drawSteps(target, i + 1, s.end);
        target.setTransform({});
        target.endGroup(s.alpha, &s.glow);
      }
      i = s.end - 1;
      continue;
    }
    if (!wanted) continue;
    // Anything but a blit on whole pixels (a resampled layer, shapes drawn directly, lines) is
    // drawn into a group over its whole area and the group blitted: the rasteriser's and the
    // resampler's results depend on where the area they fill begins, and the group's area is
    // the same whether the frame is redrawn whole or in pieces.
    if (s.kind == Step::Layer && !s.blit) {
      // Resampled once into the pixels it covers, and blitted as long as it stays put.
      if (const Layer* pixels = resampled(target, steps_[i])) {
        target.setTransform({});
        target.drawLayer(*pixels, {1, 0, 0, 1, double(s.area.x), double(s.area.y)}, 1);
      }
      continue;
    }
    bool grouped = s.kind != Step::Layer;
    if (grouped) target.beginGroup({double(s.area.x), double(s.area.y), double(s.area.w), double(s.area.h)});
    switch (s.kind) {
      case Step::Layer:
        target.setTransform({});
        if (!s.entry->tiled) {
          target.drawLayer(*s.entry->layer, s.m, s.alpha);
          break;
        }
        forTiles(*s.entry, s.window, [&](const PixelRect& area, std::int64_t index) {
          auto it = s.entry->tiles.find(index);
          if (it != s.entry->tiles.end())
            target.drawLayer(*it->second.layer, s.m * Matrix{1, 0, 0, 1, double(area.x), double(area.y)}, s.alpha);
        });
        break;
      case Step::Shapes: {
        cache_.countDirect();
        const auto& shapes = s.clip->symbol()->shapesOn(s.clip->currentFrame());
        const std::string* fieldText = s.clip->text() && hasFieldText(shapes) ? &*s.clip->text() : nullptr;
        target.setTransform(s.m);
        drawShapes(target, shapes, s.tint, s.alpha, fieldText);
        break;
      }
      case Step::Lines:
        target.setTransform(s.m);
        for (const auto& line : s.clip->lines().strokes()) {
          if (line.points.size() < 2) continue;
          target.beginPath();
          target.moveTo(line.points[0]);
          for (size_t p = 1; p < line.points.size(); ++p) target.lineTo(line.points[p]);
          target.stroke(withAlpha(tinted(line.color, s.tint), s.alpha), {line.width, LineCap::Round, LineJoin::Round});
        }
        break;
      case Step::Group:
        break;
    }
    if (grouped) {
      target.setTransform({});
      target.endGroup(1, nullptr);
    }
  }
}

bool SceneRenderer::render(Stage& stage, Painter& target) {
  bool full = forced_ || !partial_ || lastStage_ != &stage || lastScale_ != scale_;
  if (!full && !stage.dirty()) return false;
  bool drawn = false, fadeShown = false;
  try {
    cache_.beginFrame();
    steps_.clear();
    if (Clip* root = stage.root()) Walk(*this, target).collect(*root);
    settleSteps(target);
    if (full) {
      changed_ = {PixelRect{0, 0, width(), height()}};
      redrewAll_ = true;
    } else {
      findChanges();
    }
    if (!changed_.empty()) {
      if (!redrewAll_) target.clipTo(changed_);
      target.setTransform({});
      if (!covered_) target.clear({0, 0, 0, 1});  // else the first step paints every pixel
      drawSteps(target, 0, steps_.size());
      if (!redrewAll_) target.unclip();
      drawn = true;
    }
    // A cross-fade: the picture it fades from over the stage just drawn. The target then holds
    // the blend, which the next frame redraws whole.
    if (fade_.paintOver(target, stage.fade(), stage.now())) {
      changed_ = {PixelRect{0, 0, width(), height()}};
      redrewAll_ = true;
      fadeShown = true;
      drawn = true;
    }
    cache_.endFrame();
  } catch (...) {
    forced_ = true;
    steps_.clear();
    lastSteps_.clear();
    throw;
  }
  std::swap(steps_, lastSteps_);
  stage.clearDirty();
  lastStage_ = &stage;
  lastScale_ = scale_;
  forced_ = fadeShown;
  return drawn;
}

void SceneRenderer::keepPicture(Stage& stage, Painter& target) {
  render(stage, target);
  fade_.keep(target, stage);
  // Whoever shows the target saw nothing of what this render changed: the next one redraws all.
  forced_ = true;
}

}  // namespace sb
