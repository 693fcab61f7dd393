#include "game/puzzles/cyclingLock.h"

#include "game/host/levelHost.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {
const HandlerKey cellKey("lockCell");
}  // namespace

void CyclingLock::construct() {
  // A lock the level already keeps shows the faces it had.
  if (const PuzzleState* before = kept()) {
    for (int k = 1; k <= cells() && k <= static_cast<int>(before->cells.size()); ++k)
      cell(k).gotoAndStop(before->cells[static_cast<size_t>(k) - 1]);
    done_ = before->solved;
  }
  keepFaces();
  if (done_) return;
  switch (settings_.variant) {
    case LockSettings::A: wireCells(); break;
    case LockSettings::B: setTimeout(300, [this] { wireCells(); }); break;
    case LockSettings::C: setTimeout(0, [this] { wireCells(); }); break;
  }
  // Shown again standing on its code, now armed: it opens at once.
  tryOpen();
}

void CyclingLock::keepFaces() {
  PuzzleState s;
  for (int k = 1; k <= cells(); ++k) s.cells.push_back(cell(k).currentFrame());
  s.solved = done_;
  keep(std::move(s));
}

void CyclingLock::wireCells() {
  if (opened()) return;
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
  if (opened() || k < 1 || k > cells()) return;
  Clip& c = cell(k);
  const Rect box = c.bounds();
  const bool back = settings_.countsBack && ev.stagePos.y > box.y + box.h * 2 / 3;
  const int f = c.currentFrame();
  if (back) c.gotoAndStop(f <= 1 ? settings_.frames : f - 1);
  else c.gotoAndStop(f >= settings_.frames ? 1 : f + 1);
  keepFaces();
  cellTurned(c);
  tryOpen();
}

// The lock opens on its code once armed, whichever came last; until then the code stays set.
void CyclingLock::tryOpen() {
  if (opened() || !solved() || !armed(settings_.precondition)) return;
  opening_ = true;
  for (int n = 1; n <= cells(); ++n) {
    cell(n).removeMember(PointerKind::Tap, this, &CyclingLock::cellHit);
    cell(n).removeMember(PointerKind::Press, this, &CyclingLock::cellHit);
  }
  askAdvert(levelHost(*this), settings_.video);
  solvedNow();  // it glows through its pause
  // Owned by the lock: if its holder is left before the delay ends, the effect is dropped and
  // the lock, standing on its code, opens again the next time it is shown.
  setTimeout(settings_.variant == LockSettings::B ? 300 : 100, [this] { effect(); });
}

void CyclingLock::effect() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  done_ = true;
  keepFaces();
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.scene.empty()) level->showScene(settings_.scene);
}

// ---------------------------------------------------------------- the kind

namespace {

class LockKind : public PuzzleKindOf<LockSettings> {
 public:
  LockKind() : PuzzleKindOf("locks", "lock", 1) {}

 protected:
  ClassRegistry::Factory makeFor(const LockSettings& s) const override {
    const LockSettings* rules = &s;
    return [rules] { return std::make_shared<CyclingLock>(*rules); };
  }

  void checkSettings(const LockSettings& settings, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "lock '" + className + "'";
    const Symbol* s = c.symbol("locks", className);
    if (!s) return;
    for (size_t k = 1; k <= settings.target.size(); ++k) {
      const std::string cell = settings.cellPrefix + std::to_string(k);
      const Placement* pl = c.cell(where, *s, cell);
      if (!pl) continue;
      const Symbol* cs = c.art().find(pl->symbol);
      if (cs && cs->frameCount < settings.frames)
        c.fault(where, cell, "has " + std::to_string(cs->frameCount) + " frames for a cell of " + std::to_string(settings.frames));
      int want = settings.target[k - 1];
      if (want < 1 || want > settings.frames)
        c.fault(where, cell, "wants frame " + std::to_string(want) + " of its " + std::to_string(settings.frames));
    }
    c.flag(where, settings.precondition);
    c.flag(where, settings.flag);
    if (!settings.child.empty()) c.send(where, settings.child, settings.frame);
    c.operation(where, settings.operation);
    c.scene(where, settings.scene);
  }

  nlohmann::ordered_json sheetOf(const LockSettings& s, const std::string& className) const override {
    return {{"className", className}, {"cellPrefix", s.cellPrefix}, {"frames", s.frames}, {"target", s.target},
            {"precondition", s.precondition}, {"countsBack", s.countsBack}};
  }

  std::optional<PuzzleAnswer> answerOf(const LockSettings& s) const override { return PuzzleAnswer{s.target, s.precondition}; }

  // How long after the last touch it opens what it opens.
  int settleOf(const LockSettings& s) const override { return s.variant == LockSettings::B ? 300 : 100; }

  // Each cell touched on from the face it shows to the one the code wants, the short way round
  // where a cell counts back too; the cells of B and C answer a moment after the lock appears,
  // and the lock opens a moment after the last.
  void solveWith(const LockSettings& s, PuzzleHands& hands) const override {
    if (s.variant != LockSettings::A) hands.wait(300);
    for (size_t k = 0; k < s.target.size(); ++k) {
      const std::string cell = s.cellPrefix + std::to_string(k + 1);
      for (int guard = 0; guard < s.frames && hands.frameOf(cell) != s.target[k]; ++guard) {
        const int f = hands.frameOf(cell), up = (s.target[k] - f + s.frames) % s.frames;
        const bool back = s.countsBack && s.frames - up < up;
        const double y = back ? 0.85 : 0.5;  // its lower third counts back
        if (s.variant == LockSettings::A) hands.tapAt(cell, 0.5, y);
        else hands.pressAt(cell, 0.5, y);
      }
    }
  }
};

const LockKind theLockKind;

}  // namespace

const PuzzleKind& lockKind() { return theLockKind; }

}  // namespace sb
