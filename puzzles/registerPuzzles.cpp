#include "puzzles/registerPuzzles.h"

#include "puzzles/cyclingLock.h"
#include "puzzles/toggleGrid.h"

namespace sb {

void registerPuzzleClasses(ClassRegistry& registry) {
  for (const auto& [name, rules] : lockMembers()) {
    const LockSpec* s = &rules;
    registry.add(name, [s] { return std::make_shared<CyclingLock>(*s); });
  }
  registry.add<puzzle3>("puzzle3");
}

}  // namespace sb
