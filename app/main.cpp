// snowbound: the game in a desktop window, or with --headless the scripted runner.
#include <fstream>
#include <iostream>

#include "app/desktopGame.h"
#include "app/headlessGame.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/classes.h"
#include "app/dataFolder.h"
#include "game/levels/gameLevels.h"
#include "backends/desktop/freeMemory.h"

// Ends with 2 for a bad command line, an unreadable script or faulty art, level or settings data,
// with 1 for other runtime errors, and otherwise with what the game or the runner returns.
int main(int argc, char** argv) {
  sb::keepLargeBlocksApart();
  sb::ProgramOptions options;
  try {
    options = sb::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    // The parse threw before options was assigned, so the usage text gets a fresh set holding just
    // the program's own data folder.
    sb::ProgramOptions defaults;
    defaults.dataDir = defaults.assetsDir = sb::dataFolderOf(sb::runningProgram(argc > 0 ? argv[0] : nullptr));
    std::cerr << "snowbound: " << e.what() << "\n" << sb::usageText(defaults);
    return 2;
  }
  // Answered before any game is built, so neither art nor a display is needed. With --level-sheet
  // given as well, help wins.
  if (options.help) {
    std::cout << sb::usageText(options) << sb::runnerHelpText();
    return 0;
  }
  if (options.levelSheet) {
    std::cout << sb::gameLevelSheet().dump(2) << "\n";
    return 0;
  }
  sb::GameOptions game;
  game.assetsDir = options.assetsDir;
  game.dataDir = options.dataDir;
  game.rootSymbol = options.rootSymbol;
  // Passed on even when empty: the desktop then picks its default path, the headless game keeps
  // the store in memory.
  game.storePath = options.storePath;
  game.seed = options.seed;
  game.strict = options.strict;
  game.plain = options.plain;
  try {
    if (!options.headless) {
      sb::DesktopGame desktop(game, options.windowed, sb::registerGameClasses);
      return desktop.run();
    }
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
    // Handlers are tried from the top, so std::runtime_error stays last; higher up it would catch
    // those of the others that derive from it and change their status from 2 to 1.
    return runner.run(std::cin, std::cout);
  } catch (const sb::ArtError& e) {
    std::cerr << "snowbound: art error: " << e.what() << "\n";
    return 2;
  } catch (const sb::LevelDataError& e) {
    std::cerr << "snowbound: level error: " << e.what() << "\n";
    return 2;
  } catch (const sb::SettingsError& e) {
    std::cerr << "snowbound: settings error: " << e.what() << "\n";
    return 2;
  } catch (const std::runtime_error& e) {
    // No display for the window, or a strict lookup that failed while the game started.
    std::cerr << "snowbound: " << e.what() << "\n";
    return 1;
  }
}
