// checkMusic FILE: whether FILE is a music track the game plays (runtime/services/musicFile.h),
// for the build of the web page, which chooses its track before any decoder sees it. Exit
// status 0 when it is; otherwise 1, with one line on standard output saying what is wrong.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include "runtime/services/musicFile.h"
#include "runtime/services/regularFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: checkMusic FILE\n";
    return 2;
  }
  const std::string path = argv[1];
  sb::RegularFile file = sb::openRegularFile(path, SIZE_MAX);
  if (!file.open()) {
    std::cout << path << ": " << file.why << "\n";
    return 1;
  }
  std::string head(std::min(file.size, sb::musicLimits::headBytes), '\0');
  ssize_t got = ::pread(file.fd, head.data(), head.size(), 0);
  if (got < 0) {
    std::cout << path << ": could not be read (" << std::strerror(errno) << ")\n";
    return 1;
  }
  head.resize(static_cast<std::size_t>(got));
  sb::MusicCheck check = sb::checkMusicFile(head, file.size);
  if (!check.ok) {
    std::cout << path << ": " << check.why << "\n";
    return 1;
  }
  return 0;
}
