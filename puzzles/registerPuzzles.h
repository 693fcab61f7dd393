#pragma once
#include "platform/display/registry.h"

namespace sb {
// Registers every puzzle class under the name of its art symbol.
void registerPuzzleClasses(ClassRegistry& registry);
}
