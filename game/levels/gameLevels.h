#pragma once
// Every level of the game: its data and how to make its class.
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/art/artLibrary.h"

#include "game/room/levelData.h"
#include "runtime/display/registry.h"

namespace sb {

struct GameLevel {
  const LevelData* data;
  ClassRegistry::Factory make;
};

const std::vector<GameLevel>& gameLevels();
void registerGameLevels(ClassRegistry& registry);

// A level whose data does not match its art: one line naming the level, where, the name and
// the fault.
class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every level whose symbol the art holds, checked against it; throws LevelDataError on the
// first fault.
void checkGameLevels(const ArtLibrary& art);

// Every level's names, keyed by class name (`snowbound --level-sheet`).
nlohmann::ordered_json gameLevelSheet();

}  // namespace sb
