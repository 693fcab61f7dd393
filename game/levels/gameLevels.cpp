/*
 * Keeps one table that pairs each level's data with a factory for its class, and runs
 * registration, the name sheet and the art check as loops over it, so a level added as a row there
 * reaches all three.
 */
#include "game/levels/gameLevels.h"

#include "game/room/levelCheck.h"
#include "game/room/levelRegistry.h"
#include "game/room/levelSheet.h"
#include "game/room/roomLevel.h"
#include "game/levels/level1/level1.h"
#include "game/levels/level2/level2.h"
#include "game/levels/level3/level3.h"
#include "game/levels/level4/level4.h"

namespace sb {

const std::vector<GameLevel>& gameLevels() {
  // Built on the first call and kept for the whole run; row order is also the order of checking
  // and of the sheet.
  static const std::vector<GameLevel> levels = {
      {&level1Data(), [] { return std::make_shared<level1>(); }},
      {&level2Data(), [] { return std::make_shared<level2>(); }},
      {&level3Data(), [] { return std::make_shared<level3>(); }},
      {&level4Data(), [] { return std::make_shared<level4>(); }},
  };
  return levels;
}

void registerGameLevels(ClassRegistry& registry) {
  for (const auto& l : gameLevels()) registerLevel(registry, *l.data, l.make);
}

nlohmann::ordered_json gameLevelSheet() {
  // Starts as an object so that an empty table would give {} rather than null; ordered_json keeps
  // the keys in row order.
  nlohmann::ordered_json sheet = nlohmann::ordered_json::object();
  for (const auto& l : gameLevels()) sheet[l.data->room.className] = levelSheet(*l.data);
  return sheet;
}

void checkGameLevels(const ArtLibrary& art) {
  for (const auto& l : gameLevels()) {
    if (!art.find(l.data->room.className)) continue;  // not in this art: it cannot be hosted
    // A throwaway instance, made only for the check; the cast gives null when the factory builds
    // some other class.
    auto level = std::dynamic_pointer_cast<RoomLevel>(l.make());
    if (!level) throw LevelDataError("level '" + l.data->room.className + "': its class is no room level");
    std::vector<std::string> faults = checkLevel(*l.data, *level, art);
    // Only the first fault is thrown, and the levels after it go unchecked.
    if (!faults.empty()) throw LevelDataError(faults.front());
  }
}

}  // namespace sb
