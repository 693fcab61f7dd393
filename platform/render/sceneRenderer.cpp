#include "platform/render/sceneRenderer.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

// One frame's walk of the tree, drawing with one painter.
class SceneRenderer::Walk {
 public:
  Walk(SceneRenderer& r, Painter& p) : r_(r), painter_(p) {}

  void drawRoot(const Clip& root) { drawClip(root, {r_.scale_, 0, 0, r_.scale_, 0, 0}, 1, nullptr); }

 private:
  // The cached layer of a clip's current shapes at its device transform, or null when the
  // clip shows none.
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

  void drawOwnShapes(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const LayerEntry* e = layerFor(c, tint, dev);
    if (!e) return;
    if (e->layer) {
      double q = r_.probe_.step / 4.0;
      Matrix m;
      if (std::abs(dev.a - q) < 1e-9 && std::abs(dev.d - q) < 1e-9 && std::abs(dev.b) < 1e-9 && std::abs(dev.c) < 1e-9) {
        // Shown at the scale it was drawn at: a blit on whole pixels.
        m = {1, 0, 0, 1, std::round(dev.tx + e->ox), std::round(dev.ty + e->oy)};
      } else {
        m = dev * Matrix{1 / q, 0, 0, 1 / q, e->ox / q, e->oy / q};
      }
      painter_.setTransform({});
      painter_.drawLayer(*e->layer, m, alpha);
    } else if (e->direct) {
      if (!dev.mapRect(e->local).overlaps(painter_.targetArea())) return;
      r_.cache_.countDirect();
      const Symbol* sym = c.symbol();
      const auto& shapes = sym->shapesOn(c.currentFrame());
      const std::string* fieldText = c.text() && hasFieldText(shapes) ? &*c.text() : nullptr;
      painter_.setTransform(dev);
      drawShapes(painter_, shapes, tint, alpha, fieldText);
    }
  }

  void drawLines(const Clip& c, const Matrix& dev, double alpha, const Tint* tint) {
    const auto& strokes = c.lines().strokes();
    if (strokes.empty()) return;
    painter_.setTransform(dev);
    for (const auto& s : strokes) {
      if (s.points.size() < 2) continue;
      painter_.beginPath();
      painter_.moveTo(s.points[0]);
      for (size_t i = 1; i < s.points.size(); ++i) painter_.lineTo(s.points[i]);
      painter_.stroke(withAlpha(tinted(s.color, tint), alpha), {s.width, LineCap::Round, LineJoin::Round});
    }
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
    if (!grown.overlaps(painter_.targetArea())) return;
    painter_.beginGroup(grown);
    drawContent(c, dev, 1, tint);
    GlowStyle style{withAlpha(g.color, clampedAlpha(g.alpha)), static_cast<double>(reach.rx),
                    static_cast<double>(reach.ry), g.strength, reach.passes};
    painter_.setTransform({});
    painter_.endGroup(alpha, &style);
  }

  SceneRenderer& r_;
  Painter& painter_;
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

bool SceneRenderer::render(Stage& stage, Painter& target) {
  if (!stage.dirty() && !forced_ && lastStage_ == &stage && lastScale_ == scale_) return false;
  try {
    target.setTransform({});
    target.clear({0, 0, 0, 1});
    cache_.beginFrame();
    if (Clip* root = stage.root()) Walk(*this, target).drawRoot(*root);
    cache_.endFrame();
  } catch (...) {
    forced_ = true;
    throw;
  }
  stage.clearDirty();
  lastStage_ = &stage;
  lastScale_ = scale_;
  forced_ = false;
  return true;
}

}  // namespace sb
