/*
 * Steps each cell one frame per hit and compares all cells with the target after every step. On a
 * match the lock marks itself opened, detaches its handlers, asks for an advert and, after a short
 * delay, applies the effect to the running level. Variant A listens for taps and tests the
 * precondition in the effect; the others listen for presses and test it before opening.
 */
#include "puzzles/cyclingLock.h"

#include "host/levelHost.h"
#include "platform/display/stage.h"

namespace sb {

namespace {
const HandlerKey cellKey("lockCell");
}  // namespace

void CyclingLock::construct() {
  switch (spec_.variant) {
    case LockSpec::A: wireCells(); break;
    case LockSpec::B: setTimeout(300, [this] { wireCells(); }); break;
    case LockSpec::C: setTimeout(0, [this] { wireCells(); }); break;
  }
}

void CyclingLock::wireCells() {
  if (opened_) return;
  for (int k = 1; k <= cells(); ++k) {
    if (spec_.variant == LockSpec::A) cell(k).onTap(this, &CyclingLock::cellHit);
    else cell(k).onPress(this, &CyclingLock::cellHit);
  }
}

bool CyclingLock::solved() const {
  for (int k = 1; k <= cells(); ++k) {
    // A cell that isn't on display counts as unsolved. Cells count from 1 and targets from 0, so
    // cell 1 is held against target[0].
    Clip* c = findChild(spec_.cellPrefix + std::to_string(k));
    if (!c || c->currentFrame() != spec_.target[k - 1]) return false;
  }
  return true;
}

void CyclingLock::cellHit(PointerEvent& ev) {
  int k = ev.current->nameNumber(spec_.cellPrefix);
  if (opened_ || k < 1 || k > cells()) return;
  Clip& c = cell(k);
  // With 4 frames, a cell on 3 goes to 4 and one on 4 wraps to 1.
  c.gotoAndStop(c.currentFrame() >= spec_.frames ? 1 : c.currentFrame() + 1);
  if (!solved()) return;
  if (spec_.variant != LockSpec::A) {
    PuzzleLevel* level = puzzleLevel(*this);
    // Returning here leaves the handlers attached, so the pattern can be dialled again once the
    // flag is set.
    if (!level || !level->levelFlag(spec_.precondition)) return;
  }
  opened_ = true;
  for (int n = 1; n <= cells(); ++n) {
    cell(n).removeMember(PointerKind::Tap, this, &CyclingLock::cellHit);
    cell(n).removeMember(PointerKind::Press, this, &CyclingLock::cellHit);
  }
  askAdvert(levelHost(*this), spec_.video);
  // Owned by the lock: if its holder is left before the delay ends, the effect is dropped.
  setTimeout(spec_.variant == LockSpec::B ? 300 : 100, [this] { effect(); });
}

void CyclingLock::effect() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  if (spec_.variant == LockSpec::A && !level->levelFlag(spec_.precondition)) return;
  level->setLevelFlag(spec_.flag, true);
  if (!spec_.child.empty()) childAt(level->levelClip(), spec_.child).gotoAndStop(spec_.frame);
  if (!spec_.operation.empty()) level->runOperation(spec_.operation);
  if (!spec_.scene.empty()) level->showScene(spec_.scene);
}

}  // namespace sb
