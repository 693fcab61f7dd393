// The spinning reels: how they turn, how a press halts or holds them (or counts for the symbol
// just gone), how a held reel looks, the arming flag and what the level keeps of them.
#include <gtest/gtest.h>

#include "tests/puzzles/reelSwapFixture.h"

namespace sb {
namespace {

using testing::ReelSwapRun;
using testing::reelFixture;

struct Reels {
  ReelSwapRun run;
  puzzlemov& lock = run.place<puzzlemov>("puzzlemov");
  Clip& reel(int k) { return lock.child("z", k); }
  int frame(int k) { return reel(k).currentFrame(); }
  std::vector<int> frames() {
    std::vector<int> f;
    for (int k = 1; k <= 6; ++k) f.push_back(frame(k));
    return f;
  }
  // Lets the reels turn until reel k shows its right symbol (at most one turn), then presses it.
  void holdOnTarget(int k) {
    int want = reelFixture().target[static_cast<size_t>(k) - 1];
    for (int guard = 0; guard < 30 && frame(k) != want; ++guard) run.stage->advance(300);
    ASSERT_EQ(frame(k), want);
    run.press(reel(k));
  }
};

TEST(SpinningReels, TheyTurnOneSymbolEveryTickOnceWiredAndWrapAfterTheLast) {
  Reels r;
  EXPECT_EQ(r.frames(), std::vector<int>(6, 1));
  r.run.press(r.reel(1));  // not wired yet: nothing holds it
  r.run.stage->advance(299);
  EXPECT_FALSE(r.lock.held(1));
  r.run.stage->advance(1);  // wired at 300 ms; the first step comes a tick later
  EXPECT_EQ(r.frames(), std::vector<int>(6, 1));
  r.run.stage->advance(300);
  EXPECT_EQ(r.frames(), std::vector<int>(6, 2));
  // A full turn is 26 steps: 24 more reach frame 26, the next shows frame 1 again.
  r.run.stage->advance(24 * 300);
  EXPECT_EQ(r.frames(), std::vector<int>(6, 26));
  r.run.stage->advance(300);
  EXPECT_EQ(r.frames(), std::vector<int>(6, 1));
}

TEST(SpinningReels, AWrongPressHaltsAReelForHalfASecond) {
  Reels r;
  r.run.stage->advance(600);  // every reel on frame 2
  r.run.press(r.reel(3));
  EXPECT_TRUE(r.lock.held(3));
  EXPECT_EQ(r.lock.str, 3);
  r.run.stage->advance(300);  // the others move, reel 3 stays
  EXPECT_EQ(r.frames(), (std::vector<int>{3, 3, 2, 3, 3, 3}));
  r.run.stage->advance(199);
  EXPECT_TRUE(r.lock.held(3));
  r.run.stage->advance(1);
  EXPECT_FALSE(r.lock.held(3));
  r.run.stage->advance(100);  // the next tick moves it on
  EXPECT_EQ(r.frame(3), 3);
  EXPECT_TRUE(r.run.level->calls.empty());
  EXPECT_TRUE(r.run.shell->adverts.empty());
}

TEST(SpinningReels, TheRightSymbolDoesNotHoldUntilTheLockIsArmed) {
  Reels r;
  r.holdOnTarget(4);
  EXPECT_TRUE(r.lock.held(4));
  r.run.stage->advance(500);
  EXPECT_FALSE(r.lock.held(4)) << "unarmed, a right press only halts the reel";
  r.run.stage->advance(300);
  EXPECT_NE(r.frame(4), reelFixture().target[3]);
  EXPECT_TRUE(r.run.level->calls.empty());
  // Armed, the same press holds it for good.
  r.run.level->flags["ph12"] = true;
  r.holdOnTarget(4);
  r.run.stage->advance(3000);
  EXPECT_TRUE(r.lock.held(4));
  EXPECT_EQ(r.frame(4), reelFixture().target[3]);
}

TEST(SpinningReels, InAnyOrderThePressThatHoldsTheLastReelOpensTheBoxAtOnce) {
  for (const std::vector<int>& order : {std::vector<int>{1, 2, 3, 4, 5, 6}, std::vector<int>{6, 2, 4, 1, 5, 3}}) {
    Reels r;
    r.run.level->flags["ph12"] = true;
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_FALSE(r.run.level->levelFlag("opendrag")) << "before reel " << order[i];
      r.holdOnTarget(order[i]);
    }
    EXPECT_TRUE(r.run.level->levelFlag("opendrag"));
    EXPECT_EQ(r.run.level->calls, std::vector<std::string>{"flag:opendrag"});
    EXPECT_EQ(r.run.level->child("panel4_mc").child("dragbox").currentFrame(), 3);
    EXPECT_EQ(r.run.shell->adverts, std::vector<std::string>{"inter"});
  }
}

TEST(SpinningReels, AHeldReelPressedAgainStaysHeldAndChecksAgain) {
  Reels r;
  r.run.level->flags["ph12"] = true;
  r.holdOnTarget(2);
  r.run.press(r.reel(2));
  r.run.stage->advance(1000);
  EXPECT_TRUE(r.lock.held(2));
  for (int k : {1, 3, 4, 5, 6}) r.holdOnTarget(k);
  EXPECT_TRUE(r.run.level->levelFlag("opendrag"));
}

// Every wrong press lets go on its own: two within half a second make two releases, and the
// first one frees the reel; a release still due clears a hold that a right press made since.
TEST(SpinningReels, EachWrongPressReleasesOnItsOwn) {
  Reels r;
  r.run.stage->advance(600);
  r.run.press(r.reel(1));
  r.run.stage->advance(300);
  r.run.press(r.reel(1));
  r.run.stage->advance(199);
  EXPECT_TRUE(r.lock.held(1));
  r.run.stage->advance(1);  // 500 ms after the first press
  EXPECT_FALSE(r.lock.held(1));

  // On its right frame but unarmed: a halt. Armed 100 ms later, a right press holds it, and the
  // halt's release, due at 500 ms, lets it go again.
  r.holdOnTarget(2);
  EXPECT_TRUE(r.lock.held(2));
  r.run.stage->advance(100);
  r.run.level->flags["ph12"] = true;
  r.run.press(r.reel(2));
  EXPECT_TRUE(r.lock.held(2));
  r.run.stage->advance(400);
  EXPECT_FALSE(r.lock.held(2));
  r.run.stage->advance(300);
  EXPECT_NE(r.frame(2), reelFixture().target[1]);
}

// A finger's touch takes a moment to arrive: a press counts for the symbol the reel showed up
// to 120 ms before it, so one that stops a reel as it leaves its symbol holds it there.
TEST(SpinningReels, APressCountsForTheSymbolOnViewUpTo120msBefore) {
  struct Late {
    int ms;     // after the reel left its symbol
    bool held;  // for good, on its symbol
  };
  for (const Late& c : {Late{0, true}, Late{60, true}, Late{120, true}, Late{121, false}, Late{250, false}}) {
    SCOPED_TRACE(c.ms);
    Reels r;
    r.run.level->flags["ph12"] = true;
    const int want = reelFixture().target[0];
    for (int guard = 0; guard < 30 && r.frame(1) != want; ++guard) r.run.stage->advance(300);
    r.run.stage->advance(300);  // the tick that takes it on to the next symbol
    ASSERT_EQ(r.frame(1), want + 1);
    r.run.stage->advance(c.ms);
    r.run.press(r.reel(1));
    r.run.stage->advance(1000);
    EXPECT_EQ(r.lock.held(1), c.held);
    if (c.held) {
      EXPECT_EQ(r.frame(1), want) << "shown on its symbol";
    }
  }
}

// A reel held on its symbol looks held (its glow); a wrong press, or a right one before the lock
// is armed, shakes it ('not yet') and leaves no glow.
TEST(SpinningReels, AHeldReelGlowsAndAWrongOrEarlyPressSaysNotYet) {
  Reels r;
  r.holdOnTarget(2);  // not armed yet
  EXPECT_FALSE(r.reel(2).glow().has_value());
  EXPECT_EQ(r.run.level->notYets, std::vector<std::string>{"z2"});
  r.run.level->flags["ph12"] = true;
  r.run.stage->advance(600);
  r.run.press(r.reel(3));  // on frame 3 or so: wrong
  EXPECT_EQ(r.run.level->notYets, (std::vector<std::string>{"z2", "z3"}));
  r.holdOnTarget(2);
  EXPECT_TRUE(r.reel(2).glow().has_value());
  EXPECT_EQ(r.run.level->notYets.size(), 2u);
}

// The level keeps the reels: shown again they show the symbols they had, and those held for
// good stay held, glowing.
TEST(SpinningReels, ShownAgainTheReelsHeldForGoodStayHeld) {
  Reels r;
  r.run.level->flags["ph12"] = true;
  r.holdOnTarget(5);
  const std::vector<int> before = r.frames();
  r.run.remove(r.lock);
  auto& again = r.run.place<puzzlemov>("puzzlemov");
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(again.child("z", k).currentFrame(), before[static_cast<size_t>(k) - 1]) << k;
  r.run.stage->advance(3000);
  EXPECT_TRUE(again.held(5));
  EXPECT_TRUE(again.child("z", 5).glow().has_value());
  EXPECT_EQ(again.child("z", 5).currentFrame(), reelFixture().target[4]);
}

TEST(SpinningReels, TheTickerStopsWithTheLockOffTheDisplay) {
  Reels r;
  r.run.stage->advance(900);
  std::vector<int> before = r.frames();
  auto keep = r.lock.shared_from_this();
  r.run.remove(r.lock);
  r.run.stage->advance(3000);
  EXPECT_EQ(r.frames(), before);
}

}  // namespace
}  // namespace sb
