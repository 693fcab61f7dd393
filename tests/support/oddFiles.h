#pragma once
// What a path the program reads whole may hold instead of the regular file it wants, for the
// tests of each reader: each made at a path, with the words the refusal must say of it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace sb::testing {

struct OddFile {
  const char* what;
  std::function<void(const std::filesystem::path&)> make;
  std::string said;  // in the refusal
};
inline void PrintTo(const OddFile& f, std::ostream* os) { *os << f.what; }

// Each odd thing once, the last a sparse file one byte over `limit` (which takes no room on
// the disk). A named pipe without a writer would make a careless reader wait for ever, and
// /dev/zero would never end.
inline std::vector<OddFile> oddFiles(std::size_t limit) {
  namespace fs = std::filesystem;
  return {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a directory, not a regular file"},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a named pipe, not a regular file"},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a character device, not a regular file"},
      {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "Too many levels of symbolic links"},
      {"a file over the limit", [limit](const fs::path& p) {
         std::ofstream(p) << "x";
         fs::resize_file(p, limit + 1);
       }, "bytes, more than"},
  };
}

}  // namespace sb::testing
