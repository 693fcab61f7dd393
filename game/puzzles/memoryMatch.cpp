#include "game/puzzles/memoryMatch.h"

#include <map>

#include "game/host/levelHost.h"
#include "game/nature/randomNumber.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void MemoryMatch::construct() {
  prob_.assign(static_cast<size_t>(settings_.cards) + 1, 0);
  if (takeUpKept()) return;
  // Until the deal the cards show whatever their first frame shows.
  setTimeout(settings_.dealDelayMs, [this] { buttonfunc(); });
}

// What the level keeps: the deal, and the faces of the pairs found (a card turned up without
// its partner, or a wrong pair about to turn down, goes face down).
void MemoryMatch::keepBoard() {
  PuzzleState s;
  s.solved = done_;
  if (dealt_) {
    s.progress.assign(prob_.begin() + 1, prob_.end());
    for (int k = 1; k <= settings_.cards; ++k) {
      int face = card(k).currentFrame();
      bool paired = false;
      for (int j = 1; j <= settings_.cards && face > 1; ++j)
        if (j != k && prob_[static_cast<size_t>(j)] == prob_[static_cast<size_t>(k)] && card(j).currentFrame() == face) paired = true;
      s.cells.push_back(paired && !(countt && (k == st)) ? face : 1);
    }
  }
  keep(std::move(s));
}

// A board the level already dealt takes up where it was: the same deal, the pairs found up.
bool MemoryMatch::takeUpKept() {
  const PuzzleState* before = kept();
  if (!before || static_cast<int>(before->progress.size()) != settings_.cards) return false;
  for (int k = 1; k <= settings_.cards; ++k) prob_[static_cast<size_t>(k)] = before->progress[static_cast<size_t>(k) - 1];
  dealt_ = true;
  done_ = before->solved;
  wireAll();
  for (int k = 1; k <= settings_.cards; ++k) {
    size_t i = static_cast<size_t>(k) - 1;
    int face = i < before->cells.size() ? before->cells[i] : 1;
    card(k).gotoAndStop(face > 1 ? prob_[static_cast<size_t>(k)] : 1);
    if (face > 1) unwire(k);
  }
  keepBoard();
  handOverIfFull();
  return true;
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
  keepBoard();
}

void MemoryMatch::wireAll() {
  for (int k = 1; k <= settings_.cards; ++k) wire(k);
}

void MemoryMatch::wire(int k) {
  card(k).onPress(this, &MemoryMatch::click_fun1);
  card(k).buttonMode = true;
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
  cellTurned(card(n));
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
        // Every card turns down and answers again, a pair turned up during the delay too (else
        // it would lie face down for good, and the board could never be finished); only a card
        // still waiting for its partner keeps still, so that its partner's touch pairs them.
        for (int k = 1; k <= settings_.cards; ++k) {
          card(k).gotoAndStop(1);
          if (!(countt && k == st)) wire(k);
        }
        keepBoard();
      });
      wireAll();
    }
  }
  keepBoard();
  handOverIfFull();
}

void MemoryMatch::handOverIfFull() {
  if (done_ || !full()) return;
  // Every card shows a face: the board as it stands goes to the level.
  if (PuzzleLevel* level = puzzleLevel(*this))
    for (int k = 1; k <= settings_.cards; ++k)
      level->setLevelNumber(settings_.numberPrefix + std::to_string(k), card(k).currentFrame());
  askAdvert(levelHost(*this), settings_.video);
  solvedNow();
  // Owned by the board: if its holder moves on first, the hand-over is dropped.
  setTimeout(settings_.solvedDelayMs, [this] { out1fun1(); });
}

void MemoryMatch::out1fun1() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  done_ = true;
  keepBoard();
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
}

// ---------------------------------------------------------------- the kind

namespace {

class MatchKind : public PuzzleKindOf<MatchSettings> {
 public:
  MatchKind() : PuzzleKindOf("matches", "board", 6) {}

 protected:
  ClassRegistry::Factory makeFor(const MatchSettings& s) const override {
    const MatchSettings* rules = &s;
    return [rules] { return std::make_shared<MemoryMatch>(*rules); };
  }

  // The cards, each with its back and every face, and the level numbers the board writes.
  void checkSettings(const MatchSettings& m, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "board '" + className + "'";
    const Symbol* s = c.symbol("boards", className);
    if (!s) return;
    if (m.cards != 2 * (m.lastFace - m.firstFace + 1) || m.firstFace < 2)
      c.fault(where, className, "deals " + std::to_string(m.lastFace - m.firstFace + 1) + " faces on " + std::to_string(m.cards) + " cards");
    for (int k = 1; k <= m.cards; ++k) {
      const std::string name = m.cardPrefix + std::to_string(k);
      const Placement* pl = c.cell(where, *s, name);
      if (!pl) continue;
      const Symbol* cs = c.art().find(pl->symbol);
      if (cs && cs->frameCount < m.lastFace)
        c.fault(where, name, "has " + std::to_string(cs->frameCount) + " frames for faces up to " + std::to_string(m.lastFace));
      c.number(where, m.numberPrefix + std::to_string(k));
    }
    c.flag(where, m.flag);
    c.send(where, m.child, m.frame);
  }

  nlohmann::ordered_json sheetOf(const MatchSettings& m, const std::string& className) const override {
    return {{"className", className}, {"cardPrefix", m.cardPrefix}, {"cards", m.cards},
            {"faces", {m.firstFace, m.lastFace}}, {"holder", m.child}};
  }

  // The board shows its own faces: no clue is needed.
  std::optional<PuzzleAnswer> answerOf(const MatchSettings&) const override { return std::nullopt; }

  // How long after the last touch it opens what it opens.
  int settleOf(const MatchSettings& m) const override { return m.solvedDelayMs; }

  // Next, for a hint: the partner of the card waiting for one (turned up alone, or turned down
  // again by a reset while it waited, when it no longer answers), else a card still face down;
  // nothing while a wrong pair waits to turn down, or before the deal. The deal is what the
  // level keeps.
  std::optional<PuzzleTouch> nextTouchOf(const MatchSettings& m, PuzzleHands& hands) const override {
    const PuzzleState* kept = hands.kept();
    if (!kept || static_cast<int>(kept->progress.size()) != m.cards) return std::nullopt;
    auto card = [&](int k) { return m.cardPrefix + std::to_string(k); };
    auto partner = [&](int k) {
      for (int j = 1; j <= m.cards; ++j)
        if (j != k && kept->progress[static_cast<size_t>(j) - 1] == kept->progress[static_cast<size_t>(k) - 1]) return j;
      return 0;
    };
    std::vector<int> waiting;
    int down = 0;
    for (int k = 1; k <= m.cards; ++k) {
      const bool up = hands.frameOf(card(k)) > 1;
      if (!up && hands.answers(card(k))) {
        if (!down) down = k;
        continue;
      }
      int p = partner(k);
      if (p && hands.frameOf(card(p)) <= 1) waiting.push_back(k);
    }
    if (waiting.size() == 1) return PuzzleTouch{card(partner(waiting.front()))};
    if (waiting.empty() && down) return PuzzleTouch{card(down)};
    return std::nullopt;
  }

  // Played as a player with a good memory plays it: cards turned two at a time to see their
  // faces (a wrong pair turns the board down again), then each pair remembered turned up.
  void solveWith(const MatchSettings& m, PuzzleHands& hands) const override {
    auto card = [&](int k) { return m.cardPrefix + std::to_string(k); };
    std::map<int, int> seen;  // card -> the face it showed
    auto turn = [&](int k) {
      hands.press(card(k));
      seen[k] = hands.frameOf(card(k));
      hands.expect(seen[k] > 1, "card " + std::to_string(k) + " shows a face");
      return seen[k];
    };
    hands.wait(m.dealDelayMs);  // the deal
    for (int a = 1; a < m.cards; a += 2) {
      if (hands.frameOf(card(a)) > 1 || hands.frameOf(card(a + 1)) > 1) continue;  // a pair found before
      if (turn(a) != turn(a + 1)) hands.wait(m.mismatchMs);
    }
    std::map<int, std::vector<int>> byFace;
    for (const auto& [k, face] : seen) byFace[face].push_back(k);
    for (const auto& [face, two] : byFace) {
      hands.expect(two.size() == 2, "face " + std::to_string(face) + " lies on two cards");
      if (two.size() != 2 || hands.frameOf(card(two[0])) > 1) continue;  // up already
      turn(two[0]);
      turn(two[1]);
    }
  }
};

const MatchKind theMatchKind;

}  // namespace

const PuzzleKind& matchKind() { return theMatchKind; }

}  // namespace sb
