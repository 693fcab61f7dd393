#pragma once
// Every code class of the game, registered under the name of its art symbol.
#include "runtime/display/registry.h"
#include "game/shell/settings.h"

namespace sb {
void registerGameClasses(ClassRegistry& registry, const ShellSettings& settings);
}
