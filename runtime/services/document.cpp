#include "runtime/services/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/services/quote.h"
#include "runtime/services/savedFiles.h"

namespace sb {

// ---- MemoryDocument ----

bool MemoryDocument::write(const std::string& text) {
  text_ = text;
  ++writes_;
  return true;
}

std::optional<std::string> MemoryDocument::setAside(std::string& why) {
  if (!text_) {
    why = "it holds nothing";
    return std::nullopt;
  }
  asides_.push_back(*text_);
  text_.reset();
  return "set-aside text " + std::to_string(asides_.size()) + " in memory";
}

// ---- FileDocument ----

namespace {
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}
}  // namespace

FileDocument::FileDocument(std::string path, MessageSink messages) : path_(std::move(path)), messages_(std::move(messages)) {
  removeStaleTempFiles(path_, staleTempSeconds);
}

std::string FileDocument::name() const { return "file " + quoteInput(path_); }

void FileDocument::report(const std::string& message) const {
  if (messages_) messages_(message);
}

Document::Reading FileDocument::read() {
  // Only a regular file is opened: a named pipe would wait for a writer, a device may never end.
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    return {std::nullopt, "could not be read (" + errnoText(errno) + ")"};
  }
  if (!S_ISREG(info.st_mode)) return {std::nullopt, "is " + kindOf(info.st_mode) + ", not a file"};
  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};  // removed since it was looked at
    return {std::nullopt, "could not be read (" + errnoText(errno) + ")"};
  }
  std::string bytes;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  bool ok = regular && readAtMost(fd, maxBytes, bytes);
  int err = errno;
  ::close(fd);
  if (!regular) return {std::nullopt, "is " + kindOf(info.st_mode) + ", not a file"};
  if (!ok) return {std::nullopt, "could not be read (" + errnoText(err) + ")"};
  if (bytes.size() > maxBytes) return {std::nullopt, "is larger than " + std::to_string(maxBytes) + " bytes"};
  return {std::move(bytes), {}};
}

bool FileDocument::write(const std::string& text) {
  std::string why, warning;
  if (!replaceFile(path_, text, why, warning)) {
    report(name() + " not written, the old one is unchanged: " + why);
    return false;
  }
  if (!warning.empty()) report(name() + ": " + warning);
  return true;
}

void FileDocument::remove() {
  if (::unlink(path_.c_str()) != 0) {
    if (errno != ENOENT) report(name() + " could not be removed: " + errnoText(errno));
    return;
  }
  if (!syncFolderOf(path_)) report(name() + ": removed, but syncing its folder failed (" + errnoText(errno) + ")");
}

std::optional<std::string> FileDocument::setAside(std::string& why) {
  auto bytes = read();
  return setFileAside(path_, bytes.text ? &*bytes.text : nullptr, false, why);
}

}  // namespace sb
