#include "runtime/services/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <sstream>

#include "runtime/services/eventLog.h"
#include "runtime/services/quote.h"
#include "runtime/services/savedFiles.h"
#include "runtime/services/storeReader.h"

namespace sb {

namespace {

// "a directory", "a named pipe", ... for a message.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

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
  persisted_ = live_;
}

nlohmann::json MemoryStore::contents() const { return toObject(persisted_); }

void MemoryStore::report(const std::string& message) const {
  if (messages_) messages_(message);
}

// ---- FileStore ----

FileStore::FileStore(std::string path, StoreKeys keys, MessageSink messages, EventLog* events)
    : MemoryStore(events, std::move(messages)), path_(std::move(path)), keys_(std::move(keys)) {
  load();
}

std::string FileStore::named() const { return "store file " + quoteInput(path_); }

// A file that cannot be used is moved aside, never lost; if it cannot be moved, it is left
// untouched and later flushes refuse to replace it.
void FileStore::startEmpty(const std::string& reason, const std::string* bytes) {
  std::string why;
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
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno == ENOENT) {
      removeStaleTemps();
      return;  // no file yet: an empty store
    }
    startEmpty("could not be read (" + errnoText(errno) + ")", nullptr);
    return;
  }
  auto refuseKind = [this](mode_t mode) {
    refuseWrites("it is " + kindOf(mode) + ", not a regular file; progress is kept in memory only");
    report(named() + " could not be read: it is " + kindOf(mode) +
           ", not a regular file; progress is kept in memory only and the file is left alone");
  };
  if (!S_ISREG(info.st_mode)) {
    refuseKind(info.st_mode);
    return;
  }
  removeStaleTemps();

  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    startEmpty("could not be read (" + errnoText(errno) + ")", nullptr);
    return;
  }
  // The path may have been replaced since it was looked at.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    refuseKind(info.st_mode);
    return;
  }
  auto tooLarge = [](std::string size) {
    return "is " + size + " bytes, larger than a store file may be (" + std::to_string(maxFileBytes) + " bytes)";
  };
  if (static_cast<std::size_t>(info.st_size) > maxFileBytes) {
    ::close(fd);
    startEmpty(tooLarge(std::to_string(info.st_size)), nullptr);
    return;
  }
  std::string bytes;
  bool readOk = readAtMost(fd, maxFileBytes, bytes);
  int err = errno;
  ::close(fd);
  if (!readOk) {
    startEmpty("could not be read (" + errnoText(err) + ")", nullptr);
    return;
  }
  if (bytes.size() > maxFileBytes) {  // it grew while we read it
    startEmpty(tooLarge("more than " + std::to_string(maxFileBytes)), nullptr);
    return;
  }

  StoreReading reading = readStoreText(bytes, keys_);
  if (!reading.damage.empty()) {
    startEmpty(reading.damage, &bytes);
    return;
  }
  live_ = std::move(reading.values);
  persisted_ = live_;
  if (reading.refused.empty() && reading.unknownKeys == 0) return;

  std::string why;
  auto copy = setAside(&bytes, true, why);
  std::string kept = copy ? "the file as it was is kept as " + quoteInput(*copy)
                          : "could not keep a copy of the file as it was (" + why + ")";
  if (!copy) refuseWrites("it holds values that were not loaded and could not be kept aside");
  for (const auto& r : reading.refused) report(named() + ": " + r + "; skipped it");
  if (reading.unknownKeys > 0) {
    std::string sample;
    for (const auto& k : reading.unknownSample) sample += (sample.empty() ? "" : ", ") + k;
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
  if (!warning.empty()) report(named() + ": " + warning);
  return true;
}

void FileStore::flush() {
  if (events_) events_->record(eventKind::storeFlush);
  std::string why;
  if (!refusal_.empty()) {
    lastFlushOk_ = false;
    report(named() + " not saved: " + refusal_);
    return;
  }
  std::string text;
  try {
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
  persisted_ = live_;
}

}  // namespace sb
