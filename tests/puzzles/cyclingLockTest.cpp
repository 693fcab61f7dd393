// The cycling-cell locks, each member solved by pointer as a player would.
#include <gtest/gtest.h>

#include "game/puzzles/cyclingLock.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb {
namespace {

using testing::PuzzleRun;
using testing::lockMembers;

// Taps (or presses) cell k until it shows `frame`.
void setCell(PuzzleRun& run, CyclingLock& lock, int k, int frame) {
  Clip& cell = lock.child(lock.rules().cellPrefix, k);
  // The guard ends the loop when a cell does not react. 40 exceeds the longest cycle in the lock
  // table, 26 frames, so any frame of a working cell can be reached.
  for (int guard = 0; cell.currentFrame() != frame && guard < 40; ++guard) {
    if (lock.rules().variant == LockSettings::A) run.tap(cell);
    else run.press(cell);
  }
}

void enterCode(PuzzleRun& run, CyclingLock& lock) {
  // Variants B and C wire their cells after a delay.
  run.stage->advance(300);
  // Cells count from 1 and target from 0. A cell already on its target gets no input, like the
  // first cell of a 1, 2, 3 code.
  for (int k = 1; k <= lock.cells(); ++k) setCell(run, lock, k, lock.rules().target[k - 1]);
}

TEST(CyclingLocks, EveryMemberOpensOnItsCodeWithItsAdvertAndEffect) {
  for (const auto& [name, rules] : lockMembers()) {
    PuzzleRun run;
    // The precondition must hold before the code goes in, or the effect checked below would not
    // come.
    run.level->flags[rules.precondition] = true;
    auto& lock = dynamic_cast<CyclingLock&>(run.place(name));
    enterCode(run, lock);
    EXPECT_TRUE(lock.opened()) << name;
    EXPECT_EQ(run.shell->adverts, std::vector<std::string>{rules.video ? "video" : "inter"}) << name;
    EXPECT_FALSE(run.level->levelFlag(rules.flag)) << name << ": the effect waits";
    // Variant B hands over 300 ms after opening, the others after 100 ms.
    run.stage->advance(rules.variant == LockSettings::B ? 300 : 100);
    EXPECT_TRUE(run.level->levelFlag(rules.flag)) << name;
    // The level records its calls in order: flag, then operation, then scene, with empty settings
    // leaving no entry. For joy2 that is flag:open2, op:freefun2, scene:zoom13.
    std::vector<std::string> expected = {"flag:" + rules.flag};
    if (!rules.operation.empty()) expected.push_back("op:" + rules.operation);
    if (!rules.scene.empty()) expected.push_back("scene:" + rules.scene);
    EXPECT_EQ(run.level->calls, expected) << name;
    if (!rules.child.empty()) {
      Clip* c = &run.level->levelClip();
      // Walks the dotted path one clip at a time. For "draw_mc.l_mc" the dot is at 7, so the
      // second name starts at 8; the end then counts as a dot at 12, and from becomes 13, which
      // stops the loop.
      for (size_t from = 0, dot; from <= rules.child.size(); from = dot + 1) {
        dot = rules.child.find('.', from);
        if (dot == std::string::npos) dot = rules.child.size();
        c = &c->child(rules.child.substr(from, dot - from));
      }
      EXPECT_EQ(c->currentFrame(), rules.frame) << name;
    }
    // Opened: the cells no longer react.
    Clip& first = lock.child(rules.cellPrefix, 1);
    int before = first.currentFrame();
    // Both kinds of input are tried, since the variants differ in which one turns a cell.
    run.tap(first);
    run.press(first);
    EXPECT_EQ(first.currentFrame(), before) << name;
  }
}

TEST(CyclingLocks, CellsWrapAfterTheirLastFrame) {
  for (const char* name : {"puzzle4", "joy2"}) {
    PuzzleRun run;
    auto& lock = dynamic_cast<CyclingLock&>(run.place(name));
    run.stage->advance(1);
    Clip& cell = lock.child(lock.rules().cellPrefix, 1);
    std::vector<int> seen;
    // As many inputs as frames make one full round from frame 1. With 10 frames, seen runs 2 to 10
    // and then 1, so the last frame sits at index 8, two before the end of the count.
    for (int i = 0; i < lock.rules().frames; ++i) {
      if (lock.rules().variant == LockSettings::A) run.tap(cell);
      else run.press(cell);
      seen.push_back(cell.currentFrame());
    }
    EXPECT_EQ(seen.back(), 1) << name;
    EXPECT_EQ(seen[lock.rules().frames - 2], lock.rules().frames) << name;
  }
}

TEST(CyclingLocks, Puzzle4OpensOnTheFourteenthTapAndNotBefore) {
  PuzzleRun run;
  run.level->flags["a41"] = true;
  auto& lock = dynamic_cast<CyclingLock&>(run.place("puzzle4"));
  // Five taps on num1, two on num2, six on num3, one on num4: interleaved, the last completes.
  std::vector<int> order = {3, 1, 3, 2, 1, 3, 4, 1, 3, 2, 1, 3, 3, 1};
  for (size_t i = 0; i < order.size(); ++i) {
    // Checked ahead of each tap, so the lock must still be shut after thirteen. The fourteenth
    // moves num1 from 5 to 6.
    EXPECT_FALSE(lock.opened()) << "tap " << i;
    run.tap(lock.child("num", order[i]));
  }
  EXPECT_TRUE(lock.opened());
  run.stage->advance(100);
  EXPECT_TRUE(run.level->levelFlag("a43"));
  EXPECT_EQ(run.level->child("btab_mc").child("num_mc").currentFrame(), 2);
}

TEST(CyclingLocks, AStartingCellOnTargetDoesNotOpenTheLockByItself) {
  PuzzleRun run;
  run.level->flags["a18"] = true;
  auto& lock = dynamic_cast<CyclingLock&>(run.place("puzzle"));  // target 1, 2, 3: n1 starts there
  // Two taps bring the third cell from 1 to 3, leaving 1, 1, 3.
  run.tap(lock.child("n", 3));
  run.tap(lock.child("n", 3));
  EXPECT_FALSE(lock.opened());
  run.tap(lock.child("n", 2));  // now 1, 2, 3
  EXPECT_TRUE(lock.opened());
}

// A code set before the lock's precondition holds stays set, and the lock opens once it holds:
// at once while it is on view, or as it is shown again (the level keeps its faces), with its
// advert and its effect, for every member.
TEST(CyclingLocks, ACodeSetBeforeThePreconditionHoldsOpensTheLockOnceItHolds) {
  for (const auto& [name, rules] : lockMembers())
    for (bool shownAgain : {false, true}) {
      SCOPED_TRACE(name + (shownAgain ? ", shown again" : ", on view"));
      PuzzleRun run;
      auto* lock = &dynamic_cast<CyclingLock&>(run.place(name));
      enterCode(run, *lock);
      run.stage->advance(1000);
      EXPECT_TRUE(lock->solved());
      EXPECT_FALSE(lock->opened());
      EXPECT_TRUE(run.shell->adverts.empty());
      EXPECT_TRUE(run.level->calls.empty());
      if (shownAgain) {
        run.remove(*lock);
        run.level->flags[rules.precondition] = true;
        lock = &dynamic_cast<CyclingLock&>(run.place(name));
        EXPECT_TRUE(lock->solved()) << "it shows the code it was left on";
      } else {
        run.level->arm(rules.precondition);
      }
      EXPECT_TRUE(lock->opened());
      EXPECT_EQ(run.shell->adverts, std::vector<std::string>{rules.video ? "video" : "inter"});
      run.stage->advance(rules.variant == LockSettings::B ? 300 : 100);
      EXPECT_TRUE(run.level->levelFlag(rules.flag));
    }
}

// Opened, a lock stays open: shown again it shows its code and takes no touch, and asks for
// nothing more.
TEST(CyclingLocks, AnOpenedLockShownAgainStaysOpenAndQuiet) {
  PuzzleRun run;
  run.level->flags["th11"] = true;
  auto* lock = &dynamic_cast<CyclingLock&>(run.place("joy2"));
  enterCode(run, *lock);
  run.stage->advance(100);
  run.remove(*lock);
  lock = &dynamic_cast<CyclingLock&>(run.place("joy2"));
  run.stage->advance(300);
  EXPECT_TRUE(lock->opened());
  EXPECT_TRUE(lock->solved());
  run.press(lock->child("s", 1));
  EXPECT_EQ(lock->child("s", 1).currentFrame(), 10);
  run.stage->advance(1000);
  EXPECT_EQ(run.shell->adverts.size(), 1u);
  EXPECT_EQ(run.level->calls.size(), 3u);
}

// A cell that counts back: a touch on its lower third shows the symbol before (wrapping from the
// first to the last), a touch anywhere above the symbol after; a cell that does not count back
// takes every touch as the next.
TEST(CyclingLocks, ACellThatCountsBackTakesItsLowerThirdAsTheWayDown) {
  struct Touch {
    double at;  // down the cell's height
    int shows;  // the frame after it
  };
  for (const char* name : {"joy2", "joy3"}) {
    PuzzleRun run;
    auto& lock = dynamic_cast<CyclingLock&>(run.place(name));
    run.stage->advance(1);
    Clip& cell = lock.child("s", 1);
    const bool back = lock.rules().countsBack;
    const int last = lock.rules().frames;
    for (const Touch& t : {Touch{0.85, back ? last : 2}, Touch{0.7, back ? last - 1 : 3}, Touch{0.2, back ? last : 4},
                           Touch{0.6, 1}}) {
      run.pointAt(cell, true, t.at);
      EXPECT_EQ(cell.currentFrame(), t.shows) << name << " at " << t.at;
    }
  }
}

TEST(CyclingLocks, VariantBIgnoresTheRightCodeWithoutItsFlag) {
  PuzzleRun run;
  auto& lock = dynamic_cast<CyclingLock&>(run.place("puzzleb1"));
  run.press(lock.child("z", 1));  // before the 300 ms wiring: nothing
  EXPECT_EQ(lock.child("z", 1).currentFrame(), 1);
  enterCode(run, lock);
  // For variant B, solved means the cells show the code, while opened also needs the flag.
  EXPECT_TRUE(lock.solved());
  EXPECT_FALSE(lock.opened());
  EXPECT_TRUE(run.shell->adverts.empty());
  // The cells keep cycling; with the flag set, bringing the code round again opens it.
  run.level->flags["use1"] = true;
  // Moves the fourth cell off its target, from 7 to 8. Otherwise setCell would find it on 7 and
  // press nothing; now it presses nine times, through 10 and 1, back to 7.
  run.press(lock.child("z", 4));
  setCell(run, lock, 4, 7);
  EXPECT_TRUE(lock.opened());
  run.stage->advance(300);
  EXPECT_EQ(run.level->calls, (std::vector<std::string>{"flag:opennumber", "scene:s4"}));
}

TEST(CyclingLocks, LeavingBeforeTheEffectDropsIt) {
  PuzzleRun run;
  run.level->flags["th11"] = true;
  auto& lock = dynamic_cast<CyclingLock&>(run.place("joy2"));
  enterCode(run, lock);
  EXPECT_TRUE(lock.opened());
  run.remove(lock);
  // Far beyond the 100 ms this lock's effect takes. As the precondition was set, removal is what
  // keeps the calls empty.
  run.stage->advance(1000);
  EXPECT_TRUE(run.level->calls.empty());
}

}  // namespace
}  // namespace sb
