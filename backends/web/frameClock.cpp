#include "backends/web/frameClock.h"

#include <cmath>

#include "runtime/display/stage.h"

namespace sb {

void FrameClock::start(double realMs, std::int64_t stageNow) {
  origin_ = realMs - static_cast<double>(stageNow);
  started_ = true;
}

std::int64_t FrameClock::nextTickAfter(std::int64_t stageNow) {
  // Tick n is due at ceil(n * 1000 / rate) ms, as the stage counts them.
  std::int64_t next = stageNow * Stage::frameRate / 1000 + 1;
  std::int64_t due = (next * 1000 + Stage::frameRate - 1) / Stage::frameRate;
  while (due <= stageNow) due = (++next * 1000 + Stage::frameRate - 1) / Stage::frameRate;
  return due;
}

std::int64_t FrameClock::step(double realMs, std::int64_t stageNow, bool idle) {
  if (!std::isfinite(realMs)) return 0;
  if (!started_) start(realMs, stageNow);
  double real = realMs - origin_;
  if (!idle && real > static_cast<double>(stageNow + maxStepMs)) {
    // A stall: the time beyond the largest step is forgotten.
    origin_ += real - static_cast<double>(stageNow + maxStepMs);
    real = static_cast<double>(stageNow + maxStepMs);
  }
  auto target = static_cast<std::int64_t>(std::floor(real));
  std::int64_t tick = nextTickAfter(stageNow);
  if (target < tick && target + slackMs >= tick) target = tick;
  return target > stageNow ? target - stageNow : 0;
}

}  // namespace sb
