/*
 * Keeps a row of two-state cells in step with the level's stored state, and compares them with a
 * target after construction, after each accepted press and when arming changes. All three paths
 * end in the same check, which sets the level's flag and moves a clip of the level. The kind
 * object below builds such grids from their settings, checks those settings against the art and
 * can play a grid to its answer.
 */
#include "game/puzzles/toggleGrid.h"

#include "game/puzzles/puzzleHost.h"

namespace sb {

void puzzle3::construct() {
  // One slot more than there are cells, so u[k] belongs to cell k; slot 0 is only padding.
  u.assign(static_cast<size_t>(cells()) + 1, 1);
  // A grid the level already keeps shows the cells it had.
  if (const PuzzleState* before = kept())
    for (int k = 1; k <= cells() && k <= static_cast<int>(before->cells.size()); ++k) {
      // A kept value other than 2 becomes 1, so u holds nothing but 1 and 2, which serve as frame
      // numbers too.
      u[static_cast<size_t>(k)] = before->cells[static_cast<size_t>(k) - 1] == 2 ? 2 : 1;
      child(settings_.cellPrefix, k).gotoAndStop(u[static_cast<size_t>(k)]);
    }
  // Slot 0 is left out: u = {1, 2, 1} is kept as {2, 1}, which is why the kept cells are read at k
  // - 1.
  keep({.cells = std::vector<std::int32_t>(u.begin() + 1, u.end())});
  for (int k = 1; k <= cells(); ++k) child(settings_.cellPrefix, k).onPress(this, &puzzle3::moufun);
  checkfuns();  // set before, armed since: it opens now
}

void puzzle3::moufun(PointerEvent& ev) {
  int k = ev.current->nameNumber(settings_.cellPrefix);
  if (k < 1 || k > cells()) return;
  u[k] = u[k] == 2 ? 1 : 2;
  child(settings_.cellPrefix, k).gotoAndStop(u[k]);
  keep({.cells = std::vector<std::int32_t>(u.begin() + 1, u.end())});
  cellTurned(child(settings_.cellPrefix, k));
  checkfuns();
}

void puzzle3::checkfuns() {
  for (int k = 1; k <= cells(); ++k)
    if (u[k] != settings_.target[k - 1]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level || !armed(settings_.precondition)) return;
  // The flag has to be read before the next line sets it, or solvedNow would not run even at the
  // first opening.
  if (!level->levelFlag(settings_.flag)) solvedNow();  // it opens now, not again each time it is shown
  level->setLevelFlag(settings_.flag, true);
  childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
}

// ---------------------------------------------------------------- the kind

namespace {

class GridKind : public PuzzleKindOf<GridSettings> {
 public:
  GridKind() : PuzzleKindOf("grids", "grid", 2) {}

 protected:
  ClassRegistry::Factory makeFor(const GridSettings& s) const override {
    // The factory holds a pointer, not a copy, so the settings must outlive it.
    const GridSettings* rules = &s;
    return [rules] { return std::make_shared<puzzle3>(*rules); };
  }

  void checkSettings(const GridSettings& g, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "grid '" + className + "'";
    const Symbol* s = c.symbol("grids", className);
    if (!s) return;
    for (size_t k = 1; k <= g.target.size(); ++k) {
      const std::string cell = g.cellPrefix + std::to_string(k);
      const Placement* pl = c.cell(where, *s, cell);
      if (!pl) continue;
      const Symbol* cs = c.art().find(pl->symbol);
      if (cs && cs->frameCount < 2) c.fault(where, cell, "needs two frames");
      if (g.target[k - 1] != 1 && g.target[k - 1] != 2) c.fault(where, cell, "wants a state other than 1 or 2");
    }
    c.flag(where, g.precondition);
    c.flag(where, g.flag);
    c.send(where, g.child, g.frame);
  }

  nlohmann::ordered_json sheetOf(const GridSettings& g, const std::string& className) const override {
    return {{"className", className}, {"cellPrefix", g.cellPrefix}, {"target", g.target}, {"precondition", g.precondition},
            {"child", g.child}};
  }

  std::optional<PuzzleAnswer> answerOf(const GridSettings& g) const override { return PuzzleAnswer{g.target, g.precondition}; }

  // How long after the last touch it opens what it opens.
  int settleOf(const GridSettings&) const override { return 0; }

  // Every cell that shows the other state than the pattern's is pressed once.
  void solveWith(const GridSettings& g, PuzzleHands& hands) const override {
    // A press flips its own cell only, so one pass in any order is enough: with target {2, 1, 2}
    // and cells at {1, 1, 2}, only cell 1 is pressed.
    for (size_t k = 1; k <= g.target.size(); ++k) {
      const std::string cell = g.cellPrefix + std::to_string(k);
      if (hands.frameOf(cell) != g.target[k - 1]) hands.press(cell);
    }
  }
};

const GridKind theGridKind;

}  // namespace

const PuzzleKind& gridKind() { return theGridKind; }

}  // namespace sb
