#include "game/puzzles/tileSwap.h"

#include <algorithm>

#include "game/host/levelHost.h"
#include "game/nature/randomNumber.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

void puzzlerswap::construct() {
  setTimeout(0, [this] { buttonfunc(); });
}

void puzzlerswap::buttonfunc() {
  // A board the level already keeps shows the pieces it had; only the first is dealt.
  const PuzzleState* before = kept();
  bool keptBoard = before && static_cast<int>(before->cells.size()) == tiles();
  if (keptBoard) genarr = std::vector<int>(before->progress.begin(), before->progress.end());
  else genarr = randomNumber::generateRandom(1, tiles(), stage().random);
  done_ = keptBoard && before->solved;
  std::vector<int> faces = keptBoard ? std::vector<int>(before->cells.begin(), before->cells.end()) : genarr;
  for (int k = 1; k <= tiles(); ++k) tile(k).gotoAndStop(faces[static_cast<size_t>(k) - 1]);
  dealt_ = true;
  keepTiles();
  if (done_) return;
  for (int k = 1; k <= tiles(); ++k) {
    tile(k).onPress(this, &puzzlerswap::click_fun);
    tile(k).buttonMode = true;
  }
  Clip& r = child(settings_.button);
  r.onPress(this, &puzzlerswap::click_funk);
  r.buttonMode = true;
  armingChanged();  // sorted before, armed since: it opens now
}

void puzzlerswap::keepTiles() {
  PuzzleState s;
  for (int k = 1; k <= tiles(); ++k) s.cells.push_back(tile(k).currentFrame());
  s.progress.assign(genarr.begin(), genarr.end());
  s.solved = done_;
  keep(std::move(s));
}

bool puzzlerswap::ready() { return dealt_ && !done_ && solved() && armed(settings_.precondition); }

void puzzlerswap::completeLater() {
  completing_ = true;
  solvedNow();  // it glows while it waits to open
  setTimeout(settings_.completionDelayMs, [this] { glf(); });
}

// Armed while it stands solved, with no touch of its own: nothing of it answers any more.
void puzzlerswap::armingChanged() {
  if (completing_ || !ready()) return;
  unwireTiles();
  unwireButton();
  completeLater();
}

bool puzzlerswap::solved() const {
  for (int k = 1; k <= tiles(); ++k) {
    const Clip* t = findChild(settings_.tilePrefix + std::to_string(k));
    if (!t || t->currentFrame() != settings_.solution[static_cast<size_t>(k) - 1]) return false;
  }
  return true;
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

void puzzlerswap::unwireButton() {
  child(settings_.button).removeMember(PointerKind::Press, this, &puzzlerswap::click_funk);
  child(settings_.button).buttonMode = false;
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
  cellTurned(tile(t));
  if (ready()) {
    unwireTiles();
    completeLater();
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
  keepTiles();
  cellTurned(child(settings_.button));
  if (ready()) {
    unwireButton();
    completeLater();
  }
}

void puzzlerswap::glf() {
  PuzzleLevel* level = puzzleLevel(*this);
  LevelHost* host = levelHost(*this);  // before the scene changes and takes the board away
  if (!level) return;
  done_ = true;
  keepTiles();
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
  askAdvert(host, settings_.video);
}

// ---------------------------------------------------------------- the kind

namespace {

class SwapKind : public PuzzleKindOf<SwapSettings> {
 public:
  SwapKind() : PuzzleKindOf("swaps", "board", 4) {}

 protected:
  ClassRegistry::Factory makeFor(const SwapSettings& s) const override {
    const SwapSettings* rules = &s;
    return [rules] { return std::make_shared<puzzlerswap>(*rules); };
  }

  void checkSettings(const SwapSettings& w, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "board '" + className + "'";
    const Symbol* s = c.symbol("boards", className);
    if (!s) return;
    const int n = static_cast<int>(w.solution.size());
    c.cells(where, *s, w.tilePrefix, w.solution.size(), n);
    c.child(where, *s, 1, w.button);
    std::vector<int> pieces = w.solution;
    std::sort(pieces.begin(), pieces.end());
    for (int k = 1; k <= n; ++k)
      if (pieces[static_cast<size_t>(k) - 1] != k) {
        c.fault(where, "solution", "does not show each of the pieces 1.." + std::to_string(n) + " once");
        break;
      }
    c.flag(where, w.precondition);
    c.flag(where, w.flag);
    c.operation(where, w.operation);
    c.scene(where, w.scene);
  }

  nlohmann::ordered_json sheetOf(const SwapSettings& w, const std::string& className) const override {
    return {{"className", className}, {"tilePrefix", w.tilePrefix}, {"button", w.button},
            {"solution", w.solution},  {"precondition", w.precondition}, {"scene", w.scene}};
  }

  std::optional<PuzzleAnswer> answerOf(const SwapSettings& w) const override { return PuzzleAnswer{w.solution, w.precondition}; }

  // The board is dealt as the level starts, so that its box shows the same pieces from the first
  // look as the board does once it is opened.
  std::optional<PuzzleState> dealtAtStart(const void* settings, Random& random) const override {
    const auto& w = *static_cast<const SwapSettings*>(settings);
    std::vector<int> deal = randomNumber::generateRandom(1, static_cast<int>(w.solution.size()), random);
    PuzzleState s;
    s.cells.assign(deal.begin(), deal.end());
    s.progress.assign(deal.begin(), deal.end());
    return s;
  }

  // How long after the last touch it opens what it opens.
  int settleOf(const SwapSettings& w) const override { return w.completionDelayMs; }

  // Reads the board as it is dealt and swaps each piece into its place: a tile that is wrong, the
  // tile that shows the piece it wants, then the swap button; the board opens a moment later. It
  // takes up a choice already made (the chosen tiles glow): the right pair chosen is swapped at
  // once, half of it is completed, and any other single choice is dropped first.
  void solveWith(const SwapSettings& w, PuzzleHands& hands) const override {
    hands.wait(1);  // dealt at the next turn
    auto tile = [&](size_t k) { return w.tilePrefix + std::to_string(k + 1); };
    for (size_t k = 0; k < w.solution.size(); ++k) {
      if (hands.frameOf(tile(k)) == w.solution[k]) continue;
      for (size_t j = k + 1; j < w.solution.size(); ++j) {
        if (hands.frameOf(tile(j)) != w.solution[k]) continue;
        std::vector<size_t> chosen;
        for (size_t t = 0; t < w.solution.size(); ++t)
          if (hands.lit(tile(t))) chosen.push_back(t);
        auto ours = [&](size_t t) { return t == k || t == j; };
        if (!std::all_of(chosen.begin(), chosen.end(), ours)) {
          if (chosen.size() == 1) hands.press(tile(chosen.front()));  // a lone choice of another tile is dropped
          chosen.clear();  // two others chosen: the next press begins a new choice
        }
        for (size_t t : {k, j})
          if (std::find(chosen.begin(), chosen.end(), t) == chosen.end()) hands.press(tile(t));
        hands.press(w.button);
        break;
      }
      hands.expect(hands.frameOf(tile(k)) == w.solution[k], "tile " + std::to_string(k + 1) + " shows its piece");
    }
  }
};

const SwapKind theSwapKind;

}  // namespace

const PuzzleKind& swapKind() { return theSwapKind; }

}  // namespace sb
