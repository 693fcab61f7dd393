#include "puzzles/registerPuzzles.h"

#include "puzzles/cyclingLock.h"
#include "puzzles/memoryMatch.h"
#include "puzzles/needleDial.h"
#include "puzzles/spinningReels.h"
#include "puzzles/tileSwap.h"
#include "puzzles/toggleGrid.h"
#include "puzzles/traceDrawing.h"

namespace sb {

void registerLock(ClassRegistry& registry, const std::string& name, const LockSpec& rules) {
  const LockSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<CyclingLock>(*s); });
}

void registerGrid(ClassRegistry& registry, const std::string& name, const GridSpec& rules) {
  const GridSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<puzzle3>(*s); });
}

void registerMatch(ClassRegistry& registry, const std::string& name, const MatchSpec& rules) {
  const MatchSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<MemoryMatch>(*s); });
}

void registerDial(ClassRegistry& registry, const std::string& name, const DialSpec& rules) {
  const DialSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<NeedleDial>(*s); });
}

void registerReels(ClassRegistry& registry, const std::string& name, const ReelSpec& rules) {
  const ReelSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<puzzlemov>(*s); });
}

void registerSwap(ClassRegistry& registry, const std::string& name, const SwapSpec& rules) {
  const SwapSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<puzzlerswap>(*s); });
}

void registerTrace(ClassRegistry& registry, const std::string& name, const TraceSpec& rules) {
  const TraceSpec* s = &rules;
  registry.add(name, [s] { return std::make_shared<puzzleddraw>(*s); });
}

}  // namespace sb
