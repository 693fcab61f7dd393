#pragma once
#include "platform/display/registry.h"
#include "shell/settings.h"

namespace sb {
// Registers the shell's classes; the settings must outlive every instance.
void registerShellClasses(ClassRegistry& registry, const ShellSettings& settings);
}
