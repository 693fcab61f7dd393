/*
 * Keeps numbers under string keys in memory and, in the file-backed store, saves them as one JSON
 * object. set() changes live_ only; flush() copies live_ to persisted_, which is what contents()
 * shows, and the file store does so only once the file has been replaced. FileStore loads its file
 * in the constructor, and what load() finds decides whether later flushes may write: a file that
 * can be neither used nor kept aside is left as it is, and the store goes on in memory.
 */
#include "runtime/services/store.h"

#include <cmath>
#include <sstream>

#include "runtime/services/eventLog.h"
#include "runtime/services/quote.h"
#include "runtime/services/regularFile.h"
#include "runtime/services/savedFiles.h"
#include "runtime/services/storeReader.h"

namespace sb {

namespace {

nlohmann::json toObject(const std::map<std::string, double>& values) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : values) out[key] = jsonNumber(value);
  return out;
}

}  // namespace

// ---- MemoryStore ----

MemoryStore::MemoryStore(EventLog* events, MessageSink messages)
    : events_(events), messages_(std::move(messages)) {}

std::optional<double> MemoryStore::get(const std::string& key) const {
  auto it = live_.find(key);
  if (it == live_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(const std::string& key, double value) {
  // JSON has no form for NaN or infinity. The key keeps its earlier value, or stays absent if it
  // had none.
  if (!std::isfinite(value)) {
    std::ostringstream text;
    text << "store: ignored setting " << quoteInput(key) << " to " << value << ": not a finite number";
    report(text.str());
    return;
  }
  live_[key] = value;
}

bool MemoryStore::has(const std::string& key) const { return live_.count(key) > 0; }

void MemoryStore::flush() {
  if (events_) events_->record(eventKind::storeFlush);
  // A set() after this shows in get() at once, but in contents() only after the next flush.
  persisted_ = live_;
}

nlohmann::json MemoryStore::contents() const { return toObject(persisted_); }

void MemoryStore::report(const std::string& message) const {
  if (messages_) messages_(message);
}

// ---- FileStore ----

FileStore::FileStore(std::string path, StoreKeys keys, MessageSink messages, EventLog* events)
    : MemoryStore(events, std::move(messages)), path_(std::move(path)), keys_(std::move(keys)) {
  // load() needs path_, keys_ and the message sink, so it runs once they are all in place.
  load();
}

std::string FileStore::named() const { return "store file " + quoteInput(path_); }

// A file that cannot be used is moved aside, never lost; if it cannot be moved, it is left
// untouched and later flushes refuse to replace it.
void FileStore::startEmpty(const std::string& reason, const std::string* bytes) {
  std::string why;
  // The original is not kept at its path, which leaves the name free for the next flush. With null
  // `bytes` only a hard link can do this, as there is nothing to write as a copy.
  if (auto aside = setAside(bytes, false, why)) {
    report(named() + " " + reason + "; moved it to " + quoteInput(*aside) + " and started with an empty store");
  } else {
    refuseWrites("it holds damaged data that could not be set aside");
    report(named() + " " + reason + " and could not be moved aside (" + why +
           "); starting with an empty store and leaving the file untouched");
  }
}

void FileStore::load() {
  // Only a regular file is opened: opening a named pipe waits for a writer, a device may
  // never end (/dev/zero) or act on being opened, and neither may be moved or replaced.
  FileBytes file = readRegularFile(path_, maxFileBytes);
  switch (file.status) {
    case RegularFile::Status::Open: break;
    case RegularFile::Status::Missing:
      // Leftovers can exist without the file itself, when the first save was cut off before its
      // rename.
      removeStaleTemps();
      return;  // no file yet: an empty store
    case RegularFile::Status::NotRegular:
      // Nothing is moved aside here, unlike in the other failing cases: get() and set() go on
      // working, and each flush() reports this reason instead of writing.
      refuseWrites("it " + file.why + "; progress is kept in memory only");
      report(named() + " could not be read: it " + file.why + "; progress is kept in memory only and the file is left alone");
      return;
    case RegularFile::Status::TooLarge:
      removeStaleTemps();
      // A size of 0 means that the file passed the limit while it was read, so the message can
      // only say "more than".
      startEmpty("is " + (file.size > 0 ? std::to_string(file.size) : "more than " + std::to_string(maxFileBytes)) +
                     " bytes, larger than a store file may be (" + std::to_string(maxFileBytes) + " bytes)",
                 nullptr);
      return;
    case RegularFile::Status::Unreadable:
      startEmpty(file.why, nullptr);
      return;
  }
  removeStaleTemps();
  const std::string& bytes = file.bytes;

  StoreReading reading = readStoreText(bytes, keys_);
  // Damage rejects the whole text, while refused values and unknown keys further down cost only
  // themselves.
  if (!reading.damage.empty()) {
    startEmpty(reading.damage, &bytes);
    return;
  }
  live_ = std::move(reading.values);
  // The file already holds these values, so contents() shows them without a flush.
  persisted_ = live_;
  if (reading.refused.empty() && reading.unknownKeys == 0) return;

  std::string why;
  // The original stays in place and in use. The copy is needed because the next flush writes live_
  // alone, which would drop the refused and unknown keys from the file for good.
  auto copy = setAside(&bytes, true, why);
  std::string kept = copy ? "the file as it was is kept as " + quoteInput(*copy)
                          : "could not keep a copy of the file as it was (" + why + ")";
  if (!copy) refuseWrites("it holds values that were not loaded and could not be kept aside");
  for (const auto& r : reading.refused) report(named() + ": " + r + "; skipped it");
  if (reading.unknownKeys > 0) {
    std::string sample;
    for (const auto& k : reading.unknownSample) sample += (sample.empty() ? "" : ", ") + k;
    // With 12 unknown keys and 5 in the sample, the list ends in ", ..." to show that it is not
    // complete.
    if (reading.unknownKeys > reading.unknownSample.size()) sample += ", ...";
    report(named() + ": did not read " + std::to_string(reading.unknownKeys) +
           (reading.unknownKeys == 1 ? " key" : " keys") + " that the store does not know (" + sample + ")");
  }
  report(named() + ": loaded the other keys; " + kept);
}

void FileStore::removeStaleTemps() const { removeStaleTempFiles(path_, staleTempSeconds); }

std::optional<std::string> FileStore::setAside(const std::string* bytes, bool keepOriginal, std::string& why) {
  return setFileAside(path_, bytes, keepOriginal, why);
}

bool FileStore::write(const std::string& text, std::string& why) {
  std::string warning;
  if (!replaceFile(path_, text, why, warning)) return false;
  // A warning is no failure: the new contents are in place, so flush() still counts them as saved.
  if (!warning.empty()) report(named() + ": " + warning);
  return true;
}

void FileStore::flush() {
  // Recorded before the refusal is looked at, so the event log has the flush even when nothing
  // gets written.
  if (events_) events_->record(eventKind::storeFlush);
  std::string why;
  if (!refusal_.empty()) {
    lastFlushOk_ = false;
    report(named() + " not saved: " + refusal_);
    return;
  }
  std::string text;
  try {
    // dump() throws on a key that is not valid UTF-8. The text is complete before write() is
    // called, so such a key leaves the old file untouched.
    text = toObject(live_).dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    lastFlushOk_ = false;
    report(named() + " not saved: " + e.what());
    return;
  }
  lastFlushOk_ = write(text, why);
  if (!lastFlushOk_) {
    report(named() + " not saved, the old file is unchanged: " + why);
    return;
  }
  // Reached only after a successful write. After a failed one contents() still shows the earlier
  // values, while live_ keeps the new ones for the next flush to try again.
  persisted_ = live_;
}

}  // namespace sb
