#include "game/puzzles/spinningReels.h"

#include "game/host/levelHost.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void puzzlemov::construct() {
  myvar.assign(static_cast<size_t>(reels()) + 1, false);
  setTimeout(settings_.wireDelayMs, [this] { buttonfunc(); });
}

void puzzlemov::buttonfunc() {
  for (int k = 1; k <= reels(); ++k) {
    Clip& reel = child(settings_.cellPrefix, k);
    reel.onPress(this, &puzzlemov::click_fun1);
    reel.buttonMode = true;
  }
  // The ticker runs as long as the lock is on view; held reels simply stay where they are.
  setId = setInterval(settings_.tickMs, [this] { fun(); });
}

void puzzlemov::fun() {
  for (int k = 1; k <= reels(); ++k) {
    if (myvar[static_cast<size_t>(k)]) continue;
    Clip& reel = child(settings_.cellPrefix, k);
    reel.gotoAndStop(reel.currentFrame() >= settings_.frames ? 1 : reel.currentFrame() + 1);
  }
}

void puzzlemov::click_fun1(PointerEvent& ev) {
  int k = ev.current ? ev.current->nameNumber(settings_.cellPrefix) : -1;
  if (k < 1 || k > reels()) return;
  str = k;
  Clip& reel = child(settings_.cellPrefix, k);
  PuzzleLevel* level = puzzleLevel(*this);
  myvar[static_cast<size_t>(k)] = true;
  if (reel.currentFrame() == settings_.target[static_cast<size_t>(k) - 1] && level && level->levelFlag(settings_.precondition)) {
    out1fun1();
    return;
  }
  // A wrong moment only halts the reel. Each such press lets go on its own, whatever held the
  // reel in between.
  setTimeout(settings_.haltMs, [this, k] { myvar[static_cast<size_t>(k)] = false; });
}

void puzzlemov::out1fun1() {
  for (int k = 1; k <= reels(); ++k)
    if (!myvar[static_cast<size_t>(k)]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  level->setLevelFlag(settings_.flag, true);
  // Showing the open box takes this lock off the display; nothing of it is touched after.
  LevelHost* host = levelHost(*this);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
  askAdvert(host, settings_.video);
}

}  // namespace sb
