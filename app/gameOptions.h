#pragma once
// What every assembly of the game (headless, desktop, or any other backend) is told at start,
// kept apart from the backends' headers so that an assembly without cairo or SDL can use it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/registry.h"
#include "game/shell/settings.h"

namespace sb {

struct GameOptions {
  std::string assetsDir;
  std::string dataDir;  // the program's own data folder, for what the assets folder lacks (music)
  std::string rootSymbol;
  std::string storePath;
  std::uint64_t seed = 1;
  bool strict = false;
  bool plain = false;  // no flourishes, cross-fades or sound effects over the game
  std::function<void(const std::string&)> log;  // developer diagnostics (stderr by default)
  std::vector<std::string> extraArtFiles;        // more art beside the assets folder's (tests)
};

using ClassRegistration = std::function<void(ClassRegistry&, const ShellSettings&)>;

}  // namespace sb
