#include "app/classes.h"

#include "puzzles/registerPuzzles.h"
#include "shell/registerShell.h"

namespace sb {

void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registerShellClasses(registry, settings);
  registerPuzzleClasses(registry);
  // The levels register here as they arrive.
}

}  // namespace sb
