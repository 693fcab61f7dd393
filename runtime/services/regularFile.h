#pragma once
// Reading and writing whole files only where the path holds a regular file of a known size.
//
// Whatever else a path may hold is refused before anything is read or written: a folder, a
// named pipe (opening one waits for a writer for ever), a device (/dev/zero never ends, and
// /dev/stdout would mix a file's bytes into a program's answers), a socket, a link that leads
// nowhere or round in a circle, or a file larger than the reader's limit. Each refusal is one
// short line naming the path and the reason.
#include <cstddef>
#include <string>

namespace sb {

struct RegularFile {
  enum class Status {
    Open,        // a regular file within the limit: `fd` is open for reading, `size` its bytes
    Missing,     // nothing at the path
    NotRegular,  // a folder, pipe, device or socket
    TooLarge,    // a regular file of more than the limit
    Unreadable,  // anything else: no permission, a link in a circle, a failing disk
  };
  Status status = Status::Missing;
  int fd = -1;
  std::size_t size = 0;  // its bytes when Open; when TooLarge, what it held when looked at (0: it grew while read)
  std::string why;  // what is wrong, without the path: "is a named pipe, not a regular file"

  RegularFile() = default;
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();
  bool open() const { return status == Status::Open; }
};

// Opens `path` for reading when it is a regular file (or a link to one) of at most `limit`
// bytes. Never blocks on a pipe and never opens a device.
RegularFile openRegularFile(const std::string& path, std::size_t limit);

struct FileBytes {
  RegularFile::Status status = RegularFile::Status::Missing;
  std::string bytes;  // the whole file when status is Open
  std::size_t size = 0;  // when TooLarge, as RegularFile::size
  std::string why;    // as RegularFile::why; empty when the file was read
  bool read() const { return status == RegularFile::Status::Open; }
  // "PATH: why", one line, for a reader that names the file as it was given.
  std::string message(const std::string& path) const;
};

// The whole of a regular file of at most `limit` bytes; a file that grows past the limit while
// it is read is refused as too large.
FileBytes readRegularFile(const std::string& path, std::size_t limit);

// "a directory", "a named pipe", ... of a stat mode, for messages.
std::string fileKindOf(unsigned mode);

// Opens `path` for writing from its start, creating it (mode 0644) when nothing is there: only
// a new or regular file is written, and a regular file is emptied first. -1 with `why` set
// otherwise.
int openRegularFileForWriting(const std::string& path, std::string& why);

}  // namespace sb
