#include "app/classes.h"

#include "shell/registerShell.h"

namespace sb {

void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registerShellClasses(registry, settings);
  // The levels register here as they arrive.
}

}  // namespace sb
