#include "platform/services/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "platform/services/eventLog.h"

namespace sb {

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// The JSON library's messages start with an internal tag, "[json.exception.parse_error.101] ";
// the rest is the useful part.
std::string withoutTag(const std::string& what) {
  if (!what.empty() && what[0] == '[') {
    auto close = what.find("] ");
    if (close != std::string::npos) return what.substr(close + 2);
  }
  return what;
}

// A short rendering of a value for a message.
std::string shortJson(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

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

// Reads a whole file; nullopt with errno set when it cannot be opened or read.
std::optional<std::string> readWhole(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      errno = err;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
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

// The JSON reader refuses a whole document over one number too large for a double (such as
// 1e999), but such a value should cost only its own key. This rewrites each of those numbers,
// outside strings, as a marker string that `markers` remembers, so the key is skipped like
// any other value that is not a number.
std::string markOverflowingNumbers(const std::string& text, std::set<std::string>& markers) {
  const char point = *std::localeconv()->decimal_point;  // strtod reads the locale's point
  std::string out;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size();) {
    char ch = text[i];
    if (inString) {
      out += ch, ++i;
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') {
      inString = true;
      out += ch, ++i;
      continue;
    }
    if (ch != '-' && (ch < '0' || ch > '9')) {
      out += ch, ++i;
      continue;
    }
    std::size_t end = text.find_first_not_of("+-.eE0123456789", i);
    if (end == std::string::npos) end = text.size();
    std::string token = text.substr(i, end - i);
    std::string local = token;
    for (char& c : local)
      if (c == '.') c = point;
    double value = std::strtod(local.c_str(), nullptr);
    if (std::isinf(value)) {
      std::string marker = std::string(1, '\0') + token;
      markers.insert(marker);
      out += "\"\\u0000" + token + "\"";
    } else {
      out += token;
    }
    i = end;
  }
  return out;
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
    text << "store: ignored setting '" << key << "' to " << value << ": not a finite number";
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

FileStore::FileStore(std::string path, MessageSink messages, EventLog* events)
    : MemoryStore(events, std::move(messages)), path_(std::move(path)) {
  load();
}

// A file that cannot be used is moved aside, never lost; if it cannot be moved, it is left
// untouched and later flushes refuse to replace it.
void FileStore::startEmpty(const std::string& reason, const std::string* bytes) {
  std::string why;
  if (auto aside = setAside(bytes, false, why)) {
    report("store file '" + path_ + "' " + reason + "; moved it to '" + *aside + "' and started with an empty store");
  } else {
    protectFile_ = true;
    report("store file '" + path_ + "' " + reason + " and could not be moved aside (" + why +
           "); starting with an empty store and leaving the file untouched");
  }
}

void FileStore::load() {
  // A temp file left by a write that never finished holds nothing the target lacks.
  ::unlink((path_ + ".tmp").c_str());

  auto bytes = readWhole(path_);
  if (!bytes) {
    if (errno == ENOENT) return;  // no file yet: an empty store
    startEmpty("could not be read (" + errnoText(errno) + ")", nullptr);
    return;
  }

  std::string reason;
  nlohmann::json doc;
  std::set<std::string> tooLarge;
  try {
    try {
      doc = nlohmann::json::parse(*bytes);
    } catch (const nlohmann::json::out_of_range&) {
      doc = nlohmann::json::parse(markOverflowingNumbers(*bytes, tooLarge));
    }
    if (!doc.is_object()) reason = std::string("holds a JSON ") + doc.type_name() + ", not an object";
  } catch (const nlohmann::json::exception& e) {
    reason = bytes->empty() ? "is empty, not a JSON object" : "is not valid JSON: " + withoutTag(e.what());
  }
  if (!reason.empty()) {
    startEmpty(reason, &*bytes);
    return;
  }

  std::vector<std::string> skipped;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string() && tooLarge.count(value.get<std::string>())) {
      skipped.push_back("key '" + key + "' holds " + value.get<std::string>().substr(1) +
                        ", a number too large to keep");
      continue;
    }
    if (!value.is_number()) {
      skipped.push_back("key '" + key + "' holds " + shortJson(value) + ", not a number");
      continue;
    }
    double number = value.get<double>();
    if (!std::isfinite(number)) {
      skipped.push_back("key '" + key + "' holds a number too large to keep");
      continue;
    }
    live_[key] = number;
  }
  persisted_ = live_;
  if (skipped.empty()) return;

  std::string why;
  auto copy = setAside(&*bytes, true, why);
  std::string kept = copy ? "the file as it was is kept as '" + *copy + "'"
                          : "could not keep a copy of the file as it was (" + why + ")";
  if (!copy) protectFile_ = true;
  for (const auto& s : skipped) report("store file '" + path_ + "': " + s + "; skipped it");
  report("store file '" + path_ + "': loaded the other keys; " + kept);
}

std::optional<std::string> FileStore::setAside(const std::string* bytes, bool keepOriginal, std::string& why) {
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
    if (errno == EEXIST) continue;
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
  const std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "could not create '" + tmp + "': " + errnoText(errno);
    return false;
  }
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    why = "could not write '" + tmp + "': " + errnoText(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    why = "could not write '" + tmp + "': " + errnoText(errno);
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
    report("store file '" + path_ + "': written, but syncing its folder failed (" + errnoText(errno) + ")");
  return true;
}

void FileStore::flush() {
  if (events_) events_->record(eventKind::storeFlush);
  std::string why;
  if (protectFile_) {
    lastFlushOk_ = false;
    report("store file '" + path_ + "' not saved: it holds damaged data that could not be set aside");
    return;
  }
  std::string text;
  try {
    text = toObject(live_).dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    lastFlushOk_ = false;
    report("store file '" + path_ + "' not saved: " + withoutTag(e.what()));
    return;
  }
  lastFlushOk_ = write(text, why);
  if (!lastFlushOk_) {
    report("store file '" + path_ + "' not saved, the old file is unchanged: " + why);
    return;
  }
  persisted_ = live_;
}

}  // namespace sb
