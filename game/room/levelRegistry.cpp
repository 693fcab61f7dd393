/*
 * Registers a level's own class, then its props with the level's defaults merged into a copy of
 * their settings, then its puzzles.
 */
#include "game/room/levelRegistry.h"

#include <set>


namespace sb {

PropSettings levelProp(const LevelData& data, const PropEntry& prop) {
  PropSettings s = prop.settings;
  if (data.propsHoldItems) s.holdsItems();
  // A prop's own twin scenes, or its refusal of twins, win over the level's list.
  if (!s.isNeverTwin() && !s.twinScenesGiven() && !data.twinScenes.empty())
    s.twinIn(std::set<std::string>(data.twinScenes.begin(), data.twinScenes.end()));
  return s;
}

void registerLevel(ClassRegistry& registry, const LevelData& data, ClassRegistry::Factory makeLevel) {
  registry.add(data.room.className, std::move(makeLevel));
  for (const auto& p : data.props) registry.add(propSymbol(data, p), Prop::factory(levelProp(data, p)));
  for (const auto& puzzle : data.puzzles) registerPuzzle(registry, puzzle);
}

}  // namespace sb
