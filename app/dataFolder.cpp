/*
 * Finds the running executable's path and derives the data folder from it.
 */
#include "app/dataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace sb {

namespace fs = std::filesystem;

namespace {

// A path that cannot be resolved gives an empty string instead of an exception.
std::string canonicalOrEmpty(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::canonical(p, ec);
  return ec ? std::string() : c.string();
}

}  // namespace

std::string runningProgram(const char* argv0) {
  std::error_code ec;
#if defined(__linux__)
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.string();
#endif
  if (!argv0 || !*argv0) return {};
  std::string name = argv0;
  if (name.find('/') != std::string::npos) return canonicalOrEmpty(name);
  // A bare name was found on the PATH.
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty PATH entry stands for the working folder, as in "/usr/bin::/bin".
    fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
    if (fs::is_regular_file(candidate, ec)) return canonicalOrEmpty(candidate);
  }
  return {};
}

std::string dataFolderOf(const std::string& program) {
  if (program.empty()) return dataFolderFromProgram;
  // "/opt/bin/snowbound" gives "/opt/share/snowbound": the ".." is folded in the text alone,
  // without asking the disk.
  return (fs::path(program).parent_path() / dataFolderFromProgram).lexically_normal().string();
}

}  // namespace sb
