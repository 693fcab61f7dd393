/*
 * Ties each puzzle class to its settings type and registers a factory for it under the name the
 * level gives. The public functions differ only in that pairing; registerAs does the work for them
 * all, and no puzzle is made until the registry calls the factory.
 */
#include "game/puzzles/registerPuzzles.h"

#include "game/puzzles/cyclingLock.h"
#include "game/puzzles/memoryMatch.h"
#include "game/puzzles/needleDial.h"
#include "game/puzzles/spinningReels.h"
#include "game/puzzles/tileSwap.h"
#include "game/puzzles/toggleGrid.h"
#include "game/puzzles/traceDrawing.h"

namespace sb {

namespace {
// Each instance made under `name` reads the level's settings, which outlive the registry's.
template <class PuzzleClass, class Settings>
void registerAs(ClassRegistry& registry, const std::string& name, const Settings& rules) {
  // The factory holds only this address, and the puzzle made from it keeps a reference to the same
  // object, so passing a temporary would leave both dangling.
  const Settings* s = &rules;
  registry.add(name, [s] { return std::make_shared<PuzzleClass>(*s); });
}
}  // namespace

// Only the class is spelled out, the settings type being deduced; a class whose constructor does
// not accept those settings fails to compile.
void registerLock(ClassRegistry& r, const std::string& name, const LockSettings& rules) { registerAs<CyclingLock>(r, name, rules); }
void registerGrid(ClassRegistry& r, const std::string& name, const GridSettings& rules) { registerAs<puzzle3>(r, name, rules); }
void registerMatch(ClassRegistry& r, const std::string& name, const MatchSettings& rules) { registerAs<MemoryMatch>(r, name, rules); }
void registerDial(ClassRegistry& r, const std::string& name, const DialSettings& rules) { registerAs<NeedleDial>(r, name, rules); }
void registerReels(ClassRegistry& r, const std::string& name, const ReelSettings& rules) { registerAs<puzzlemov>(r, name, rules); }
void registerSwap(ClassRegistry& r, const std::string& name, const SwapSettings& rules) { registerAs<puzzlerswap>(r, name, rules); }
void registerTrace(ClassRegistry& r, const std::string& name, const TraceSettings& rules) { registerAs<puzzleddraw>(r, name, rules); }

}  // namespace sb
