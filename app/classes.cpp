/*
 * Fills one registry with the shell's classes, which take the settings, then the levels.
 */
#include "app/classes.h"

#include "game/levels/gameLevels.h"
#include "game/shell/registerShell.h"

namespace sb {

void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registerShellClasses(registry, settings);
  registerGameLevels(registry);
}

}  // namespace sb
