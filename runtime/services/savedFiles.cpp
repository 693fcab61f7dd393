#include "runtime/services/savedFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>

#include "runtime/services/quote.h"

namespace sb {

namespace {

// What follows PATH in the name of a save's temporary file: PATH.tmp-<pid>-<suffix>.
constexpr std::string_view tempMark = ".tmp-";
constexpr std::size_t tempSuffixSize = 6;
constexpr std::string_view tempSuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string folderOf(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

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

// Whether `name` is `base` followed by "<digits>-<suffix>", the pattern of replaceFile()'s files.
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

}  // namespace

std::string errnoText(int err) { return std::strerror(err); }

bool syncFolderOf(const std::string& path) { return syncFolder(folderOf(path)); }

bool replaceFile(const std::string& path, const std::string& text, std::string& why, std::string& warning) {
  // A name no other save uses: another program saving to the same file has its own.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = path + std::string(tempMark) + std::to_string(::getpid()) + "-" + tempSuffix();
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
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    why = "could not replace the file: " + errnoText(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  // The new contents are in place; syncing the folder makes the rename survive a power cut.
  if (!syncFolder(folderOf(path))) warning = "written, but syncing its folder failed (" + errnoText(errno) + ")";
  return true;
}

std::optional<std::string> setFileAside(const std::string& path, const std::string* bytes, bool keepOriginal,
                                        std::string& why) {
  struct stat original {};
  const bool haveOriginal = ::lstat(path.c_str(), &original) == 0;
  constexpr int maxTries = 100000;
  for (int n = 1; n <= maxTries; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    // A hard link gives the file a second name without copying and fails on an existing
    // name, so an earlier aside copy is never overwritten.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (!keepOriginal && ::unlink(path.c_str()) != 0) {
        why = "could not remove the original: " + errnoText(errno);
        ::unlink(aside.c_str());
        return std::nullopt;
      }
      syncFolder(folderOf(path));
      return aside;
    }
    if (errno == EEXIST) {
      // This very file may be there already, kept by an earlier open that no save followed.
      struct stat there {};
      if (haveOriginal && ::lstat(aside.c_str(), &there) == 0 && there.st_dev == original.st_dev &&
          there.st_ino == original.st_ino) {
        if (!keepOriginal && ::unlink(path.c_str()) != 0) {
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
    if (!keepOriginal && ::unlink(path.c_str()) != 0) {
      why = "could not remove the original: " + errnoText(errno);
      ::unlink(aside.c_str());
      return std::nullopt;
    }
    syncFolder(folderOf(path));
    return aside;
  }
  why = "no free name up to .damaged-" + std::to_string(maxTries);
  return std::nullopt;
}

void removeStaleTempFiles(const std::string& path, long staleSeconds) {
  // Older builds always wrote PATH.tmp; this build never does, so one there is a leftover.
  const std::string legacy = path + ".tmp";
  struct stat info {};
  if (::lstat(legacy.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(legacy.c_str());

  DIR* folder = ::opendir(folderOf(path).c_str());
  if (!folder) return;
  const std::string base = std::filesystem::path(path).filename().string() + std::string(tempMark);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    if (!isTempName(entry->d_name, base)) continue;
    if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtime < staleSeconds) continue;  // perhaps another program's save in progress
    ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace sb
