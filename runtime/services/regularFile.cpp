/*
 * Opens a path for reading or writing only where it holds a regular file (or, for writing, nothing
 * yet), and turns a refusal into a status and a short reason. Opening looks at the path twice, by
 * name before the open and by descriptor after it, since the name can lead to something else in
 * between. readRegularFile() builds on openRegularFile() and passes on its status and reason when
 * the file did not open. A RegularFile owns its descriptor and closes it;
 * openRegularFileForWriting() returns a bare one that its caller must close.
 */
#include "runtime/services/regularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "runtime/services/quote.h"

namespace sb {

namespace {

std::string tooLarge(const std::string& size, std::size_t limit) {
  return "is " + size + " bytes, more than the " + std::to_string(limit) + " it may hold";
}

std::string notRegular(unsigned mode) { return "is " + fileKindOf(mode) + ", not a regular file"; }

RegularFile refused(RegularFile::Status status, std::string why, std::size_t size = 0) {
  RegularFile f;
  f.status = status;
  f.why = std::move(why);
  f.size = size;
  return f;
}

// Only ENOENT counts as Missing, which the store takes as a normal first start. Other errors, such
// as EACCES or ELOOP, give Unreadable.
RegularFile failed(int err) {
  return refused(err == ENOENT ? RegularFile::Status::Missing : RegularFile::Status::Unreadable,
                 "could not be read (" + std::string(std::strerror(err)) + ")");
}

}  // namespace

std::string fileKindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The source's fd becomes -1, so that only one of the two objects closes the descriptor.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : status(other.status), fd(std::exchange(other.fd, -1)), size(other.size), why(std::move(other.why)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  // Without this test, assigning an object to itself would close the very descriptor it is to
  // keep.
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    status = other.status;
    fd = std::exchange(other.fd, -1);
    size = other.size;
    why = std::move(other.why);
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (fd >= 0) ::close(fd);
}

RegularFile openRegularFile(const std::string& path, std::size_t limit) {
  // Looked at before it is opened: opening a pipe waits for a writer, and opening a device
  // may act on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return failed(errno);
  if (!S_ISREG(info.st_mode)) return refused(RegularFile::Status::NotRegular, notRegular(info.st_mode));
  // A file of exactly `limit` bytes passes: with a limit of 100, 100 bytes are accepted and 101
  // refused.
  if (static_cast<unsigned long long>(info.st_size) > limit)
    return refused(RegularFile::Status::TooLarge, tooLarge(std::to_string(info.st_size), limit),
                   static_cast<std::size_t>(info.st_size));
  RegularFile f;
  // O_NONBLOCK keeps this from waiting should a pipe have taken the file's place since stat();
  // O_NOCTTY keeps a terminal from becoming the controlling one.
  f.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (f.fd < 0) return failed(errno);
  // The path may have been replaced since it was looked at.
  if (::fstat(f.fd, &info) != 0) return failed(errno);
  // The early returns after the open need no close(): the destructor of `f` does it.
  if (!S_ISREG(info.st_mode)) return refused(RegularFile::Status::NotRegular, notRegular(info.st_mode));
  if (static_cast<unsigned long long>(info.st_size) > limit)
    return refused(RegularFile::Status::TooLarge, tooLarge(std::to_string(info.st_size), limit),
                   static_cast<std::size_t>(info.st_size));
  f.status = RegularFile::Status::Open;
  f.size = static_cast<std::size_t>(info.st_size);
  return f;
}

FileBytes readRegularFile(const std::string& path, std::size_t limit) {
  FileBytes out;
  RegularFile f = openRegularFile(path, limit);
  out.status = f.status;
  if (!f.open()) {
    out.why = f.why;
    out.size = f.size;
    return out;
  }
  out.bytes.reserve(f.size);
  char buffer[16384];
  // One byte past the limit tells a file that grew while it was read.
  while (out.bytes.size() <= limit) {
    // A read may overshoot the limit, but by no more than one buffer, so memory stays bounded
    // however fast the file grows.
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.status = RegularFile::Status::Unreadable;
      out.why = "could not be read (" + std::string(std::strerror(errno)) + ")";
      out.bytes.clear();
      return out;
    }
    if (n == 0) break;
    out.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (out.bytes.size() > limit) {
    out.status = RegularFile::Status::TooLarge;
    out.why = tooLarge("more than " + std::to_string(limit), limit);
    // `size` stays 0 here, which tells the caller that the full size is not known.
    out.bytes = std::string();
  }
  return out;
}

std::string FileBytes::message(const std::string& path) const {
  // A plain path as it is; one with line breaks or the like, or a very long one, as a quote.
  const std::string quoted = quoteInput(path);
  return (quoted == "'" + path + "'" ? path : quoted) + ": " + why;
}

int openRegularFileForWriting(const std::string& path, std::string& why) {
  struct stat info {};
  // A failing stat() is no refusal: nothing at the path is the normal case for a new file, and
  // open() reports the other errors.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    why = notRegular(info.st_mode);
    return -1;
  }
  // There is no O_TRUNC: the file is emptied by ftruncate() below, once fstat() has confirmed what
  // was opened.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "could not be written (" + std::string(std::strerror(errno)) + ")";
    return -1;
  }
  // Something else may have been put at the path in the meantime.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = notRegular(info.st_mode);
    ::close(fd);
    return -1;
  }
  if (::ftruncate(fd, 0) != 0) {
    why = "could not be written (" + std::string(std::strerror(errno)) + ")";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace sb
