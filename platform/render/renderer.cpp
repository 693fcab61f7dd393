#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/render/cairoPainter.h"
#include "platform/render/shapePainting.h"

namespace sb {

namespace {

constexpr int layerPad = 2;             // device pixels around a layer's shapes, for antialiasing
constexpr int maxLayerSide = 8192;      // larger shape sets are drawn directly
constexpr double maxLayerOffset = 1 << 24;  // and so are those whose layer would lie further out
constexpr std::size_t maxEntries = 8192;
constexpr double maxScale = 8;

bool usable(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.determinant()) && m.invertible();
}

Color withAlpha(Color c, double alpha) {
  c.a *= alpha;
  return c;
}

bool hasFieldText(const std::vector<const Shape*>& shapes) {
  for (const Shape* s : shapes)
    if (s->kind == Shape::Text && s->textStyle.field) return true;
  return false;
}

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

struct LayerKey {
  const Symbol* symbol = nullptr;
  int group = 0;
  int step = 4;  // raster scale in quarters
  bool tinted = false;
  double tr = 0, tg = 0, tb = 0, amount = 0;
  bool hasText = false;  // the group holds a field and the clip sets its text
  std::string text;
  bool operator==(const LayerKey&) const = default;
};

struct LayerKeyHash {
  size_t operator()(const LayerKey& k) const {
    size_t h = std::hash<const void*>{}(k.symbol);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<size_t>(k.group));
    mix(static_cast<size_t>(k.step));
    if (k.tinted) {
      std::hash<double> hd;
      mix(hd(k.tr)); mix(hd(k.tg)); mix(hd(k.tb)); mix(hd(k.amount));
    }
    if (k.hasText) mix(std::hash<std::string>{}(k.text) + 1);
    return h;
  }
};

struct LayerEntry {
  std::shared_ptr<Layer> layer;  // null when nothing is drawn or the shapes are drawn directly
  bool direct = false;           // too large to cache: drawn straight to the image each frame
  int ox = 0, oy = 0;            // the layer's top left in raster pixels (local units × scale)
  Rect local;                    // what the shapes cover, local units
};

class LayerCache {
 public:
  struct Item {
    LayerKey key;
    LayerEntry entry;
    std::uint64_t usedIn = 0;  // the frame that last drew it
  };

  // The entry for a key, made by `make` when missing; the most recently used afterwards.
  template <class Make>
  const LayerEntry& get(const LayerKey& key, Make&& make) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      ++stats_.hits;
      items_.splice(items_.begin(), items_, it->second);
      it->second->usedIn = frame_;
      return it->second->entry;
    }
    ++stats_.misses;
    LayerEntry e = make();
    items_.push_front({key, std::move(e), frame_});
    index_.emplace(key, items_.begin());
    bytes_ += bytesOf(items_.front().entry);
    trim();
    return items_.front().entry;
  }
  // Layers used in the frame being drawn are never dropped while it is drawn: a scene whose
  // layers exceed the limit keeps them (and reuses them next frame) instead of redrawing them
  // all every frame. Older layers go first, at the end of the frame at the latest.
  void beginFrame() { ++frame_; }
  void endFrame() { trim(); }
  void setLimit(std::size_t bytes) {
    limit_ = bytes;
    trim();
  }
  void clear() {
    items_.clear();
    index_.clear();
    bytes_ = 0;
  }
  void countDirect() { ++stats_.directDraws; }
  RenderCacheStats stats() const {
    RenderCacheStats s = stats_;
    s.entries = items_.size();
    s.bytes = bytes_;
    s.limitBytes = limit_;
    return s;
  }

 private:
  static std::size_t bytesOf(const LayerEntry& e) { return e.layer ? e.layer->bytes() : 0; }
  // Drops least recently used entries, never one that the frame being drawn uses.
  void trim() {
    while (!items_.empty() && items_.back().usedIn != frame_ && (bytes_ > limit_ || items_.size() > maxEntries)) {
      auto& last = items_.back();
      bytes_ -= bytesOf(last.entry);
      index_.erase(last.key);
      items_.pop_back();
      ++stats_.evictions;
    }
  }

  std::list<Item> items_;
  std::unordered_map<LayerKey, std::list<Item>::iterator, LayerKeyHash> index_;
  std::size_t bytes_ = 0;
  std::size_t limit_ = Renderer::defaultCacheLimit;
  std::uint64_t frame_ = 0;
  RenderCacheStats stats_;
};

void checkScale(double s) {
  if (!std::isfinite(s) || s <= 0 || s > maxScale)
    throw std::invalid_argument("render scale " + std::to_string(s) + " lies outside (0, 8]");
}

int deviceSize(double stagePixels, double scale) {
  return std::max(1, static_cast<int>(std::ceil(stagePixels * scale - 1e-9)));
}

}  // namespace

struct Renderer::Impl {
  double scale = 1;
  cairo_surface_t* image = nullptr;
  std::unique_ptr<CairoPainter> painter;
  const Stage* lastStage = nullptr;
  double lastScale = 0;
  bool forced = true;
  std::string error;
  LayerCache cache;
  LayerKey probe;  // reused for lookups so a frame allocates nothing

  ~Impl() {
    painter.reset();
    if (image) cairo_surface_destroy(image);
  }

  void ensureImage() {
    int w = deviceSize(Stage::width, scale), h = deviceSize(Stage::height, scale);
    if (image && cairo_image_surface_get_width(image) == w && cairo_image_surface_get_height(image) == h) return;
    painter.reset();
    if (image) cairo_surface_destroy(image);
    image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      image = nullptr;
      throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " render image");
    }
  }

  // The cached layer of a clip's current shapes at its device transform, or null when the
  // clip shows none.
  const LayerEntry* layerFor(const Clip& c, const Tint* tint, const Matrix& dev) {
    const Symbol* sym = c.symbol();
    if (!sym) return nullptr;
    int group = sym->shapeGroupOf(c.currentFrame());
    if (group < 0) return nullptr;
    const auto& shapes = sym->shapeGroups[static_cast<size_t>(group)];
    if (shapes.empty()) return nullptr;
    LayerKey& k = probe;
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
    return &cache.get(k, [&] { return rasterise(shapes, k.tinted ? tint : nullptr, q, fieldText); });
  }

  LayerEntry rasterise(const std::vector<const Shape*>& shapes, const Tint* tint, double q, const std::string* fieldText) {
    LayerEntry e;
    e.local = shapesBounds(*painter, shapes, fieldText);
    if (e.local.empty()) return e;
    // The layer's place and size in raster pixels, worked out in doubles: shapes far out or
    // far too large (possible only for art made by code) are drawn directly instead, so no
    // value reaches an int that cannot hold it.
    double left = std::floor(e.local.x * q) - layerPad, top = std::floor(e.local.y * q) - layerPad;
    double wide = std::ceil(e.local.right() * q) + layerPad - left, high = std::ceil(e.local.bottom() * q) + layerPad - top;
    bool placeable = std::abs(left) <= maxLayerOffset && std::abs(top) <= maxLayerOffset;
    if (!placeable || !(wide <= maxLayerSide && high <= maxLayerSide) || wide * high * 4 > cache.stats().limitBytes / 4) {
      e.direct = true;
      return e;
    }
    e.ox = static_cast<int>(left);
    e.oy = static_cast<int>(top);
    int w = static_cast<int>(wide), h = static_cast<int>(high);
    e.layer = painter->createLayer(w, h);
    Painter& lp = e.layer->painter();
    lp.setTransform({q, 0, 0, q, -static_cast<double>(e.ox), -static_cast<double>(e.oy)});
    drawShapes(lp, shapes, tint, 1, fieldText);
    e.layer->finish();
    return e;
  }

  void drawOwnShapes(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const LayerEntry* e = layerFor(c, tint, dev);
    if (!e) return;
    if (e->layer) {
      double q = probe.step / 4.0;
      Matrix m;
      if (std::abs(dev.a - q) < 1e-9 && std::abs(dev.d - q) < 1e-9 && std::abs(dev.b) < 1e-9 && std::abs(dev.c) < 1e-9) {
        // Shown at the scale it was drawn at: a blit on whole pixels.
        m = {1, 0, 0, 1, std::round(dev.tx + e->ox), std::round(dev.ty + e->oy)};
      } else {
        m = dev * Matrix{1 / q, 0, 0, 1 / q, e->ox / q, e->oy / q};
      }
      painter->setTransform({});
      painter->drawLayer(*e->layer, m, alpha);
    } else if (e->direct) {
      if (!dev.mapRect(e->local).overlaps(painter->targetArea())) return;
      cache.countDirect();
      const Symbol* sym = c.symbol();
      const auto& shapes = sym->shapesOn(c.currentFrame());
      const std::string* fieldText = c.text() && hasFieldText(shapes) ? &*c.text() : nullptr;
      painter->setTransform(dev);
      drawShapes(*painter, shapes, tint, alpha, fieldText);
    }
  }

  void drawLines(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const auto& strokes = c.lines().strokes();
    if (strokes.empty()) return;
    painter->setTransform(dev);
    for (const auto& s : strokes) {
      if (s.points.size() < 2) continue;
      painter->beginPath();
      painter->moveTo(s.points[0]);
      for (size_t i = 1; i < s.points.size(); ++i) painter->lineTo(s.points[i]);
      painter->stroke(withAlpha(tinted(s.color, tint), alpha), {s.width, LineCap::Round, LineJoin::Round});
    }
  }

  static double clampedAlpha(double a) { return std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0; }

  // How far a glow reaches beyond what it surrounds, in device pixels.
  struct GlowReach {
    int rx = 0, ry = 0, passes = 1;
    double marginX() const { return rx * passes + 2; }
    double marginY() const { return ry * passes + 2; }
  };
  GlowReach reachOf(const Glow& g) const {
    auto r = [&](double v) { return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v * scale, 0.0, 1000.0))) : 0; };
    return {r(g.blurX), r(g.blurY), std::clamp(g.quality, 1, 15)};
  }
  static bool glows(const Clip& c) {
    const auto& g = c.glow();
    return g && g->alpha > 0 && g->strength > 0;
  }

  // The device area a clip's subtree draws on, before its own glow.
  Rect subtreeArea(const Clip& c, const Matrix& dev, const Tint* tint) {
    Rect r;
    if (const LayerEntry* e = layerFor(c, tint, dev)) r = dev.mapRect(e->local);
    if (!c.lines().empty()) {
      Rect lb = c.lines().bounds();
      r = r.united(dev.mapRect({lb.x - 1, lb.y - 1, lb.w + 2, lb.h + 2}));
    }
    for (const auto& child : c.children()) {
      if (!child->visible() || !(clampedAlpha(child->alpha()) > 0)) continue;
      Matrix m = dev * child->localMatrix();
      if (!usable(m)) continue;
      Rect cr = subtreeArea(*child, m, child->tint() ? &*child->tint() : tint);
      if (glows(*child) && !cr.empty()) {
        GlowReach g = reachOf(*child->glow());
        cr = {cr.x - g.marginX(), cr.y - g.marginY(), cr.w + 2 * g.marginX(), cr.h + 2 * g.marginY()};
      }
      r = r.united(cr);
    }
    return r;
  }

  void drawContent(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    drawOwnShapes(c, dev, alpha, tint);
    drawLines(c, dev, alpha, tint);
    for (const auto& child : c.children()) drawClip(*child, dev, alpha, tint);
  }

  void drawClip(const Clip& c, const Matrix& parentDev, double parentAlpha, const Tint* inherited) {
    if (!c.visible()) return;
    double own = clampedAlpha(c.alpha());
    double alpha = parentAlpha * own;
    if (!(alpha > 0)) return;
    Matrix dev = parentDev * c.localMatrix();
    if (!usable(dev)) return;
    const Tint* tint = c.tint() ? &*c.tint() : inherited;
    if (!glows(c)) {
      drawContent(c, dev, alpha, tint);
      return;
    }
    // The subtree goes to a group at full strength; the group and its glow then take the
    // accumulated alpha together, so a fading clip fades its glow with it.
    Rect area = subtreeArea(c, dev, tint);
    if (area.empty()) return;
    const Glow& g = *c.glow();
    GlowReach reach = reachOf(g);
    Rect grown{area.x - reach.marginX(), area.y - reach.marginY(), area.w + 2 * reach.marginX(),
               area.h + 2 * reach.marginY()};
    if (!grown.overlaps(painter->targetArea())) return;
    painter->beginGroup(grown);
    drawContent(c, dev, 1, tint);
    GlowStyle style{withAlpha(g.color, clampedAlpha(g.alpha)), static_cast<double>(reach.rx),
                    static_cast<double>(reach.ry), g.strength, reach.passes};
    painter->setTransform({});
    painter->endGroup(alpha, &style);
  }
};

Renderer::Renderer(double scale) : impl_(std::make_unique<Impl>()) {
  checkScale(scale);
  impl_->scale = scale;
}

Renderer::~Renderer() = default;

void Renderer::setScale(double scale) {
  checkScale(scale);
  impl_->scale = scale;
}

double Renderer::scale() const { return impl_->scale; }
int Renderer::width() const { return deviceSize(Stage::width, impl_->scale); }
int Renderer::height() const { return deviceSize(Stage::height, impl_->scale); }
void Renderer::invalidate() { impl_->forced = true; }
cairo_surface_t* Renderer::surface() const { return impl_->image; }

double Renderer::rasterScale(double deviceScale) {
  if (!std::isfinite(deviceScale)) return maxScale;
  double steps = std::ceil(deviceScale * 4 - 1e-6);
  return std::clamp(steps, 1.0, maxScale * 4) / 4;
}

bool Renderer::render(Stage& stage) {
  Impl& d = *impl_;
  if (!stage.dirty() && !d.forced && d.image && d.lastStage == &stage && d.lastScale == d.scale) return false;
  d.ensureImage();
  if (!d.painter || !d.painter->ok()) d.painter = std::make_unique<CairoPainter>(d.image);
  try {
    d.painter->setTransform({});
    d.painter->clear({0, 0, 0, 1});
    d.cache.beginFrame();
    if (Clip* root = stage.root()) d.drawClip(*root, {d.scale, 0, 0, d.scale, 0, 0}, 1, nullptr);
    d.cache.endFrame();
  } catch (...) {
    d.painter.reset();  // a group may still be open
    d.forced = true;
    throw;
  }
  cairo_surface_flush(d.image);
  stage.clearDirty();
  d.lastStage = &stage;
  d.lastScale = d.scale;
  d.forced = false;
  return true;
}

std::uint32_t Renderer::pixel(int x, int y) const {
  cairo_surface_t* s = impl_->image;
  if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return 0;
  const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool Renderer::writePng(const std::string& path) {
  if (!impl_->image) {
    impl_->error = "cannot write PNG '" + path + "': nothing has been rendered yet";
    return false;
  }
  cairo_status_t st = cairo_surface_write_to_png(impl_->image, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    impl_->error = "cannot write PNG '" + path + "': " + cairo_status_to_string(st);
    return false;
  }
  impl_->error.clear();
  return true;
}

const std::string& Renderer::lastError() const { return impl_->error; }
RenderCacheStats Renderer::cacheStats() const { return impl_->cache.stats(); }
void Renderer::setCacheLimit(std::size_t bytes) { impl_->cache.setLimit(bytes); }

void Renderer::clearCache() {
  impl_->cache.clear();
  impl_->forced = true;
}

}  // namespace sb
