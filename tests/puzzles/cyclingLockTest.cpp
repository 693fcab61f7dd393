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
  for (int guard = 0; cell.currentFrame() != frame && guard < 40; ++guard) {
    if (lock.rules().variant == LockSettings::A) run.tap(cell);
    else run.press(cell);
  }
}

void enterCode(PuzzleRun& run, CyclingLock& lock) {
  // Variants B and C wire their cells after a delay.
  run.stage->advance(300);
  for (int k = 1; k <= lock.cells(); ++k) setCell(run, lock, k, lock.rules().target[k - 1]);
}

TEST(CyclingLocks, EveryMemberOpensOnItsCodeWithItsAdvertAndEffect) {
  for (const auto& [name, rules] : lockMembers()) {
    PuzzleRun run;
    run.level->flags[rules.precondition] = true;
    auto& lock = dynamic_cast<CyclingLock&>(run.place(name));
    enterCode(run, lock);
    EXPECT_TRUE(lock.opened()) << name;
    EXPECT_EQ(run.shell->adverts, std::vector<std::string>{rules.video ? "video" : "inter"}) << name;
    EXPECT_FALSE(run.level->levelFlag(rules.flag)) << name << ": the effect waits";
    run.stage->advance(rules.variant == LockSettings::B ? 300 : 100);
    EXPECT_TRUE(run.level->levelFlag(rules.flag)) << name;
    std::vector<std::string> expected = {"flag:" + rules.flag};
    if (!rules.operation.empty()) expected.push_back("op:" + rules.operation);
    if (!rules.scene.empty()) expected.push_back("scene:" + rules.scene);
    EXPECT_EQ(run.level->calls, expected) << name;
    if (!rules.child.empty()) {
      Clip* c = &run.level->levelClip();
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
  run.tap(lock.child("n", 3));
  run.tap(lock.child("n", 3));
  EXPECT_FALSE(lock.opened());
  run.tap(lock.child("n", 2));  // now 1, 2, 3
  EXPECT_TRUE(lock.opened());
}

TEST(CyclingLocks, VariantAWithoutItsPreconditionAsksForTheAdvertAndOpensNothing) {
  PuzzleRun run;
  auto* lock = &dynamic_cast<CyclingLock&>(run.place("puzzle1"));
  enterCode(run, *lock);
  EXPECT_TRUE(lock->opened());
  EXPECT_EQ(run.shell->adverts, std::vector<std::string>{"video"});
  run.level->flags["p4"] = true;  // arriving late does not help this lock
  run.stage->advance(50);
  run.level->flags["p4"] = false;
  run.stage->advance(100);
  EXPECT_FALSE(run.level->levelFlag("a10"));
  EXPECT_TRUE(run.level->calls.empty());
  // Only a fresh lock, solved again once the precondition holds, opens it.
  run.remove(*lock);
  run.level->flags["p4"] = true;
  lock = &dynamic_cast<CyclingLock&>(run.place("puzzle1"));
  enterCode(run, *lock);
  run.stage->advance(100);
  EXPECT_TRUE(run.level->levelFlag("a10"));
  EXPECT_EQ(run.level->child("big_mc").currentFrame(), 3);
}

TEST(CyclingLocks, VariantBIgnoresTheRightCodeWithoutItsFlag) {
  PuzzleRun run;
  auto& lock = dynamic_cast<CyclingLock&>(run.place("puzzleb1"));
  run.press(lock.child("z", 1));  // before the 300 ms wiring: nothing
  EXPECT_EQ(lock.child("z", 1).currentFrame(), 1);
  enterCode(run, lock);
  EXPECT_TRUE(lock.solved());
  EXPECT_FALSE(lock.opened());
  EXPECT_TRUE(run.shell->adverts.empty());
  // The cells keep cycling; with the flag set, bringing the code round again opens it.
  run.level->flags["use1"] = true;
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
  run.stage->advance(1000);
  EXPECT_TRUE(run.level->calls.empty());
}

}  // namespace
}  // namespace sb
