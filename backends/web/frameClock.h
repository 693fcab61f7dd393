#pragma once
// How far the stage clock moves on each of the browser's animation frames. The browser calls
// back at the display's rate (60 Hz, 120 Hz, ...), the stage ticks at its own 30 a second; each
// callback brings the stage clock up to real time.
//
// A callback that comes a few milliseconds before the next tick is due runs that tick now: at
// 60 Hz every other callback falls just short of a tick (16.7 ms apart against ticks 33.3 ms
// apart, each rounded to whole milliseconds), and without the slack those ticks would wait a
// whole display frame, so the game would move at an uneven ~24 ticks a second. The stage is
// then at most `slackMs` ahead of real time, never behind by more than one callback.
//
// After a long pause (the tab hidden, the device asleep) the stage moves at most `maxStepMs`:
// the game resumes where it was instead of racing through the missed time.
#include <cstdint>

namespace sb {

class FrameClock {
 public:
  static constexpr std::int64_t slackMs = 4;
  static constexpr std::int64_t maxStepMs = 250;

  // The real time (ms, any origin) at which the stage clock reads `stageNow`.
  void start(double realMs, std::int64_t stageNow);
  // How many ms to advance a stage whose clock reads `stageNow`, at real time `realMs`; 0 when
  // the stage is already there (or ahead, within the slack). `idle`: the stage had nothing to
  // do since its last step (the loop slept), so a long gap is no stall and is not cut short.
  std::int64_t step(double realMs, std::int64_t stageNow, bool idle = false);

  // The stage time at which the first frame tick after `stageNow` is due.
  static std::int64_t nextTickAfter(std::int64_t stageNow);

 private:
  double origin_ = 0;
  bool started_ = false;
};

}  // namespace sb
