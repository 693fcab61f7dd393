#pragma once
// A level's classes registered under their art symbols: the level class itself, each prop
// under the level's prefix, and each of its puzzles with the level's settings.
#include <memory>
#include <string>

#include "game/room/levelData.h"
#include "runtime/display/registry.h"

namespace sb {

// The prop's art symbol: the level's prefix and the prop's own name ("l1_" + "fpot_mc").
inline std::string propSymbol(const LevelData& data, const PropEntry& prop) { return data.symbolPrefix + prop.symbol; }

// The prop's behaviour with the level's defaults applied (items held on every frame, twins).
PropSettings levelProp(const LevelData& data, const PropEntry& prop);

void registerLevel(ClassRegistry& registry, const LevelData& data, ClassRegistry::Factory makeLevel);

}  // namespace sb
