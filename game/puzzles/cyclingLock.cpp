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
    opened_ = before->solved;
  }
  keepFaces();
  switch (settings_.variant) {
    case LockSettings::A: wireCells(); break;
    case LockSettings::B: setTimeout(300, [this] { wireCells(); }); break;
    case LockSettings::C: setTimeout(0, [this] { wireCells(); }); break;
  }
}

void CyclingLock::keepFaces() {
  PuzzleState s;
  for (int k = 1; k <= cells(); ++k) s.cells.push_back(cell(k).currentFrame());
  s.solved = opened_;
  keep(std::move(s));
}

void CyclingLock::wireCells() {
  if (opened_) return;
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
  if (opened_ || k < 1 || k > cells()) return;
  Clip& c = cell(k);
  c.gotoAndStop(c.currentFrame() >= settings_.frames ? 1 : c.currentFrame() + 1);
  keepFaces();
  cellTurned(c);
  if (!solved()) return;
  PuzzleLevel* level = puzzleLevel(*this);
  bool armed = level && level->levelFlag(settings_.precondition);
  if (settings_.variant != LockSettings::A && !armed) {
    notYet(*this);  // the code is right, but the lock does not take it yet
    return;
  }
  opened_ = true;
  keepFaces();
  for (int n = 1; n <= cells(); ++n) {
    cell(n).removeMember(PointerKind::Tap, this, &CyclingLock::cellHit);
    cell(n).removeMember(PointerKind::Press, this, &CyclingLock::cellHit);
  }
  askAdvert(levelHost(*this), settings_.video);
  // A lock that opens glows through its pause; one not armed yet (A tests that when the pause
  // ends) only shakes.
  if (armed) puzzleSolved(*this);
  else notYet(*this);
  // Owned by the lock: if its holder is left before the delay ends, the effect is dropped.
  setTimeout(settings_.variant == LockSettings::B ? 300 : 100, [this] { effect(); });
}

void CyclingLock::effect() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  if (settings_.variant == LockSettings::A && !level->levelFlag(settings_.precondition)) return;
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
            {"precondition", s.precondition}};
  }

  std::optional<PuzzleAnswer> answerOf(const LockSettings& s) const override { return PuzzleAnswer{s.target, s.precondition}; }

  // How long after the last touch it opens what it opens.
  int settleOf(const LockSettings& s) const override { return s.variant == LockSettings::B ? 300 : 100; }

  // Each cell touched on from the face it shows to the one the code wants; the cells of B and C
  // answer a moment after the lock appears, and the lock opens a moment after the last.
  void solveWith(const LockSettings& s, PuzzleHands& hands) const override {
    if (s.variant != LockSettings::A) hands.wait(300);
    for (size_t k = 0; k < s.target.size(); ++k) {
      const std::string cell = s.cellPrefix + std::to_string(k + 1);
      for (int guard = 0; guard < s.frames && hands.frameOf(cell) != s.target[k]; ++guard) {
        if (s.variant == LockSettings::A) hands.tap(cell);
        else hands.press(cell);
      }
    }
  }
};

const LockKind theLockKind;

}  // namespace

const PuzzleKind& lockKind() { return theLockKind; }

}  // namespace sb
