/*
 * Flips the pressed cell between frames 1 and 2, then checks the whole grid and opens the door on
 * a match.
 */
#include "puzzles/toggleGrid.h"

#include "puzzles/puzzleHost.h"

namespace sb {

void puzzle3::construct() {
  for (int k = 1; k <= cellCount; ++k) {
    u[k] = 1;
    child("z", k).onPress(this, &puzzle3::moufun);
  }
}

void puzzle3::moufun(PointerEvent& ev) {
  int k = ev.current->nameNumber("z");
  if (k < 1 || k > cellCount) return;
  u[k] = u[k] == 2 ? 1 : 2;
  child("z", k).gotoAndStop(u[k]);
  checkfuns();
}

void puzzle3::checkfuns() {
  for (int k = 1; k <= cellCount; ++k)
    if (u[k] != target[k - 1]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  // A match without the flag changes nothing; the pattern is tested again only after another
  // press.
  if (!level || !level->levelFlag("a36")) return;
  level->setLevelFlag("a37", true);
  level->levelClip().child("btab_mc").child("dor_mc").gotoAndStop(2);
}

}  // namespace sb
