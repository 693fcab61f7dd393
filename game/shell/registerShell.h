#pragma once
#include "runtime/display/registry.h"
#include "game/shell/settings.h"

namespace sb {
// Registers the shell's classes; the settings must outlive every instance.
void registerShellClasses(ClassRegistry& registry, const ShellSettings& settings);
}
