/*
 * Ties each kind of settings to the puzzle class that plays it. Every function hands its name and
 * settings to one template, which adds a factory to the registry; a clip is built only when that
 * factory runs.
 */
#include "puzzles/registerPuzzles.h"

#include "puzzles/cyclingLock.h"
#include "puzzles/memoryMatch.h"
#include "puzzles/needleDial.h"
#include "puzzles/spinningReels.h"
#include "puzzles/tileSwap.h"
#include "puzzles/toggleGrid.h"
#include "puzzles/traceDrawing.h"

namespace sb {

namespace {
// Each instance made under `name` reads the level's settings, which outlive the registry's.
template <class PuzzleClass, class Spec>
void registerAs(ClassRegistry& registry, const std::string& name, const Spec& rules) {
  // The factory keeps this address, not a copy, so a temporary passed as the settings would dangle
  // by the time a clip is made.
  const Spec* s = &rules;
  registry.add(name, [s] { return std::make_shared<PuzzleClass>(*s); });
}
}  // namespace

// Only the class is spelled out; the settings type is deduced from the argument.
void registerLock(ClassRegistry& r, const std::string& name, const LockSpec& rules) { registerAs<CyclingLock>(r, name, rules); }
void registerGrid(ClassRegistry& r, const std::string& name, const GridSpec& rules) { registerAs<puzzle3>(r, name, rules); }
void registerMatch(ClassRegistry& r, const std::string& name, const MatchSpec& rules) { registerAs<MemoryMatch>(r, name, rules); }
void registerDial(ClassRegistry& r, const std::string& name, const DialSpec& rules) { registerAs<NeedleDial>(r, name, rules); }
void registerReels(ClassRegistry& r, const std::string& name, const ReelSpec& rules) { registerAs<puzzlemov>(r, name, rules); }
void registerSwap(ClassRegistry& r, const std::string& name, const SwapSpec& rules) { registerAs<puzzlerswap>(r, name, rules); }
void registerTrace(ClassRegistry& r, const std::string& name, const TraceSpec& rules) { registerAs<puzzleddraw>(r, name, rules); }

}  // namespace sb
