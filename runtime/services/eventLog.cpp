/*
 * Stamps and collects call records, hands them over in one batch and turns them into JSON. Entries
 * are appended at the end, so batches and arrays keep the order of the calls.
 */
#include "runtime/services/eventLog.h"

#include <cmath>
#include <limits>

namespace sb {

nlohmann::json jsonNumber(double value) {
  if (!std::isfinite(value)) return nullptr;
  // Whole values inside the exactly representable integer range print as integers.
  constexpr double exactLimit = 9007199254740992.0;  // 2^53
  // 3.0 becomes 3 while 2.5 stays a float. The limit also keeps the cast below within 64 bits.
  if (value == std::floor(value) && std::fabs(value) <= exactLimit) {
    if (value == 0) return 0;  // also folds -0.0
    return static_cast<std::int64_t>(value);
  }
  return value;
}

void EventLog::record(std::string kind, nlohmann::json arg) {
  std::int64_t t = clock_ ? clock_() : 0;
  entries_.push_back({t, std::move(kind), std::move(arg)});
}

std::vector<EventLog::Entry> EventLog::take() {
  std::vector<Entry> out;
  // Swapping with an empty vector moves the batch out without copying entries.
  out.swap(entries_);
  return out;
}

nlohmann::json toJson(const EventLog::Entry& entry) {
  return {{"t", entry.t}, {"kind", entry.kind}, {"arg", entry.arg}};
}

nlohmann::json toJson(const std::vector<EventLog::Entry>& entries) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& e : entries) out.push_back(toJson(e));
  return out;
}

}  // namespace sb
