#include "game/puzzles/needleDial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/host/levelHost.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void NeedleDial::construct() { fun(); }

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
    resetfn();
    return;
  }
  if (mycount1 == 0) {
    PuzzleLevel* level = puzzleLevel(*this);
    if (!level || !level->levelFlag(settings_.gate)) {
      resetfn();
      return;
    }
  }
  for (int zone : settings_.order[step]) {
    if (!over(zone) || std::find(taken.begin(), taken.end(), zone) != taken.end()) continue;
    taken.push_back(zone);
    ++mycount1;
    // Lamp k belongs to the k-th zone in the order as written.
    int lamp = 0, k = 0;
    for (const auto& s : settings_.order)
      for (int z : s) {
        ++k;
        if (z == zone) lamp = k;
      }
    light(lamp);
    if (mycount1 == total) setTimeout(settings_.solvedDelayMs, [this] { callfn(); });
    return;
  }
  resetfn();
}

void NeedleDial::resetfn() {
  mycount1 = 0;
  taken.clear();
  for (int k = 1; k <= steps(); ++k)
    if (Clip* l = findChild(settings_.lampPrefix + std::to_string(k))) l->setGlow(std::nullopt);
}

void NeedleDial::callfn() {
  if (mycount1 != steps() || solved_) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  LevelHost* host = levelHost(*this);  // reached before the level moves on and drops the dial
  solved_ = true;
  level->setLevelFlag(settings_.flag, true);
  Clip& needle = child(settings_.needle);
  needle.removeMember(PointerKind::Press, this, &NeedleDial::bigdragFun1);
  needle.buttonMode = false;
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
  askAdvert(host, settings_.video);
}

}  // namespace sb
