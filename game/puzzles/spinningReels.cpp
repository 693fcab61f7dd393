#include "game/puzzles/spinningReels.h"

#include "game/host/levelHost.h"
#include "game/puzzles/puzzleHost.h"
#include "runtime/display/stage.h"

namespace sb {

void puzzlemov::construct() {
  const size_t n = static_cast<size_t>(reels()) + 1;
  myvar.assign(n, false);
  lockedIn_.assign(n, false);
  steppedAt_.assign(n, 0);
  before_.assign(n, 0);
  // Reels the level already keeps show the symbols they had, and those stopped for good stay.
  if (const PuzzleState* before = kept())
    for (int k = 1; k <= reels(); ++k) {
      size_t i = static_cast<size_t>(k) - 1;
      if (i < before->cells.size()) child(settings_.cellPrefix, k).gotoAndStop(before->cells[i]);
      if (i < before->progress.size() && before->progress[i]) lockIn(k);
    }
  keepReels();
  setTimeout(settings_.wireDelayMs, [this] { buttonfunc(); });
}

void puzzlemov::keepReels() {
  PuzzleState s;
  for (int k = 1; k <= reels(); ++k) {
    s.cells.push_back(child(settings_.cellPrefix, k).currentFrame());
    s.progress.push_back(lockedIn_[static_cast<size_t>(k)] ? 1 : 0);
  }
  keep(std::move(s));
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
  const std::int64_t now = stage().now();
  for (int k = 1; k <= reels(); ++k) {
    const size_t i = static_cast<size_t>(k);
    if (myvar[i]) continue;
    Clip& reel = child(settings_.cellPrefix, k);
    before_[i] = reel.currentFrame();
    steppedAt_[i] = now;
    reel.gotoAndStop(reel.currentFrame() >= settings_.frames ? 1 : reel.currentFrame() + 1);
  }
  keepReels();
}

int puzzlemov::shownBefore(int k, std::int64_t now) const {
  const size_t i = static_cast<size_t>(k);
  return before_[i] && now - steppedAt_[i] <= settings_.graceMs ? before_[i] : 0;
}

void puzzlemov::lockIn(int k) {
  myvar[static_cast<size_t>(k)] = lockedIn_[static_cast<size_t>(k)] = true;
  Clip& reel = child(settings_.cellPrefix, k);
  reel.gotoAndStop(settings_.target[static_cast<size_t>(k) - 1]);
  reel.setGlow(settings_.heldGlow);
}

void puzzlemov::click_fun1(PointerEvent& ev) {
  int k = ev.current ? ev.current->nameNumber(settings_.cellPrefix) : -1;
  if (k < 1 || k > reels() || lockedIn_[static_cast<size_t>(k)]) return;
  str = k;
  Clip& reel = child(settings_.cellPrefix, k);
  const int want = settings_.target[static_cast<size_t>(k) - 1];
  const bool onIt = reel.currentFrame() == want || shownBefore(k, stage().now()) == want;
  myvar[static_cast<size_t>(k)] = true;
  if (onIt && armed(settings_.precondition)) {
    lockIn(k);
    keepReels();
    cellTurned(reel);  // held for good, with a click
    out1fun1();
    return;
  }
  // A wrong moment, or the lock not armed yet, only halts the reel. Each such press lets go on
  // its own, whatever held the reel in between.
  notYet(reel);
  setTimeout(settings_.haltMs, [this, k] { myvar[static_cast<size_t>(k)] = false; });
}

void puzzlemov::out1fun1() {
  for (int k = 1; k <= reels(); ++k)
    if (!myvar[static_cast<size_t>(k)]) return;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  solvedNow();
  level->setLevelFlag(settings_.flag, true);
  // Showing the open box takes this lock off the display; nothing of it is touched after.
  LevelHost* host = levelHost(*this);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
  askAdvert(host, settings_.video);
}

// ---------------------------------------------------------------- the kind

namespace {

class ReelsKind : public PuzzleKindOf<ReelSettings> {
 public:
  ReelsKind() : PuzzleKindOf("reels", "reels", 3) {}

 protected:
  ClassRegistry::Factory makeFor(const ReelSettings& s) const override {
    const ReelSettings* rules = &s;
    return [rules] { return std::make_shared<puzzlemov>(*rules); };
  }

  void checkSettings(const ReelSettings& r, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "reels '" + className + "'";
    const Symbol* s = c.symbol("reels", className);
    if (!s) return;
    c.cells(where, *s, r.cellPrefix, r.target.size(), r.frames);
    for (size_t k = 1; k <= r.target.size(); ++k) {
      int want = r.target[k - 1];
      if (want < 1 || want > r.frames)
        c.fault(where, r.cellPrefix + std::to_string(k), "wants frame " + std::to_string(want) + " of its " + std::to_string(r.frames));
    }
    c.flag(where, r.precondition);
    c.flag(where, r.flag);
    c.send(where, r.child, r.frame);
  }

  nlohmann::ordered_json sheetOf(const ReelSettings& r, const std::string& className) const override {
    return {{"className", className}, {"cellPrefix", r.cellPrefix}, {"frames", r.frames},
            {"target", r.target},     {"precondition", r.precondition}, {"child", r.child}};
  }

  std::optional<PuzzleAnswer> answerOf(const ReelSettings& r) const override { return PuzzleAnswer{r.target, r.precondition}; }

  // How long after the last touch it opens what it opens.
  int settleOf(const ReelSettings&) const override { return 0; }

  // Watches the reels turn and presses each one as it shows its right symbol, the way a player
  // stops them; done once every reel has been stopped on its symbol.
  void solveWith(const ReelSettings& r, PuzzleHands& hands) const override {
    hands.wait(r.wireDelayMs);
    // Reels stopped for good before (the level keeps them) are left as they are.
    const PuzzleState* kept = hands.kept();
    std::vector<bool> stopped(r.target.size(), false);
    size_t left = r.target.size();
    for (size_t k = 0; k < stopped.size(); ++k)
      if (kept && k < kept->progress.size() && kept->progress[k]) {
        stopped[k] = true;
        --left;
      }
    for (int tick = 0; tick < 4 * r.frames && left > 0; ++tick) {
      for (size_t k = 0; k < r.target.size(); ++k) {
        const std::string reel = r.cellPrefix + std::to_string(k + 1);
        if (stopped[k] || hands.frameOf(reel) != r.target[k]) continue;
        hands.press(reel);
        stopped[k] = true;
        if (--left == 0) return;  // the last press opens it: the reels are gone
      }
      hands.wait(r.tickMs);
    }
    hands.expect(left == 0, "every reel came round to its symbol");
  }
};

const ReelsKind theReelsKind;

}  // namespace

const PuzzleKind& reelsKind() { return theReelsKind; }

}  // namespace sb
