#include "game/room/roomHints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/puzzles/clipHands.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {
// The slot of the item a hint asks for glows warm gold, unlike the white of a selection.
const Glow slotGlow{Color{1, 0.8, 0.3, 1}, 1, 12, 12, 3, 2};
// The light's own drawing is 100 by 100 about its middle; it covers a clip with this margin.
constexpr double lightSize = 100, margin = 24, smallest = 70;
constexpr double pi = std::numbers::pi;

Clip* lightOf(RoomLevel& level) {
  const std::string& name = level.table().hintLight;
  return name.empty() ? nullptr : level.findChild(name);
}

// How bright the light is `ms` after it came on: a slow pulse for the way, a quicker brighter
// one for the thing, a blink for the detail.
double brightness(int step, std::int64_t ms) {
  const double t = static_cast<double>(ms);
  if (step == 1) return 0.35 + 0.55 * (0.5 - 0.5 * std::cos(2 * pi * t / 1400));
  if (step == 2) return 0.6 + 0.4 * (0.5 - 0.5 * std::cos(2 * pi * t / 800));
  return ms % 500 < 300 ? 1.0 : 0.2;
}

// Where along a stroke the gliding light is `ms` after it came on: it runs the stroke in 1.6 s,
// rests 0.4 s at its end and starts again.
Point along(const std::vector<Point>& path, std::int64_t ms) {
  if (path.size() < 2) return path.empty() ? Point{} : path.front();
  std::vector<double> lengths;
  double total = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    lengths.push_back(std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
    total += lengths.back();
  }
  double f = std::min(1.0, static_cast<double>(ms % 2000) / 1600.0);
  double want = f * total;
  for (size_t i = 1; i < path.size(); ++i) {
    double l = lengths[i - 1];
    if (want <= l || i + 1 == path.size()) {
      double k = l > 0 ? std::min(1.0, want / l) : 1.0;
      return {path[i - 1].x + (path[i].x - path[i - 1].x) * k, path[i - 1].y + (path[i].y - path[i - 1].y) * k};
    }
    want -= l;
  }
  return path.back();
}
}  // namespace

RoomHints::RoomHints(RoomLevel& level) : level_(level), map_(*level.data(), level.stage().art()), planner_(map_) {
  level.stage().tick.subscribe(level, HandlerKey("roomHints"), [this] { tick(); });
}

// The state as the player changes it: the clock runs and the strip may page (the hint pages it
// itself) without that, and a puzzle moves on its own (reels turn) or by its parts, which the
// hint follows as it shows; a puzzle solved sets its flag.
RoomState RoomHints::key() const {
  RoomState s = level_.state();
  s.clockSeconds = 0;
  s.page = 0;
  s.puzzles.clear();
  return s;
}

std::string RoomHints::full(const std::string& pathFromLevel) const { return level_.path() + "." + pathFromLevel; }

void RoomHints::press() {
  RoomState now = key();
  // A state is worked out once a moment: presses in the same instant find the same step.
  const std::int64_t at = level_.stage().now();
  HintPlan p = shown_ && at == plannedAt_ && now == key_ ? plan_ : planner_.plan(level_);
  plannedAt_ = at;
  if (p.kind != HintPlan::Kind::Step) {
    clear();
    return;
  }
  int step = shown_ && now == key_ ? std::min(shown_->step + 1, 3) : 1;
  clear();
  plan_ = std::move(p);
  key_ = std::move(now);
  shown_ = HintShown{.step = step};
  since_ = level_.stage().now();
  show();
}

void RoomHints::clear() {
  if (slot_) {
    // Only the hint's own glow goes: a selection made meanwhile keeps its white one.
    Clip& marker = level_.marker(slot_);
    const auto& g = marker.glow();
    if (g && g->color.r == slotGlow.color.r && g->color.g == slotGlow.color.g && g->color.b == slotGlow.color.b) marker.setGlow(std::nullopt);
    slot_ = 0;
  }
  if (Clip* light = lightOf(level_)) light->hide();
  shown_.reset();
  marked_.clear();
}

// The puzzle's next part to touch, or the way to its clue while the player has not seen it;
// the puzzle itself when no touch would do anything now.
std::string RoomHints::detail(std::vector<Point>& path) {
  const PuzzleEntry& puzzle = *plan_.puzzle;
  const std::string clue = clueViewOf(map_, puzzle);
  if (!clue.empty() && !level_.state().seen.count(clue))
    if (auto way = planner_.wayTo(level_, clue); way && !way->empty()) return way->front();
  Clip* clip = level_.find(plan_.thing);
  if (!clip) return plan_.thing;
  ClipHands hands(*clip, level_.puzzleState(puzzle.className));
  auto touch = puzzle.nextTouch(hands);
  if (!touch) return plan_.thing;
  path = touch->stroke;
  return plan_.thing + "." + touch->part;
}

void RoomHints::show() {
  HintShown& h = *shown_;
  const bool onView = plan_.way.empty();
  std::string target = onView ? plan_.thing : plan_.way.front();
  h.path.clear();
  if (h.step >= 3 && onView && plan_.puzzle) target = detail(h.path);
  const RoomTable& t = level_.table();
  // An icon to touch, or a slot to glow, is brought on view.
  int icon = -1;
  const std::string strip = t.strip + "." + t.iconPrefix;
  if (target.rfind(strip, 0) == 0) icon = std::atoi(target.c_str() + strip.size());
  // The item the thing needs: its slot glows from the second press on (on the way there too,
  // unless the way is an icon of its own), and once the thing is on view it is the item to
  // select first.
  if (h.step >= 2 && plan_.item && level_.selected() != plan_.item && (onView || icon < 0)) {
    if (onView) h.item = plan_.item;
    slot_ = level_.slotOf(plan_.item);
  }
  if (int k = icon > 0 ? level_.slotOf(icon) : slot_) level_.showPage((k - 1) / RoomLevel::pageSize);
  if (slot_) level_.marker(slot_).setGlow(slotGlow);
  h.target = full(target);
  marked_ = target;
  if (Clip* light = lightOf(level_)) {
    light->mouseEnabled = false;
    light->mouseChildren = false;
    light->gotoAndStop(look());
    light->show();
  }
  follow();
}

// The light's look: the third, a blink, only for a puzzle's detail; a thing with no more to
// show keeps the look of the second.
int RoomHints::look() const { return shown_->step >= 3 && !(plan_.way.empty() && plan_.puzzle) ? 2 : shown_->step; }

void RoomHints::tick() {
  if (!shown_) return;
  if (key() != key_) {
    clear();
    return;
  }
  // A puzzle's next part changes as it moves (a reel comes round, a card turns down).
  if (shown_->step >= 3 && plan_.way.empty() && plan_.puzzle) {
    std::vector<Point> path;
    std::string target = detail(path);
    auto same = [](const std::vector<Point>& a, const std::vector<Point>& b) {
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Point p, Point q) { return p.x == q.x && p.y == q.y; });
    };
    if (target != marked_ || !same(path, shown_->path)) {
      marked_ = target;
      shown_->target = full(target);
      shown_->path = path;
    }
  }
  follow();
}

// The light over the clip it marks, or gliding along the stroke to draw.
void RoomHints::follow() {
  Clip* light = lightOf(level_);
  Clip* target = level_.find(marked_);
  if (!target || !target->onStage()) {
    clear();
    return;
  }
  if (!light || !light->parent()) return;
  const std::int64_t ms = level_.stage().now() - since_;
  Matrix toLevel = light->parent()->globalMatrix().inverted();
  Point at;
  double sx = 1, sy = 1;
  if (!shown_->path.empty()) {
    at = along(shown_->path, ms);
    sx = sy = 0.6;
  } else {
    Rect box = target->bounds();
    at = {box.x + box.w / 2, box.y + box.h / 2};
    sx = std::max(smallest, box.w + margin) / lightSize;
    sy = std::max(smallest, box.h + margin) / lightSize;
  }
  Point local = toLevel.apply(at);
  light->setPosition(local.x, local.y);
  light->setScaleX(sx);
  light->setScaleY(sy);
  light->setAlpha(brightness(look(), ms));
}

nlohmann::ordered_json RoomHints::json() const {
  using json = nlohmann::ordered_json;
  if (!shown_) return nullptr;
  json path = nullptr;
  if (!shown_->path.empty()) {
    path = json::array();
    for (const Point& p : shown_->path) path.push_back({p.x, p.y});
  }
  return {{"step", shown_->step}, {"target", shown_->target}, {"item", shown_->item ? json(shown_->item) : json(nullptr)}, {"path", path}};
}

}  // namespace sb
