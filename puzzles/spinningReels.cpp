#include "puzzles/spinningReels.h"

#include "host/levelHost.h"
#include "puzzles/puzzleHost.h"

namespace sb {

void puzzlemov::construct() {
  myvar.assign(static_cast<size_t>(reels()) + 1, false);
  setTimeout(spec_.wireDelayMs, [this] { buttonfunc(); });
}

void puzzlemov::buttonfunc() {
  for (int k = 1; k <= reels(); ++k) {
    Clip& reel = child(spec_.cellPrefix, k);
    reel.onPress(this, &puzzlemov::click_fun1);
    reel.buttonMode = true;
  }
  // The ticker runs as long as the lock is on view; held reels simply stay where they are.
  setId = setInterval(spec_.tickMs, [this] { fun(); });
}

void puzzlemov::fun() {
  for (int k = 1; k <= reels(); ++k) {
    if (myvar[static_cast<size_t>(k)]) continue;
    Clip& reel = child(spec_.cellPrefix, k);
    reel.gotoAndStop(reel.currentFrame() >= spec_.frames ? 1 : reel.currentFrame() + 1);
  }
}

void puzzlemov::click_fun1(PointerEvent& ev) {
  int k = ev.current ? ev.current->nameNumber(spec_.cellPrefix) : -1;
  if (k < 1 || k > reels()) return;
  str = k;
  Clip& reel = child(spec_.cellPrefix, k);
  PuzzleLevel* level = puzzleLevel(*this);
  myvar[static_cast<size_t>(k)] = true;
  if (reel.currentFrame() == spec_.target[static_cast<size_t>(k) - 1] && level && level->levelFlag(spec_.precondition)) {
    out1fun1();
    return;
  }
  // A wrong moment only halts the reel. Each such press lets go on its own, whatever held the
  // reel in between.
  setTimeout(spec_.haltMs, [this, k] { myvar[static_cast<size_t>(k)] = false; });
}

void puzzlemov::out1fun1() {
  for (int k = 1; k <= reels(); ++k)
    if (!myvar[static_cast<size_t>(k)]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  level->setLevelFlag(spec_.flag, true);
  // Showing the open box takes this lock off the display; nothing of it is touched after.
  LevelHost* host = levelHost(*this);
  if (!spec_.child.empty()) childAt(level->levelClip(), spec_.child).gotoAndStop(spec_.frame);
  askAdvert(host, spec_.video);
}

}  // namespace sb
