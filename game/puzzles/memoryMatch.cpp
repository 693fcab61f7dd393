#include "game/puzzles/memoryMatch.h"

#include "game/host/levelHost.h"
#include "game/nature/randomNumber.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void MemoryMatch::construct() {
  prob_.assign(static_cast<size_t>(settings_.cards) + 1, 0);
  // Until the deal the cards show whatever their first frame shows.
  setTimeout(settings_.dealDelayMs, [this] { buttonfunc(); });
}

int MemoryMatch::prob(int k) const {
  return k >= 1 && k <= settings_.cards ? prob_[static_cast<size_t>(k)] : 0;
}

void MemoryMatch::buttonfunc() {
  genarr = randomNumber::generateRandom(settings_.firstFace, settings_.lastFace, stage().random);
  genarr1 = randomNumber::generateRandom(1, settings_.cards, stage().random);
  const size_t faces = genarr.size();
  if (faces == 0) return;
  for (size_t k = 0; k < genarr1.size(); ++k) {
    int n = genarr1[k];
    int face = genarr[k % faces];
    prob_[static_cast<size_t>(n)] = face;
    card(n).gotoAndStop(face);
  }
  wireAll();
  // Face down before the player sees any of it.
  for (int k = 1; k <= settings_.cards; ++k) card(k).gotoAndStop(1);
  dealt_ = true;
}

void MemoryMatch::wireAll() {
  for (int k = 1; k <= settings_.cards; ++k) {
    card(k).onPress(this, &MemoryMatch::click_fun1);
    card(k).buttonMode = true;
  }
}

void MemoryMatch::unwire(int k) {
  card(k).removeMember(PointerKind::Press, this, &MemoryMatch::click_fun1);
  card(k).buttonMode = false;
}

bool MemoryMatch::full() {
  for (int k = 1; k <= settings_.cards; ++k)
    if (card(k).currentFrame() <= 1) return false;
  return true;
}

void MemoryMatch::click_fun1(PointerEvent& ev) {
  int n = ev.current ? ev.current->nameNumber(settings_.cardPrefix) : -1;
  if (n < 1 || n > settings_.cards) return;
  str = n;
  unwire(n);
  card(n).gotoAndStop(prob(n));
  if (!countt) {
    countt = true;
    st = n;
  } else {
    countt = false;
    if (prob(st) == prob(n)) {
      // A pair: both stay up, neither answers again.
      card(st).gotoAndStop(prob(st));
      card(n).gotoAndStop(prob(n));
      unwire(st);
    } else {
      // Not a pair: the whole board turns down in a moment, and every card answers at once.
      setTimeout(settings_.mismatchMs, [this] {
        for (int k = 1; k <= settings_.cards; ++k) card(k).gotoAndStop(1);
      });
      wireAll();
    }
  }
  if (!full()) return;
  // Every card shows a face: the board as it stands goes to the level.
  if (PuzzleLevel* level = puzzleLevel(*this))
    for (int k = 1; k <= settings_.cards; ++k)
      level->setLevelNumber(settings_.numberPrefix + std::to_string(k), card(k).currentFrame());
  askAdvert(levelHost(*this), settings_.video);
  // Owned by the board: if its holder moves on first, the hand-over is dropped.
  setTimeout(settings_.solvedDelayMs, [this] { out1fun1(); });
}

void MemoryMatch::out1fun1() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
}

}  // namespace sb
