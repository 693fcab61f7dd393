// The stage clock under the browser's animation frames: 30 ticks a second whatever the
// display's rate, never far ahead of real time, and no race after a stall.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/stage.h"
#include "backends/web/frameClock.h"

namespace sb {
namespace {

// Ticks the stage clock passes when animation frames come `hz` times a second for `seconds`.
int ticksAt(double hz, double seconds, std::int64_t* mostAhead = nullptr) {
  FrameClock clock;
  std::int64_t stage = 0;
  int ticks = 0;
  double start = 1000.0;  // real time has its own origin
  for (int n = 0; n <= std::lround(hz * seconds); ++n) {
    double real = start + n * 1000.0 / hz;
    std::int64_t step = clock.step(real, stage);
    for (std::int64_t t = stage + 1; t <= stage + step; ++t)
      if (t * Stage::frameRate / 1000 != (t - 1) * Stage::frameRate / 1000) ++ticks;
    stage += step;
    if (mostAhead) *mostAhead = std::max(*mostAhead, stage - static_cast<std::int64_t>(std::floor(real - start)));
  }
  return ticks;
}

TEST(FrameClock, ThirtyTicksASecondAtEveryDisplayRate) {
  for (double hz : {30.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0}) {
    std::int64_t ahead = 0;
    int ticks = ticksAt(hz, 3, &ahead);
    EXPECT_NEAR(ticks, 90, 1) << hz << " Hz";
    EXPECT_LE(ahead, FrameClock::slackMs) << hz << " Hz";
  }
}

TEST(FrameClock, AtSixtyHertzEveryOtherFrameRunsATick) {
  // Without the slack the frame just short of each tick would wait a whole display frame.
  FrameClock clock;
  std::int64_t stage = 0;
  int framesWithTick = 0;
  for (int n = 0; n < 60; ++n) {
    std::int64_t before = stage;
    stage += clock.step(n * 1000.0 / 60, stage);
    if (stage * Stage::frameRate / 1000 != before * Stage::frameRate / 1000) ++framesWithTick;
  }
  EXPECT_GE(framesWithTick, 29);
}

TEST(FrameClock, AStallMovesTheStageAtMostTheLargestStep) {
  FrameClock clock;
  clock.start(0, 0);
  EXPECT_EQ(clock.step(10000, 0), FrameClock::maxStepMs);
  // Real time then goes on from where the stage resumed.
  EXPECT_EQ(clock.step(10100, FrameClock::maxStepMs), 100);
}

TEST(FrameClock, NothingBeforeItsTimeOrForABadClock) {
  FrameClock clock;
  clock.start(500, 40);
  EXPECT_EQ(clock.step(500, 40), 0);
  EXPECT_EQ(clock.step(NAN, 40), 0);
  EXPECT_EQ(FrameClock::nextTickAfter(0), 34);
  EXPECT_EQ(FrameClock::nextTickAfter(34), 67);
  EXPECT_EQ(FrameClock::nextTickAfter(99), 100);
}

}  // namespace
}  // namespace sb
