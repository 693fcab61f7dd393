#include "game/puzzles/tileSwap.h"

#include "game/host/levelHost.h"
#include "game/nature/randomNumber.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void puzzlerswap::construct() {
  setTimeout(0, [this] { buttonfunc(); });
}

void puzzlerswap::buttonfunc() {
  genarr = randomNumber::generateRandom(1, tiles(), stage().random);
  for (int k = 1; k <= tiles(); ++k) {
    Clip& t = tile(k);
    t.gotoAndStop(genarr[static_cast<size_t>(k) - 1]);
    t.onPress(this, &puzzlerswap::click_fun);
    t.buttonMode = true;
  }
  Clip& r = child(settings_.button);
  r.onPress(this, &puzzlerswap::click_funk);
  r.buttonMode = true;
}

bool puzzlerswap::solved() const {
  for (int k = 1; k <= tiles(); ++k) {
    const Clip* t = findChild(settings_.tilePrefix + std::to_string(k));
    if (!t || t->currentFrame() != settings_.solution[static_cast<size_t>(k) - 1]) return false;
  }
  return true;
}

bool puzzlerswap::armed() {
  PuzzleLevel* level = puzzleLevel(*this);
  return level && level->levelFlag(settings_.precondition);
}

void puzzlerswap::clearHighlights() {
  for (int k = 1; k <= tiles(); ++k) tile(k).setGlow(std::nullopt);
}

void puzzlerswap::unwireTiles() {
  for (int k = 1; k <= tiles(); ++k) {
    tile(k).removeMember(PointerKind::Press, this, &puzzlerswap::click_fun);
    tile(k).buttonMode = false;
  }
}

void puzzlerswap::click_fun(PointerEvent& ev) {
  int t = ev.current ? ev.current->nameNumber(settings_.tilePrefix) : -1;
  if (t < 1 || t > tiles()) return;
  st1 = t;
  cf = tile(t).currentFrame();
  if (!count) {
    clearHighlights();
    tile(t).setGlow(settings_.glow);
    st = t;
    cf1 = cf;
    count = true;
  } else {
    count = false;
    stk = t;
    tile(t).setGlow(settings_.glow);
    if (t == st) clearHighlights();  // the same tile twice: the choice is dropped
  }
  if (solved() && armed()) {
    unwireTiles();
    setTimeout(settings_.completionDelayMs, [this] { glf(); });
  }
}

void puzzlerswap::click_funk(PointerEvent&) {
  count = false;
  if (st < 1 || st1 < 1) return;  // no tile chosen yet: nothing to exchange
  // The first tile takes the piece the last tapped tile showed, and that one the first's;
  // when both are the same tile this rewrites its own piece.
  tile(st).gotoAndStop(cf);
  tile(st1).gotoAndStop(cf1);
  tile(st).setGlow(std::nullopt);
  tile(st1).setGlow(std::nullopt);
  if (solved() && armed()) {
    child(settings_.button).removeMember(PointerKind::Press, this, &puzzlerswap::click_funk);
    child(settings_.button).buttonMode = false;
    setTimeout(settings_.completionDelayMs, [this] { glf(); });
  }
}

void puzzlerswap::glf() {
  PuzzleLevel* level = puzzleLevel(*this);
  LevelHost* host = levelHost(*this);  // before the scene changes and takes the board away
  if (!level) return;
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
  askAdvert(host, settings_.video);
}

}  // namespace sb
