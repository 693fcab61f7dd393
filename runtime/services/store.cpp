#include "runtime/services/store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>

#include "runtime/services/eventLog.h"
#include "runtime/services/quote.h"
#include "runtime/services/regularFile.h"
#include "runtime/services/storeReader.h"

namespace sb {

namespace {

// What follows PATH in the name of a save's temporary file: PATH.tmp-<pid>-<suffix>.
constexpr std::string_view tempMark = ".tmp-";
constexpr std::size_t tempSuffixSize = 6;
constexpr std::string_view tempSuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string errnoText(int err) { return std::strerror(err); }

std::string folderOf(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Makes a rename or link in the folder durable. Returns false with errno set on failure.
bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string tempSuffix() {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, tempSuffixLetters.size() - 1);
  std::string suffix;
  for (std::size_t i = 0; i < tempSuffixSize; ++i) suffix += tempSuffixLetters[pick(random)];
  return suffix;
}

// Whether `name` is `base` followed by "<digits>-<suffix>", the pattern of write()'s files.
bool isTempName(std::string_view name, std::string_view base) {
  if (name.substr(0, base.size()) != base) return false;
  name.remove_prefix(base.size());
  std::size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  if (digits == 0 || digits > 10 || digits >= name.size() || name[digits] != '-') return false;
  name.remove_prefix(digits + 1);
  if (name.size() != tempSuffixSize) return false;
  for (char c : name)
    if (tempSuffixLetters.find(c) == std::string_view::npos) return false;
  return true;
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
  FileBytes file = readRegularFile(path_, maxFileBytes);
  switch (file.status) {
    case RegularFile::Status::Open: break;
    case RegularFile::Status::Missing:
      removeStaleTemps();
      return;  // no file yet: an empty store
    case RegularFile::Status::NotRegular:
      refuseWrites("it " + file.why + "; progress is kept in memory only");
      report(named() + " could not be read: it " + file.why + "; progress is kept in memory only and the file is left alone");
      return;
    case RegularFile::Status::TooLarge:
      removeStaleTemps();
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

void FileStore::removeStaleTemps() const {
  // Older builds always wrote PATH.tmp; this build never does, so one there is a leftover.
  const std::string legacy = path_ + ".tmp";
  struct stat info {};
  if (::lstat(legacy.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(legacy.c_str());

  DIR* folder = ::opendir(folderOf(path_).c_str());
  if (!folder) return;
  const std::string base = std::filesystem::path(path_).filename().string() + std::string(tempMark);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    if (!isTempName(entry->d_name, base)) continue;
    if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtime < staleTempSeconds) continue;  // perhaps another program's save in progress
    ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

std::optional<std::string> FileStore::setAside(const std::string* bytes, bool keepOriginal, std::string& why) {
  struct stat original {};
  const bool haveOriginal = ::lstat(path_.c_str(), &original) == 0;
  constexpr int maxTries = 100000;
  for (int n = 1; n <= maxTries; ++n) {
    std::string aside = path_ + ".damaged-" + std::to_string(n);
    // A hard link gives the file a second name without copying and fails on an existing
    // name, so an earlier aside copy is never overwritten.
    if (::link(path_.c_str(), aside.c_str()) == 0) {
      if (!keepOriginal && ::unlink(path_.c_str()) != 0) {
        why = "could not remove the original: " + errnoText(errno);
        ::unlink(aside.c_str());
        return std::nullopt;
      }
      syncFolder(folderOf(path_));
      return aside;
    }
    if (errno == EEXIST) {
      // This very file may be there already, kept by an earlier open that no save followed.
      struct stat there {};
      if (haveOriginal && ::lstat(aside.c_str(), &there) == 0 && there.st_dev == original.st_dev &&
          there.st_ino == original.st_ino) {
        if (!keepOriginal && ::unlink(path_.c_str()) != 0) {
          why = "could not remove the original: " + errnoText(errno);
          return std::nullopt;
        }
        return aside;
      }
      continue;
    }
    // Some file systems have no hard links; write a copy of the bytes instead.
    if (!bytes) {
      why = errnoText(errno);
      return std::nullopt;
    }
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      why = errnoText(errno);
      return std::nullopt;
    }
    bool ok = writeAll(fd, *bytes) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!ok) {
      ::unlink(aside.c_str());
      why = errnoText(err);
      return std::nullopt;
    }
    if (!keepOriginal && ::unlink(path_.c_str()) != 0) {
      why = "could not remove the original: " + errnoText(errno);
      ::unlink(aside.c_str());
      return std::nullopt;
    }
    syncFolder(folderOf(path_));
    return aside;
  }
  why = "no free name up to .damaged-" + std::to_string(maxTries);
  return std::nullopt;
}

bool FileStore::write(const std::string& text, std::string& why) {
  // A name no other save uses: another program saving to the same store has its own.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = path_ + std::string(tempMark) + std::to_string(::getpid()) + "-" + tempSuffix();
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = "could not create " + quoteInput(tmp) + ": " + errnoText(errno);
    return false;
  }
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    why = "could not write " + quoteInput(tmp) + ": " + errnoText(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    why = "could not write " + quoteInput(tmp) + ": " + errnoText(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    why = "could not replace the file: " + errnoText(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  // The new contents are in place; syncing the folder makes the rename survive a power cut.
  if (!syncFolder(folderOf(path_)))
    report(named() + ": written, but syncing its folder failed (" + errnoText(errno) + ")");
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
