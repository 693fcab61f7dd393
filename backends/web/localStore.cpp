/*
 * Keeps a store's numbers as text entries in key-value storage, with an in-memory map version of
 * that storage alongside. Loading fills two maps: live_ holds the values in use, and persisted_
 * holds what the storage was last known to contain. A key whose two values differ is unflushed:
 * reads leave it alone and a flush tries to write it. Reads of other keys look at the storage
 * again first, so they can change both maps even though they are const.
 */
#include "backends/web/localStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/services/eventLog.h"

namespace sb {

namespace {

// Text over 40 bytes is cut to 37 plus three dots, so a long damaged value cannot swamp a message.
std::string shownValue(const std::string& text) {
  std::string shown = text.size() > 40 ? text.substr(0, 37) + "..." : text;
  return "\"" + shown + "\"";
}

}  // namespace

std::vector<std::string> MapStorage::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries) out.push_back(k);
  return out;
}

std::optional<std::string> MapStorage::read(const std::string& key) const {
  auto it = entries.find(key);
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

bool MapStorage::write(const std::string& key, const std::string& value, std::string& why) {
  if (refuseWrites) {
    why = "the storage is full";
    return false;
  }
  entries[key] = value;
  return true;
}

std::string LocalStore::numberText(double v) {
  // Whole numbers as whole numbers ("3", "41666"); others in the fewest digits that read back
  // as the same number ("0.1").
  char buffer[40];
  // The bound is 2 to the 53rd, below which doubles hold whole numbers exactly. Infinity equals
  // its own floor but fails the bound.
  if (v == std::floor(v) && std::abs(v) < 9007199254740992.0) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
  }
  // 0.1 stops at one digit, while 0.25 first gives "0.2", reads back differently and needs two.
  // Seventeen digits are enough for any finite double.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    if (std::strtod(buffer, nullptr) == v) break;
  }
  return buffer;
}

std::optional<double> LocalStore::parseNumber(const std::string& text) {
  // A plain decimal number: optional sign, digits with an optional fraction, an optional
  // exponent. No spaces, hexadecimal, "inf" or "nan", which strtod would also take.
  static const std::string allowed = "0123456789+-.eE";
  if (text.empty() || text.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
  const char* first = text.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  double v = std::strtod(first, &end);
  // The end check catches allowed characters in a wrong order: "1-2" stops after the 1.
  if (end != first + text.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The storage is held by reference and must outlive the store.
LocalStore::LocalStore(KeyValueStorage& storage, std::string name, MessageSink messages, EventLog* events)
    : MemoryStore(events, std::move(messages)), storage_(storage), name_(std::move(name)) {
  load();
}

void LocalStore::load() {
  const std::string prefix = name_ + ":";
  for (const auto& entry : storage_.keys()) {
    // The colon in the prefix matters: "progress.damaged-1:best" does not start with "progress:",
    // so entries set aside are not loaded again.
    if (entry.compare(0, prefix.size(), prefix) != 0 || entry.size() == prefix.size()) continue;
    std::string key = entry.substr(prefix.size());
    auto text = storage_.read(entry);
    if (!text) continue;
    if (auto v = parseNumber(*text)) {
      live_[key] = persisted_[key] = *v;
      continue;
    }
    // Damaged: set aside under the first free name, never over another entry.
    std::string aside;
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
      std::string candidate = name_ + ".damaged-" + std::to_string(n) + ":" + key;
      if (!storage_.read(candidate)) aside = candidate;
    }
    std::string why = "no free name to move it to";
    // The copy is written before the original is removed, so a refused write loses nothing.
    if (!aside.empty() && storage_.write(aside, *text, why)) {
      storage_.remove(entry);
      report("store \"" + name_ + "\": key '" + key + "' held " + shownValue(*text) +
             ", which is not a number; it was moved to '" + aside + "' and the game goes on without it");
    } else {
      protected_.insert(key);
      report("store \"" + name_ + "\": key '" + key + "' held " + shownValue(*text) +
             ", which is not a number, and could not be set aside (" + why +
             "); it is left as it is and not written over");
    }
  }
}

void LocalStore::refresh(const std::string& key) const {
  auto live = live_.find(key);
  auto persisted = persisted_.find(key);
  // With 5 live and 3 persisted, a 4 from another tab is not taken, and the next flush writes 5
  // over it.
  bool unflushed = live != live_.end() && (persisted == persisted_.end() || persisted->second != live->second);
  if (unflushed || protected_.count(key)) return;
  auto text = storage_.read(entryOf(key));
  // An entry that has vanished or is no number leaves the value held here unchanged.
  if (!text) return;
  auto v = parseNumber(*text);
  if (!v) return;
  // Written by another tab since this one last looked.
  auto& self = const_cast<LocalStore&>(*this);
  self.live_[key] = self.persisted_[key] = *v;
}

std::optional<double> LocalStore::get(const std::string& key) const {
  refresh(key);
  return MemoryStore::get(key);
}

bool LocalStore::has(const std::string& key) const {
  refresh(key);
  return MemoryStore::has(key);
}

void LocalStore::flush() {
  if (events_) events_->record("store.flush", nullptr);
  bool ok = true;
  for (const auto& [key, value] : live_) {
    auto was = persisted_.find(key);
    if (was != persisted_.end() && was->second == value) continue;
    if (protected_.count(key)) {
      report("store \"" + name_ + "\": key '" + key + "' is not written: its damaged entry could not be set aside");
      ok = false;
      continue;
    }
    std::string why;
    if (storage_.write(entryOf(key), numberText(value), why)) {
      // Recorded only after a successful write, so a refused key still differs and is tried again.
      persisted_[key] = value;
    } else {
      report("store \"" + name_ + "\": cannot save key '" + key + "' (" + why + "); it is kept until the next save");
      ok = false;
    }
  }
  lastFlushOk_ = ok;
}

}  // namespace sb
