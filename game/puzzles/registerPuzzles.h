#pragma once
// Puzzle classes are registered by the levels that place them, each under the name of its art
// symbol and with its level's settings; the settings must outlive the registry's instances.
#include <string>

#include "runtime/display/registry.h"

namespace sb {
struct LockSettings;
struct GridSettings;
struct MatchSettings;
struct DialSettings;
struct ReelSettings;
struct SwapSettings;
struct TraceSettings;
void registerLock(ClassRegistry& registry, const std::string& name, const LockSettings& rules);
void registerGrid(ClassRegistry& registry, const std::string& name, const GridSettings& rules);
void registerMatch(ClassRegistry& registry, const std::string& name, const MatchSettings& rules);
void registerDial(ClassRegistry& registry, const std::string& name, const DialSettings& rules);
void registerReels(ClassRegistry& registry, const std::string& name, const ReelSettings& rules);
void registerSwap(ClassRegistry& registry, const std::string& name, const SwapSettings& rules);
void registerTrace(ClassRegistry& registry, const std::string& name, const TraceSettings& rules);
}  // namespace sb
