// The scene renderer's drawing ahead: the layers of the frames a touch may show next, made in
// the pauses between frames.
//
// Each frame ahead is walked as the renderer would walk it once shown: the clip's own shapes on
// that frame, and the children that frame would create fresh (a placement whose span holds the
// frame but not the one on view: its symbol's first frame, at its art position), down to the
// leaves; children kept from the frame on view are already drawn. A frame of the clip's own
// (a panel off the stage, say) is walked as it stands, its children too. Every layer found is
// keyed as the renderer keys it (symbol, shape group, tint, raster scale, text) and made at
// most once. A layer of more than bandRows rows goes in bands, one a piece, so no piece takes
// long; the finished layer joins the cache exactly as a frame would have made it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>

#include "runtime/display/clip.h"
#include "runtime/display/stage.h"
#include "runtime/render/painter.h"
#include "runtime/render/sceneRenderer.h"

namespace sb {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int maxDepth = 32;
// Until it has measured, the renderer assumes a slow rasteriser: a phone's canvas at a quarter
// of a desktop's speed.
constexpr double firstGuessMsPerMegapixel = 40;
constexpr int minBandRows = 32;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

bool usableMatrix(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && m.invertible();
}

LayerKey keyFor(const Symbol& sym, int group, double q, const Tint* tint, const std::string* text) {
  LayerKey k;
  k.symbol = &sym;
  k.group = group;
  k.step = static_cast<int>(std::lround(q * 4));
  double amount = tint ? std::clamp(tint->amount, 0.0, 1.0) : 0;
  k.tinted = tint && amount > 0;  // a zero tint draws the art's own colours
  if (k.tinted) {
    k.tr = tint->color.r;
    k.tg = tint->color.g;
    k.tb = tint->color.b;
    k.amount = amount;
  }
  k.hasText = text != nullptr;
  if (text) k.text = *text;
  return k;
}

}  // namespace

// The layers one frame ahead needs, in drawing order.
class SceneRenderer::AheadWalk {
 public:
  AheadWalk(const ArtLibrary& art, double scale, std::vector<AheadLayer>& out,
            std::unordered_set<LayerKey, LayerKeyHash>& seen)
      : art_(art), scale_(scale), out_(out), seen_(seen) {}

  void frame(const FrameAhead& f) {
    const std::size_t first = out_.size();
    walkFrame(f);
    dropCovered(first);
  }

 private:
  // The layers of one frame that a layer above them hides (an opaque backdrop over the whole
  // image, as the renderer finds it) are never drawn: they are not drawn ahead either.
  void dropCovered(std::size_t first) {
    const Rect image{0, 0, std::ceil(Stage::width * scale_ - 1e-9), std::ceil(Stage::height * scale_ - 1e-9)};
    for (std::size_t i = out_.size(); i-- > first + 1;) {
      const Placed& p = placed_[i - first];
      if (!(p.alpha >= 1) || std::abs(p.dev.b) > 1e-9 || std::abs(p.dev.c) > 1e-9) continue;
      const Symbol& sym = *out_[i].key.symbol;
      Rect o = opaqueRect(sym.shapeGroups[static_cast<size_t>(out_[i].key.group)]);
      if (o.empty()) continue;
      Rect dev = p.dev.mapRect(o);
      if (!(dev.x <= image.x + 1 && dev.y <= image.y + 1 && dev.right() >= image.w - 1 && dev.bottom() >= image.h - 1)) continue;
      for (std::size_t k = first; k < i; ++k) seen_.erase(out_[k].key);
      out_.erase(out_.begin() + static_cast<long>(first), out_.begin() + static_cast<long>(i));
      break;
    }
    placed_.clear();
  }

  void walkFrame(const FrameAhead& f) {
    const Clip* c = f.clip;
    if (!c) return;
    Matrix dev = Matrix{scale_, 0, 0, scale_, 0, 0} * c->globalMatrix();
    const Tint* tint = nullptr;
    for (const Clip* p = c; p && !tint; p = p->parent())
      if (p->tint()) tint = &*p->tint();
    if (!f.symbol.empty()) {
      if (const Symbol* sym = art_.find(f.symbol)) fresh(*sym, f.frame > 0 ? f.frame : 1, dev, tint, 1, 0);
      return;
    }
    const Symbol* sym = c->symbol();
    if (!sym) return;
    int target = f.frame > 0 ? f.frame : c->currentFrame();
    if (target == c->currentFrame()) {
      live(*c, dev, tint, 1, 0);  // as it stands, wherever it is
      return;
    }
    own(*sym, target, dev, tint, nullptr, 1);
    for (const Placement& pl : sym->placements)
      if (pl.frames.holds(target) && !pl.frames.holds(c->currentFrame())) placed(pl, dev, tint, 1, 0);
  }

  void own(const Symbol& sym, int frame, const Matrix& dev, const Tint* tint, const std::string* text, double alpha) {
    int group = sym.shapeGroupOf(frame);
    if (group < 0 || sym.shapeGroups[static_cast<size_t>(group)].empty()) return;
    const auto& shapes = sym.shapeGroups[static_cast<size_t>(group)];
    const std::string* fieldText = text && hasFieldText(shapes) ? text : nullptr;
    double q = rasterScale(dev.meanScale());
    LayerKey key = keyFor(sym, group, q, tint, fieldText);
    if (!seen_.insert(key).second) return;
    out_.push_back({std::move(key), q, nullptr, 0});
    placed_.push_back({dev, alpha});
  }

  void placed(const Placement& pl, const Matrix& parent, const Tint* tint, double alpha, int depth) {
    if (!pl.visible || !(pl.alpha > 0)) return;
    const Symbol* sym = art_.find(pl.symbol);
    if (!sym) return;
    Matrix dev = parent * Matrix::fromParts(pl.x, pl.y, pl.scaleX, pl.scaleY, pl.rotation);
    fresh(*sym, 1, dev, pl.tint ? &*pl.tint : tint, alpha * std::min(pl.alpha, 1.0), depth + 1);
  }

  // A clip of the symbol as it is created: the frame's shapes, and its placements fresh.
  void fresh(const Symbol& sym, int frame, const Matrix& dev, const Tint* tint, double alpha, int depth) {
    if (depth > maxDepth || !usableMatrix(dev)) return;
    own(sym, frame, dev, tint, nullptr, alpha);
    for (const Placement& pl : sym.placements)
      if (pl.frames.holds(frame)) placed(pl, dev, tint, alpha, depth);
  }

  // A clip on the display as it stands (its own visibility aside: it may be about to show).
  void live(const Clip& c, const Matrix& dev, const Tint* tint, double alpha, int depth) {
    if (depth > maxDepth || !usableMatrix(dev)) return;
    if (c.symbol()) own(*c.symbol(), c.currentFrame(), dev, tint, c.text() ? &*c.text() : nullptr, alpha);
    for (const auto& child : c.children()) {
      if (!child->visible() || !(child->alpha() > 0)) continue;
      live(*child, dev * child->localMatrix(), child->tint() ? &*child->tint() : tint,
           alpha * std::min(child->alpha(), 1.0), depth + 1);
    }
  }

  // Where each layer of the frame being walked lies (device matrix, opacity), by its place.
  struct Placed {
    Matrix dev;
    double alpha;
  };
  std::vector<Placed> placed_;

  const ArtLibrary& art_;
  double scale_;
  std::vector<AheadLayer>& out_;
  std::unordered_set<LayerKey, LayerKeyHash>& seen_;
};

void SceneRenderer::planAhead(Stage& stage, const FramesAhead& ahead) {
  ahead_ = ahead;
  aheadScale_ = scale_;
  aheadQueue_.clear();
  std::unordered_set<LayerKey, LayerKeyHash> seen;
  AheadWalk walk(stage.art(), scale_, aheadQueue_, seen);
  for (const FrameAhead& f : ahead) walk.frame(f);
}

bool SceneRenderer::drawAhead(Stage& stage, Painter& target, double budgetMs) {
  if (!stage.framesAhead || !(budgetMs > 0)) return false;
  ++aheadStats_.calls;
  bool more = drawAheadPieces(stage, target, budgetMs);
  // The most likely layers become the most recently used, so that when a frame needs room the
  // least likely go first.
  for (auto it = aheadQueue_.rbegin(); it != aheadQueue_.rend(); ++it) cache_.touch(it->key);
  return more;
}

bool SceneRenderer::drawAheadPieces(Stage& stage, Painter& target, double budgetMs) {
  auto start = Clock::now();
  FramesAhead ahead;
  stage.framesAhead(ahead);
  if (!(ahead == ahead_) || aheadScale_ != scale_) planAhead(stage, ahead);
  // What the frame on view holds stays; the layers ahead take the rest of the cache, less an
  // eighth kept free for what the frames on view still make (a text that changes, a layer
  // resampled), which would otherwise push out the layers ahead.
  aheadStats_.frameBytes = cache_.bytesOfFrame();
  std::size_t keep = aheadStats_.frameBytes + cache_.limit() / 8;
  std::size_t room = cache_.limit() > keep ? cache_.limit() - keep : 0;
  std::size_t taken = 0;
  aheadStats_.planned = aheadQueue_.size();
  aheadStats_.ready = 0;
  aheadStats_.full = false;
  double rate = aheadStats_.msPerMegapixel > 0 ? aheadStats_.msPerMegapixel : firstGuessMsPerMegapixel;
  for (std::size_t i = 0; i < aheadQueue_.size(); ++i) {
    AheadLayer& job = aheadQueue_[i];
    const Symbol& sym = *job.key.symbol;
    const auto& shapes = sym.shapeGroups[static_cast<size_t>(job.key.group)];
    const std::string* text = job.key.hasText ? &job.key.text : nullptr;
    LayerEntry& e = cache_.getAhead(job.key, [&] { return newEntry(target, shapes, text, job.q); });
    if (e.local.empty() || e.tiled || !cacheable(e.fullW, e.fullH)) continue;  // made where shown, if ever
    std::size_t bytes = static_cast<std::size_t>(e.fullW) * static_cast<std::size_t>(e.fullH) * 4;
    if (e.rasterised()) {
      job.partial.reset();
      taken += e.bytes;
      ++aheadStats_.ready;
      continue;
    }
    if (taken + bytes > room) {  // the cache has no room for more ahead
      aheadStats_.full = true;
      return false;
    }
    int w = static_cast<int>(e.fullW), h = static_cast<int>(e.fullH);
    double left = budgetMs - msSince(start);
    double rowMs = rate * w / 1e6;
    // The rows that fit in what is left of the budget; a layer begun goes on where it stopped.
    int rows = rowMs > 0 ? static_cast<int>(left / rowMs) : h - job.rowsDone;
    if (rows < std::min(minBandRows, h - job.rowsDone)) return true;  // waits for a longer pause
    rows = std::min(rows, h - job.rowsDone);
    Tint tint{{job.key.tr, job.key.tg, job.key.tb, 1}, job.key.amount};
    const Tint* rasterTint = job.key.tinted ? &tint : nullptr;
    auto pieceStart = Clock::now();
    if (!job.partial) job.partial = target.createLayer(w, h);
    Painter& lp = job.partial->painter();
    bool whole = job.rowsDone == 0 && rows == h;
    PixelRect band{0, job.rowsDone, w, rows};
    if (!whole) lp.clipTo({band});
    drawLayerShapes(lp, e, {0, 0, w, h}, job.q, shapes, text, rasterTint);
    if (!whole) lp.unclip();
    job.rowsDone += rows;
    ++aheadStats_.bands;
    double ms = msSince(pieceStart);
    double measured = ms / (double(w) * rows / 1e6);
    if (std::isfinite(measured) && measured > 0)
      aheadStats_.msPerMegapixel = aheadStats_.msPerMegapixel > 0 ? 0.7 * aheadStats_.msPerMegapixel + 0.3 * measured : measured;
    rate = aheadStats_.msPerMegapixel;
    if (job.rowsDone < h) return true;
    job.partial->finish();
    std::size_t oldBytes = e.bytes;
    e.layer = std::move(job.partial);
    e.bytes = e.layer->bytes();
    cache_.rasterised(e, oldBytes);
    ++aheadStats_.layers;
    ++aheadStats_.ready;
    taken += e.bytes;
  }
  return false;
}

}  // namespace sb
