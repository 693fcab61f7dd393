// Level clocks, scores and the saved progress in the store "Dediz".
#include <cmath>
#include <limits>

#include "runtime/display/stage.h"
#include "game/services/gameServices.h"
#include "game/shell/mainclass.h"

namespace sb {

namespace {
constexpr double maxCount = 2147483647;

std::string slotKey(const char* field, int n) { return field + std::to_string(n); }

// What a key may hold: the unlock counter counts level buttons, the rest are 32-bit counts.
bool inRange(const std::string& key, double v) {
  if (!std::isfinite(v)) return false;
  if (key == "selectCnt") return v >= 1 && v <= Mainclass::slots;
  return v >= 0 && v <= maxCount;
}
}  // namespace

// A stored value, or nothing when the key is absent or holds something out of range (which
// is reported and never used: the store is outside input).
std::optional<double> Mainclass::stored(const std::string& key) const {
  auto v = services().store.get(key);
  if (!v) return std::nullopt;
  if (!inRange(key, *v)) {
    stage().reportOnce("store:" + key, "store \"Dediz\": key '" + key + "' holds " + std::to_string(*v) +
                                           ", which is out of range; it is ignored");
    return std::nullopt;
  }
  return v;
}

void Mainclass::loadStore() {
  if (auto v = stored("selectCnt")) selectCnt = *v;
  for (int n = 1; n <= slots; ++n) {
    if (auto v = stored(slotKey("gameScore", n))) gameScore[n] = static_cast<std::int32_t>(*v);
    if (auto v = stored(slotKey("timeCount", n))) timeCount[n] = static_cast<std::int32_t>(*v);
  }
}

void Mainclass::startClock(int n) {
  if (n < 1 || n > slots) return;
  // One timer per level at most: a running clock is replaced, never doubled.
  stopClock(n);
  tId[n] = setInterval(1000, [this, n] { timerFunc(n); });
}

void Mainclass::stopClock(int n) {
  if (n < 1 || n > slots) return;
  if (tId[n]) clearInterval(tId[n]);
}

std::int32_t Mainclass::clockSeconds(int n) const { return n >= 1 && n <= slots ? timeCount[n] : 0; }

void Mainclass::setClockSeconds(int n, std::int32_t seconds) {
  if (n >= 1 && n <= slots && seconds >= 0) timeCount[n] = seconds;
}

bool Mainclass::clockRuns(int n) const {
  return n >= 1 && n <= slots && tId[n] != 0 && stage().timerActive(tId[n]);
}

void Mainclass::timerFunc(int n) {
  if (timeCount[n] < std::numeric_limits<std::int32_t>::max()) ++timeCount[n];
}

void Mainclass::scoreFunc(int n) {
  if (n < 1 || n > slots) return;
  stopClock(n);
  // 50000 / seconds * 100 in doubles, truncated; no time at all scores nothing.
  gameScore[n] = timeCount[n] > 0 ? static_cast<std::int32_t>(50000.0 / timeCount[n] * 100) : 0;
}

void Mainclass::finishLevel(int n, bool save) {
  scoreFunc(n);
  if (save) incFunc();
  resume_.levelOver();  // saved (or not) as every end is: nothing of the level is left to resume
}

void Mainclass::incFunc() {
  Store& store = services().store;
  if (selectCnt < slots) {
    if (auto v = stored("selectCnt")) selectCnt = *v;
    if (selectCnt < lev + 1) selectCnt = lev + 1;
    store.set("selectCnt", selectCnt);
  }
  // The store keeps the first value written for each level.
  for (auto* field : {&gameScore, &timeCount}) {
    const char* name = field == &gameScore ? "gameScore" : "timeCount";
    for (int n = 1; n <= slots; ++n) {
      if ((*field)[n] <= 0) continue;
      if (auto v = stored(slotKey(name, n))) (*field)[n] = static_cast<std::int32_t>(*v);
      store.set(slotKey(name, n), (*field)[n]);
    }
  }
  store.flush();
}

void Mainclass::final_refresh() {
  for (int n = 1; n <= slots; ++n) {
    if (auto v = stored(slotKey("gameScore", n))) gameScore[n] = static_cast<std::int32_t>(*v);
    if (auto v = stored(slotKey("timeCount", n))) timeCount[n] = static_cast<std::int32_t>(*v);
  }
}

void Mainclass::totalScrCalculation() {
  std::int64_t score = 0, time = 0;
  for (int n = 1; n <= 4; ++n) {
    score += gameScore[n];
    time += timeCount[n];
  }
  // Stored counts may be as large as a 32-bit int each; the sums stay within one.
  overallScore = static_cast<std::int32_t>(std::min<std::int64_t>(score, std::numeric_limits<std::int32_t>::max()));
  overallTime = static_cast<std::int32_t>(std::min<std::int64_t>(time, std::numeric_limits<std::int32_t>::max()));
}

std::string Mainclass::timeText(std::int32_t seconds) { return clockText(seconds); }

}  // namespace sb
