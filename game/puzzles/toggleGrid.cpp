#include "game/puzzles/toggleGrid.h"

#include "game/puzzles/puzzleHost.h"

namespace sb {

void puzzle3::construct() {
  u.assign(static_cast<size_t>(cells()) + 1, 1);
  for (int k = 1; k <= cells(); ++k) child(settings_.cellPrefix, k).onPress(this, &puzzle3::moufun);
}

void puzzle3::moufun(PointerEvent& ev) {
  int k = ev.current->nameNumber(settings_.cellPrefix);
  if (k < 1 || k > cells()) return;
  u[k] = u[k] == 2 ? 1 : 2;
  child(settings_.cellPrefix, k).gotoAndStop(u[k]);
  checkfuns();
}

void puzzle3::checkfuns() {
  for (int k = 1; k <= cells(); ++k)
    if (u[k] != settings_.target[k - 1]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level || !level->levelFlag(settings_.precondition)) return;
  level->setLevelFlag(settings_.flag, true);
  childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
}

}  // namespace sb
