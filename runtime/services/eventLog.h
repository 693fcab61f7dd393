#pragma once
// A record of the calls a program makes to its outside services. The headless backends all
// write into one shared log, so a test or a scripted runner can see exactly what was asked of
// the sound, the links, the store and so on, and when.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sb {

// The kinds of entry the runtime's own services write, exactly as they appear in a trace.
namespace eventKind {
inline constexpr const char* linkOpen = "link.open";
inline constexpr const char* soundPlay = "sound.play";
inline constexpr const char* soundStopAll = "sound.stopAll";
inline constexpr const char* soundEffect = "sound.effect";
inline constexpr const char* screenAwake = "screen.awake";
inline constexpr const char* storeFlush = "store.flush";
inline constexpr const char* appExit = "app.exit";
}  // namespace eventKind

// A number as JSON: an integer when the value is whole (so a trace reads "start":0, not
// "start":0.0), a float otherwise. Non-finite values become null, as JSON has no spelling
// for them.
nlohmann::json jsonNumber(double value);

class EventLog {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds

  struct Entry {
    std::int64_t t = 0;
    std::string kind;
    nlohmann::json arg;  // null when the call has no argument

    bool operator==(const Entry&) const = default;
  };

  // Without a clock every entry has t = 0.
  explicit EventLog(Clock clock = {}) : clock_(std::move(clock)) {}

  void record(std::string kind, nlohmann::json arg = nullptr);

  // The entries recorded since the last take, oldest first; the log is left empty.
  std::vector<Entry> take();
  // The entries since the last take, left in place.
  const std::vector<Entry>& pending() const { return entries_; }

 private:
  Clock clock_;
  std::vector<Entry> entries_;
};

// {"t":…, "kind":…, "arg":…}
nlohmann::json toJson(const EventLog::Entry& entry);
nlohmann::json toJson(const std::vector<EventLog::Entry>& entries);

}  // namespace sb
