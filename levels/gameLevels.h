#pragma once
// Every level of the game: its data and how to make its class.
#include <vector>

#include "engine/levelData.h"
#include "platform/display/registry.h"

namespace sb {

struct GameLevel {
  const LevelData* data;
  ClassRegistry::Factory make;
};

const std::vector<GameLevel>& gameLevels();
void registerGameLevels(ClassRegistry& registry);

}  // namespace sb
