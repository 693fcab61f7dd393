#include "game/room/levelRegistry.h"

#include <set>

#include "game/puzzles/registerPuzzles.h"

namespace sb {

PropSettings levelProp(const LevelData& data, const PropEntry& prop) {
  PropSettings s = prop.settings;
  if (data.propsHoldItems) s.holdsItems();
  if (!s.isNeverTwin() && !s.twinScenesGiven() && !data.twinScenes.empty())
    s.twinIn(std::set<std::string>(data.twinScenes.begin(), data.twinScenes.end()));
  return s;
}

void registerLevel(ClassRegistry& registry, const LevelData& data, ClassRegistry::Factory makeLevel) {
  registry.add(data.room.className, std::move(makeLevel));
  for (const auto& p : data.props) registry.add(propSymbol(data, p), Prop::factory(levelProp(data, p)));
  for (const auto& l : data.locks) registerLock(registry, l.className, l.settings);
  for (const auto& g : data.grids) registerGrid(registry, g.className, g.settings);
  for (const auto& m : data.matches) registerMatch(registry, m.className, m.settings);
  for (const auto& d : data.dials) registerDial(registry, d.className, d.settings);
  for (const auto& r : data.reels) registerReels(registry, r.className, r.settings);
  for (const auto& s : data.swaps) registerSwap(registry, s.className, s.settings);
  for (const auto& t : data.traces) registerTrace(registry, t.className, t.settings);
}

}  // namespace sb
