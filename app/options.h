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
  bool plain = false;
  bool help = false;
  bool levelSheet = false;
  std::uint64_t seed = 1;
  std::string storePath;
  std::string dataDir;    // the program's own data folder (see dataFolder.h)
  std::string assetsDir;  // the data folder in use: --assets, else dataDir
  std::string scriptPath;
  std::string rootSymbol = "Mainclass";
};

// Throws std::invalid_argument naming the bad option. argv[0] helps find the program's own
// data folder.
ProgramOptions parseOptions(int argc, char** argv);
// The options, and the data folder in use.
std::string usageText(const ProgramOptions& options);

}  // namespace sb
