#include "game/puzzles/cyclingLock.h"

#include "game/host/levelHost.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {
const HandlerKey cellKey("lockCell");
}  // namespace

void CyclingLock::construct() {
  switch (settings_.variant) {
    case LockSettings::A: wireCells(); break;
    case LockSettings::B: setTimeout(300, [this] { wireCells(); }); break;
    case LockSettings::C: setTimeout(0, [this] { wireCells(); }); break;
  }
}

void CyclingLock::wireCells() {
  if (opened_) return;
  for (int k = 1; k <= cells(); ++k) {
    if (settings_.variant == LockSettings::A) cell(k).onTap(this, &CyclingLock::cellHit);
    else cell(k).onPress(this, &CyclingLock::cellHit);
  }
}

bool CyclingLock::solved() const {
  for (int k = 1; k <= cells(); ++k) {
    Clip* c = findChild(settings_.cellPrefix + std::to_string(k));
    if (!c || c->currentFrame() != settings_.target[k - 1]) return false;
  }
  return true;
}

void CyclingLock::cellHit(PointerEvent& ev) {
  int k = ev.current->nameNumber(settings_.cellPrefix);
  if (opened_ || k < 1 || k > cells()) return;
  Clip& c = cell(k);
  c.gotoAndStop(c.currentFrame() >= settings_.frames ? 1 : c.currentFrame() + 1);
  if (!solved()) return;
  if (settings_.variant != LockSettings::A) {
    PuzzleLevel* level = puzzleLevel(*this);
    if (!level || !level->levelFlag(settings_.precondition)) return;
  }
  opened_ = true;
  for (int n = 1; n <= cells(); ++n) {
    cell(n).removeMember(PointerKind::Tap, this, &CyclingLock::cellHit);
    cell(n).removeMember(PointerKind::Press, this, &CyclingLock::cellHit);
  }
  askAdvert(levelHost(*this), settings_.video);
  // Owned by the lock: if its holder is left before the delay ends, the effect is dropped.
  setTimeout(settings_.variant == LockSettings::B ? 300 : 100, [this] { effect(); });
}

void CyclingLock::effect() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  if (settings_.variant == LockSettings::A && !level->levelFlag(settings_.precondition)) return;
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
}

}  // namespace sb
