#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace sb {

struct ProgramOptions {
  bool headless = false;
  bool windowed = false;
  bool strict = false;
  bool help = false;
  bool levelSheet = false;
  std::uint64_t seed = 1;
  std::string storePath;
  std::string assetsDir;
  std::string scriptPath;
  std::string rootSymbol = "Mainclass";
};

// Throws std::invalid_argument naming the bad option.
ProgramOptions parseOptions(int argc, char** argv);
std::string usageText();

}  // namespace sb
