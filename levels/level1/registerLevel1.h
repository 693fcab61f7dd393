#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/prop.h"
#include "platform/display/registry.h"

namespace sb {
// Level 1's class and its props, each under the name of the art symbol it is drawn with.
void registerLevel1(ClassRegistry& registry);
// The props by art symbol.
std::vector<std::pair<std::string, PropSpec>> level1Props();
}  // namespace sb
