/*
 * Fills one registry with the shell's classes first, then the game levels' classes.
 */
#include "app/classes.h"

#include "levels/gameLevels.h"
#include "shell/registerShell.h"

namespace sb {

void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registerShellClasses(registry, settings);
  registerGameLevels(registry);
}

}  // namespace sb
