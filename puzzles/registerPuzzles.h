#pragma once
// Puzzle classes are registered by the levels that place them, each under the name of its art
// symbol and with its level's settings; the settings must outlive the registry's instances.
#include <string>

#include "platform/display/registry.h"

namespace sb {
struct LockSpec;
struct GridSpec;
struct MatchSpec;
struct DialSpec;
struct ReelSpec;
struct SwapSpec;
struct TraceSpec;
void registerLock(ClassRegistry& registry, const std::string& name, const LockSpec& rules);
void registerGrid(ClassRegistry& registry, const std::string& name, const GridSpec& rules);
void registerMatch(ClassRegistry& registry, const std::string& name, const MatchSpec& rules);
void registerDial(ClassRegistry& registry, const std::string& name, const DialSpec& rules);
void registerReels(ClassRegistry& registry, const std::string& name, const ReelSpec& rules);
void registerSwap(ClassRegistry& registry, const std::string& name, const SwapSpec& rules);
void registerTrace(ClassRegistry& registry, const std::string& name, const TraceSpec& rules);
}  // namespace sb
