/*
 * Keeps one table of levels and registers each entry's data and factory from it.
 */
#include "levels/gameLevels.h"

#include "engine/levelRegistry.h"
#include "levels/level1/level1.h"

namespace sb {

const std::vector<GameLevel>& gameLevels() {
  // Built on the first call; later calls return this same vector.
  static const std::vector<GameLevel> levels = {
      {&level1Data(), [] { return std::make_shared<level1>(); }},
  };
  return levels;
}

void registerGameLevels(ClassRegistry& registry) {
  for (const auto& l : gameLevels()) registerLevel(registry, *l.data, l.make);
}

}  // namespace sb
