#include "app/classes.h"

#include "levels/level1/registerLevel1.h"
#include "puzzles/registerPuzzles.h"
#include "shell/registerShell.h"

namespace sb {

void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registerShellClasses(registry, settings);
  registerPuzzleClasses(registry);
  registerLevel1(registry);
  // The levels register here as they arrive.
}

}  // namespace sb
