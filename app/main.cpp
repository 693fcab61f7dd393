// snowbound: the game in a desktop window, or with --headless the scripted runner.
#include <fstream>
#include <iostream>

#include "app/headlessGame.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/classes.h"

int main(int argc, char** argv) {
  sb::ProgramOptions options;
  try {
    options = sb::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "snowbound: " << e.what() << "\n" << sb::usageText();
    return 2;
  }
  if (options.help) {
    std::cout << sb::usageText();
    return 0;
  }
  if (!options.headless) {
    std::cerr << "snowbound: this build has no desktop window yet; run it with --headless\n";
    return 1;
  }
  sb::GameOptions game;
  game.assetsDir = options.assetsDir;
  game.rootSymbol = options.rootSymbol;
  game.storePath = options.storePath;
  game.seed = options.seed;
  game.strict = options.strict;
  try {
    sb::HeadlessGame headless(game, sb::registerGameClasses);
    sb::Runner runner(headless);
    if (!options.scriptPath.empty()) {
      std::ifstream script(options.scriptPath);
      if (!script) {
        std::cerr << "snowbound: cannot read the script " << options.scriptPath << "\n";
        return 2;
      }
      return runner.run(script, std::cout);
    }
    return runner.run(std::cin, std::cout);
  } catch (const sb::ArtError& e) {
    std::cerr << "snowbound: art error: " << e.what() << "\n";
    return 2;
  }
}
