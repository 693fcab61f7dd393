#include "game/puzzles/needleDial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/host/levelHost.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void NeedleDial::construct() {
  // A dial the level already keeps has its zones taken and their lamps lit.
  if (const PuzzleState* before = kept()) {
    solved_ = before->solved;
    for (int zone : before->progress) {
      taken.push_back(zone);
      light(lampOf(zone));
    }
    mycount1 = static_cast<int>(taken.size());
  }
  keepProgress();
  if (solved_) return;
  fun();
  armingChanged();  // turned through before, armed since: it opens now
}

void NeedleDial::keepProgress() { keep({.cells = {}, .progress = std::vector<std::int32_t>(taken.begin(), taken.end()), .solved = solved_}); }

// Lamp k belongs to the k-th zone in the order as written.
int NeedleDial::lampOf(int zone) const {
  int lamp = 0, k = 0;
  for (const auto& s : settings_.order)
    for (int z : s) {
      ++k;
      if (z == zone) lamp = k;
    }
  return lamp;
}

int NeedleDial::steps() const {
  int n = 0;
  for (const auto& step : settings_.order) n += static_cast<int>(step.size());
  return n;
}

void NeedleDial::fun() {
  Clip& needle = child(settings_.needle);
  needle.onPress(this, &NeedleDial::bigdragFun1);
  needle.buttonMode = true;
}

void NeedleDial::bigdragFun1(PointerEvent&) {
  if (solved_) return;
  dragging_ = true;
  stage().stageMove.subscribe(*this, HandlerKey::of(this, &NeedleDial::movebigFun1), [this](PointerEvent& ev) { movebigFun1(ev); });
  stage().stageRelease.subscribe(*this, HandlerKey::of(this, &NeedleDial::upbigFun1), [this](PointerEvent& ev) { upbigFun1(ev); });
}

double NeedleDial::dum(double dy, double dx) {
  return std::round(std::atan2(dy, dx) * 180 / std::numbers::pi);
}

void NeedleDial::movebigFun1(PointerEvent& ev) {
  Point p = globalToLocal(ev.stagePos);
  xx = p.x;
  yy = p.y;
  angles = dum(yy, xx);
  child(settings_.needle).setRotation(angles + settings_.needleOffset);
}

void NeedleDial::upbigFun1(PointerEvent&) {
  // One drag, one judgement: the listeners go before anything the judgement sets going.
  stage().stageMove.unsubscribe(HandlerKey::of(this, &NeedleDial::movebigFun1));
  stage().stageRelease.unsubscribe(HandlerKey::of(this, &NeedleDial::upbigFun1));
  dragging_ = false;
  judge();
}

bool NeedleDial::over(int zone) {
  Clip* z = findChild(settings_.zonePrefix + std::to_string(zone));
  Clip& tip = child(settings_.needle).child(settings_.tip);
  return z && tip.hitTestObject(*z);
}

void NeedleDial::light(int lamp) {
  if (Clip* l = findChild(settings_.lampPrefix + std::to_string(lamp))) l->setGlow(settings_.lampGlow);
}

// The step due is the one that holds position mycount1 of the order. Its zones are tried in the
// order the step lists them: the first one under the tip that was not taken yet is taken; a tip
// over none of them, or only over taken ones, starts the dial over.
void NeedleDial::judge() {
  if (solved_) return;
  const int total = steps();
  size_t step = 0;
  int before = 0;
  while (step < settings_.order.size() && before + static_cast<int>(settings_.order[step].size()) <= mycount1)
    before += static_cast<int>(settings_.order[step++].size());
  if (mycount1 >= total || step >= settings_.order.size()) {
    wrong();
    return;
  }
  for (int zone : settings_.order[step]) {
    if (!over(zone) || std::find(taken.begin(), taken.end(), zone) != taken.end()) continue;
    taken.push_back(zone);
    ++mycount1;
    light(lampOf(zone));
    keepProgress();
    if (Clip* lamp = findChild(settings_.lampPrefix + std::to_string(lampOf(zone)))) cellTurned(*lamp);
    if (mycount1 != total) return;
    if (armed(settings_.gate)) openSoon();
    else notYet(*this);  // every lamp lit, and it waits for its gate
    return;
  }
  wrong();
}

void NeedleDial::wrong() {
  resetfn();
  notYet(*this);
}

void NeedleDial::openSoon() {
  opening_ = true;
  solvedNow();
  setTimeout(settings_.solvedDelayMs, [this] { callfn(); });
}

void NeedleDial::armingChanged() {
  if (!solved_ && !opening_ && !dragging_ && mycount1 == steps() && armed(settings_.gate)) openSoon();
}

void NeedleDial::resetfn() {
  mycount1 = 0;
  taken.clear();
  for (int k = 1; k <= steps(); ++k)
    if (Clip* l = findChild(settings_.lampPrefix + std::to_string(k))) l->setGlow(std::nullopt);
  keepProgress();
}

void NeedleDial::callfn() {
  opening_ = false;
  if (mycount1 != steps() || solved_ || !armed(settings_.gate)) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  LevelHost* host = levelHost(*this);  // reached before the level moves on and drops the dial
  solved_ = true;
  keepProgress();
  level->setLevelFlag(settings_.flag, true);
  Clip& needle = child(settings_.needle);
  needle.removeMember(PointerKind::Press, this, &NeedleDial::bigdragFun1);
  needle.buttonMode = false;
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
  askAdvert(host, settings_.video);
}

// ---------------------------------------------------------------- the kind

namespace {

class DialKind : public PuzzleKindOf<DialSettings> {
 public:
  DialKind() : PuzzleKindOf("dials", "dial", 7) {}

 protected:
  ClassRegistry::Factory makeFor(const DialSettings& s) const override {
    const DialSettings* rules = &s;
    return [rules] { return std::make_shared<NeedleDial>(*rules); };
  }

  // The needle with its tip, the zones and a lamp for every zone of the order.
  void checkSettings(const DialSettings& d, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "dial '" + className + "'";
    const Symbol* s = c.symbol("dials", className);
    if (!s) return;
    const Placement* needle = c.cell(where, *s, d.needle);
    const Symbol* ns = needle ? c.art().find(needle->symbol) : nullptr;
    if (ns) {
      bool tipPlaced = false;
      for (const auto& p : ns->placements)
        if (p.name == d.tip && p.frames.holds(1)) tipPlaced = true;
      if (!tipPlaced) c.fault(where, d.tip, "is not placed in the needle");
    }
    for (int k = 1; k <= d.zones; ++k) c.child(where, *s, 1, d.zonePrefix + std::to_string(k));
    int steps = 0;
    for (const auto& step : d.order)
      for (int z : step) {
        ++steps;
        if (z < 1 || z > d.zones) c.fault(where, d.zonePrefix + std::to_string(z), "is not one of its zones");
      }
    for (int k = 1; k <= steps; ++k) c.child(where, *s, 1, d.lampPrefix + std::to_string(k));
    c.flag(where, d.gate);
    c.flag(where, d.flag);
    c.operation(where, d.operation);
    c.scene(where, d.scene);
  }

  nlohmann::ordered_json sheetOf(const DialSettings& d, const std::string& className) const override {
    return {{"className", className}, {"needle", d.needle}, {"tip", d.tip},           {"zonePrefix", d.zonePrefix}, {"zones", d.zones},
            {"order", d.order},        {"lampPrefix", d.lampPrefix}, {"needleOffset", d.needleOffset}, {"gate", d.gate}};
  }

  std::optional<PuzzleAnswer> answerOf(const DialSettings& d) const override {
    std::vector<int> zones;
    for (const auto& step : d.order) zones.insert(zones.end(), step.begin(), step.end());
    return PuzzleAnswer{zones, d.gate};
  }

  // How long after the last touch it opens what it opens.
  int settleOf(const DialSettings& d) const override { return d.solvedDelayMs; }

  // The needle taken by its tip, led to each zone of the order in turn and let go there.
  // Takes the needle to each zone of the order in turn, passing over the zones the dial has
  // taken already (its lamps are lit, and the level keeps them).
  void solveWith(const DialSettings& d, PuzzleHands& hands) const override {
    const std::string tip = d.needle + "." + d.tip;
    const PuzzleState* kept = hands.kept();
    auto taken = [kept](int zone) { return kept && std::find(kept->progress.begin(), kept->progress.end(), zone) != kept->progress.end(); };
    for (const auto& step : d.order)
      for (int zone : step) {
        if (taken(zone)) continue;
        Point from = hands.middleOf(tip), to = hands.middleOf(d.zonePrefix + std::to_string(zone));
        hands.stroke(d.needle, {from, to});
      }
  }
};

const DialKind theDialKind;

}  // namespace

const PuzzleKind& dialKind() { return theDialKind; }

}  // namespace sb
