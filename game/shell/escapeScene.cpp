#include "game/shell/escapeScene.h"

#include <cmath>
#include <numbers>

#include "game/services/gameServices.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {

constexpr double pi = std::numbers::pi;

// Each firework's own rhythm, so that they never burst together for long: a burst every
// `period` ms, the first `offset` ms in.
struct Rhythm {
  double period, offset;
};
constexpr Rhythm burstRhythm[] = {{2300, 300}, {2900, 1400}, {2600, 2100}, {3300, 900}};
constexpr double burstShare = 0.55;  // of its period a burst is seen for
constexpr double smokePeriod = 3600;
constexpr double fallHeight = 690;   // a flake falls from above the stage to below it, then again

double easeOut(double t) { return 1 - std::pow(1 - t, 3); }

// A number in [0, 1) of its own for each k, so that flakes fall and sway at their own pace.
double unit(std::size_t k, double salt) {
  double v = std::sin(static_cast<double>(k) * 12.9898 + salt) * 43758.5453;
  return v - std::floor(v);
}

}  // namespace

void EscapeScene::construct() {
  // Played plainly, the screen is its still picture, as the art draws it.
  if (const auto* context = contextAs<ServicesContext>(); context && context->plain) return;
  auto gather = [](Clip* parent, const std::string& prefix, std::vector<Mover>& out) {
    if (!parent) return;
    for (int k = 1; Clip* c = parent->findChild(prefix + std::to_string(k)); ++k)
      out.push_back({c->weak_from_this(), {c->x(), c->y()}, c->scaleX()});
  };
  gather(this, "burst", bursts_);
  gather(this, "puff", puffs_);
  gather(findChild("snow_mc"), "flake", flakes_);
  start_ = stage().now();
  showAt(0);
  stage().tick.subscribe(*this, "escapeScene", [this] { showAt(stage().now() - start_); });
}

void EscapeScene::showAt(std::int64_t ms) {
  const double t = static_cast<double>(ms);
  for (std::size_t k = 0; k < bursts_.size(); ++k) {
    auto c = bursts_[k].clip.lock();
    if (!c) continue;
    const Rhythm& r = burstRhythm[k % std::size(burstRhythm)];
    double u = std::fmod(t + r.offset, r.period) / r.period / burstShare;
    if (u >= 1) {
      c->setAlpha(0);
      continue;
    }
    // Out from a point, fast then slowly, fading as it spreads.
    c->setScale(bursts_[k].scale * (0.15 + 0.95 * easeOut(u)));
    c->setAlpha(u < 0.08 ? u / 0.08 : 1 - std::pow((u - 0.08) / 0.92, 1.6));
    c->setRotation(12 * u);
  }
  for (std::size_t k = 0; k < puffs_.size(); ++k) {
    auto c = puffs_[k].clip.lock();
    if (!c) continue;
    double u = std::fmod(t / smokePeriod + static_cast<double>(k) / static_cast<double>(puffs_.size()), 1.0);
    // Blown away on the breeze, under the game's name: growing and thinning out.
    c->setPosition(puffs_[k].home.x + 150 * u, puffs_[k].home.y - 24 * u - 12 * std::sin(u * pi));
    c->setScale(0.5 + 1.0 * u);
    c->setAlpha(std::min(1.0, u * 6) * (1 - u) * 0.9);
  }
  for (std::size_t k = 0; k < flakes_.size(); ++k) {
    auto c = flakes_[k].clip.lock();
    if (!c) continue;
    const Point home = flakes_[k].home;
    double speed = 0.035 + 0.05 * unit(k, 1.7) * flakes_[k].scale;  // px per ms: the big ones nearer, faster
    double y = std::fmod(home.y + 10 + speed * t, fallHeight) - 10;
    double sway = 9 * std::sin(t / (700 + 500 * unit(k, 4.1)) + 6.28 * unit(k, 2.3));
    c->setPosition(home.x + sway, y);
  }
}

}  // namespace sb
