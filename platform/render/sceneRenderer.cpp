#include "platform/render/sceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/render/painter.h"
#include "platform/render/shapePainting.h"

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

void checkScale(double s) {
  if (!std::isfinite(s) || s <= 0 || s > SceneRenderer::maxScale)
    throw std::invalid_argument("render scale " + std::to_string(s) + " lies outside (0, 8]");
}

double clampedAlpha(double a) { return std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0; }

bool glows(const Clip& c) {
  const auto& g = c.glow();
  return g && g->alpha > 0 && g->strength > 0;
}

// A 64-bit fingerprint of what decides a drawing step's pixels. Two steps with the same
// fingerprint draw the same pixels; a collision needs 2^64 tries.
class Fingerprint {
 public:
  explicit Fingerprint(std::uint64_t kind) { add(kind); }
  void add(std::uint64_t v) { h_ = mix(h_ ^ mix(v)); }
  void add(double d) { add(std::bit_cast<std::uint64_t>(d == 0 ? 0.0 : d)); }  // -0 draws as 0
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

bool wholePixelShift(const Matrix& m) {
  return m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
}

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
  // The cached layer of a clip's current shapes at its device transform, or null when the
  // clip shows none. Leaves its key in r_.probe_.
  const LayerEntry* layerFor(const Clip& c, const Tint* tint, const Matrix& dev) {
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
    return &r_.cache_.get(k, [&] { return rasterise(shapes, k.tinted ? tint : nullptr, q, fieldText); });
  }

  LayerEntry rasterise(const std::vector<const Shape*>& shapes, const Tint* tint, double q, const std::string* fieldText) {
    LayerEntry e;
    e.local = shapesBounds(painter_, shapes, fieldText);
    if (e.local.empty()) return e;
    // The layer's place and size in raster pixels, worked out in doubles: shapes far out or
    // far too large (possible only for art made by code) are drawn directly instead, so no
    // value reaches an int that cannot hold it.
    double left = std::floor(e.local.x * q) - layerPad, top = std::floor(e.local.y * q) - layerPad;
    double wide = std::ceil(e.local.right() * q) + layerPad - left, high = std::ceil(e.local.bottom() * q) + layerPad - top;
    bool placeable = std::abs(left) <= maxLayerOffset && std::abs(top) <= maxLayerOffset;
    if (!placeable || !(wide <= maxLayerSide && high <= maxLayerSide) || wide * high * 4 > r_.cache_.limit() / 4) {
      e.direct = true;
      return e;
    }
    e.ox = static_cast<int>(left);
    e.oy = static_cast<int>(top);
    int w = static_cast<int>(wide), h = static_cast<int>(high);
    e.layer = painter_.createLayer(w, h);
    Painter& lp = e.layer->painter();
    lp.setTransform({q, 0, 0, q, -static_cast<double>(e.ox), -static_cast<double>(e.oy)});
    drawShapes(lp, shapes, tint, 1, fieldText);
    e.layer->finish();
    return e;
  }

  void collectOwnShapes(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const LayerEntry* e = layerFor(c, tint, dev);
    if (!e) return;
    Step s;
    s.clip = &c;
    s.entry = e;
    s.alpha = alpha;
    s.tint = tint;
    if (e->layer) {
      double q = r_.probe_.step / 4.0;
      Rect pixels{0, 0, static_cast<double>(e->layer->width()), static_cast<double>(e->layer->height())};
      if (std::abs(dev.a - q) < 1e-9 && std::abs(dev.d - q) < 1e-9 && std::abs(dev.b) < 1e-9 && std::abs(dev.c) < 1e-9) {
        // Shown at the scale it was drawn at: a blit on whole pixels.
        s.m = {1, 0, 0, 1, std::round(dev.tx + e->ox), std::round(dev.ty + e->oy)};
      } else {
        s.m = dev * Matrix{1 / q, 0, 0, 1 / q, e->ox / q, e->oy / q};
      }
      // A blit covers exactly its pixels; a filtered one reaches a pixel or so beyond.
      s.area = pixelsTouched(s.m.mapRect(pixels), wholePixelShift(s.m) ? 0 : 2, whole_);
      s.kind = Step::Layer;
    } else if (e->direct) {
      s.m = dev;
      s.area = pixelsTouched(dev.mapRect(e->local), 2, whole_);
      s.kind = Step::Shapes;
    } else {
      return;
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

  void collectContent(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    collectOwnShapes(c, dev, alpha, tint);
    collectLines(c, dev, alpha, tint);
    for (const auto& child : c.children()) collectClip(*child, dev, alpha, tint);
  }

  void collectClip(const Clip& c, const Matrix& parentDev, double parentAlpha, const Tint* inherited) {
    if (!c.visible()) return;
    double own = clampedAlpha(c.alpha());
    double alpha = parentAlpha * own;
    if (!(alpha > 0)) return;
    Matrix dev = parentDev * c.localMatrix();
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
    const Glow& g = *c.glow();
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
    Step& s = r_.steps_[at];
    s.end = static_cast<std::uint32_t>(r_.steps_.size());
    Fingerprint f(Step::Group);
    f.add(grown);
    f.add(s.glow.color);
    f.add(s.glow.radiusX);
    f.add(s.glow.radiusY);
    f.add(s.glow.strength);
    f.add(static_cast<std::uint64_t>(s.glow.passes));
    f.add(alpha);
    for (std::size_t i = at + 1; i < s.end; ++i) {
      f.add(r_.steps_[i].look);
      f.add(r_.steps_[i].area);
    }
    s.look = f.value();
  }

  SceneRenderer& r_;
  Painter& painter_;
  PixelRect whole_;
  Rect wholeArea_;
};

SceneRenderer::SceneRenderer(double scale) {
  checkScale(scale);
  scale_ = scale;
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::setScale(double scale) {
  checkScale(scale);
  scale_ = scale;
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
}

size_t SceneRenderer::StepKeyHash::operator()(const StepKey& k) const {
  return std::hash<const void*>{}(k.clip) ^ (static_cast<size_t>(k.kind) * 0x9e3779b97f4a7c15ull);
}

void SceneRenderer::findChanges() {
  changed_.clear();
  redrewAll_ = false;
  lastIndex_.clear();
  for (std::size_t j = 0; j < lastSteps_.size(); j = lastSteps_[j].kind == Step::Group ? lastSteps_[j].end : j + 1)
    lastIndex_.emplace(StepKey{lastSteps_[j].clip, lastSteps_[j].kind}, static_cast<std::uint32_t>(j));
  std::vector<bool> seen(lastSteps_.size());
  // Steps that kept their look and their order keep their pixels. Those kept in order are the
  // ones whose place in the last frame keeps rising; any other changed places with something
  // it may overlap, and is redrawn.
  std::int64_t lastInOrder = -1;
  for (std::size_t i = 0; i < steps_.size(); i = steps_[i].kind == Step::Group ? steps_[i].end : i + 1) {
    const Step& s = steps_[i];
    auto it = lastIndex_.find({s.clip, s.kind});
    if (it != lastIndex_.end()) {
      const Step& o = lastSteps_[it->second];
      seen[it->second] = true;
      if (o.look == s.look && o.area == s.area) {
        if (static_cast<std::int64_t>(it->second) < lastInOrder) changed_.push_back(s.area);
        else lastInOrder = it->second;
        continue;
      }
      changed_.push_back(o.area);
    }
    changed_.push_back(s.area);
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
    bool grouped = s.kind != Step::Layer || !wholePixelShift(s.m);
    if (grouped) target.beginGroup({double(s.area.x), double(s.area.y), double(s.area.w), double(s.area.h)});
    switch (s.kind) {
      case Step::Layer:
        target.setTransform({});
        target.drawLayer(*s.entry->layer, s.m, s.alpha);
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
  bool drawn = false;
  try {
    cache_.beginFrame();
    steps_.clear();
    if (Clip* root = stage.root()) Walk(*this, target).collect(*root);
    if (full) {
      changed_ = {PixelRect{0, 0, width(), height()}};
      redrewAll_ = true;
    } else {
      findChanges();
    }
    if (!changed_.empty()) {
      if (!redrewAll_) target.clipTo(changed_);
      target.setTransform({});
      target.clear({0, 0, 0, 1});
      drawSteps(target, 0, steps_.size());
      if (!redrewAll_) target.unclip();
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
  forced_ = false;
  return drawn;
}

}  // namespace sb
