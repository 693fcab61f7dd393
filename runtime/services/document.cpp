/*
 * Keeps one text in memory or in a file behind the same calls. The file version leaves the disk
 * work to shared helpers and sorts their outcomes: failed writes and removals go to the message
 * sink, a failed read comes back as a fault, and a failed set-aside explains itself through why.
 */
#include "runtime/services/document.h"

#include <unistd.h>

#include <cerrno>

#include "runtime/services/quote.h"
#include "runtime/services/regularFile.h"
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
  // The copy is stored before the reset, and the count after storing numbers it, so the first is
  // 1.
  asides_.push_back(*text_);
  text_.reset();
  return "set-aside text " + std::to_string(asides_.size()) + " in memory";
}

// ---- FileDocument ----

FileDocument::FileDocument(std::string path, MessageSink messages) : path_(std::move(path)), messages_(std::move(messages)) {
  removeStaleTempFiles(path_, staleTempSeconds);
}

std::string FileDocument::name() const { return "file " + quoteInput(path_); }

void FileDocument::report(const std::string& message) const {
  if (messages_) messages_(message);
}

Document::Reading FileDocument::read() {
  // Only a regular file is read: a named pipe would wait for a writer, a device may never end.
  FileBytes file = readRegularFile(path_, maxBytes);
  if (file.read()) return {std::move(file.bytes), {}};
  // Neither text nor fault: a caller can tell a missing file from an unreadable one.
  if (file.status == RegularFile::Status::Missing) return {};
  return {std::nullopt, file.why};
}

bool FileDocument::write(const std::string& text) {
  std::string why, warning;
  if (!replaceFile(path_, text, why, warning)) {
    report(name() + " not written, the old one is unchanged: " + why);
    return false;
  }
  // A warning comes with a replacement that did happen, so the result is still true.
  if (!warning.empty()) report(name() + ": " + warning);
  return true;
}

void FileDocument::remove() {
  if (::unlink(path_.c_str()) != 0) {
    // A file already gone is the wanted end state, so ENOENT stays silent.
    if (errno != ENOENT) report(name() + " could not be removed: " + errnoText(errno));
    return;
  }
  if (!syncFolderOf(path_)) report(name() + ": removed, but syncing its folder failed (" + errnoText(errno) + ")");
}

std::optional<std::string> FileDocument::setAside(std::string& why) {
  auto bytes = read();
  // An unreadable file has no bytes to pass on, so a null pointer goes instead.
  return setFileAside(path_, bytes.text ? &*bytes.text : nullptr, false, why);
}

}  // namespace sb
