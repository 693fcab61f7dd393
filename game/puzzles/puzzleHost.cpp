/*
 * Carries a puzzle's requests to the level hosting its clip, and walks dotted paths of child
 * clips. Requests that need the level look it up through puzzleLevel as they are made; when there
 * is none, effects are skipped and no state is kept. State is filed under the clip's symbol name,
 * so clips sharing a symbol use the same key.
 */
#include "game/puzzles/puzzleHost.h"

#include "game/host/levelHost.h"
#include "game/puzzles/puzzle.h"
#include "runtime/display/clip.h"

namespace sb {

// The cast also gives null for a hosting level that is not a PuzzleLevel.
PuzzleLevel* puzzleLevel(Clip& puzzle) { return dynamic_cast<PuzzleLevel*>(hostingLevel(puzzle)); }

bool PuzzleClip::armed(const std::string& flag) {
  if (flag.empty()) return true;
  PuzzleLevel* level = puzzleLevel(*this);
  return level && level->levelFlag(flag);
}

void PuzzleClip::notYet(Clip& part) {
  if (PuzzleLevel* level = puzzleLevel(*this)) level->notYet(part);
}

void PuzzleClip::cellTurned(Clip& part) {
  if (PuzzleLevel* level = puzzleLevel(*this)) level->cellTurned(part);
}

void PuzzleClip::solvedNow() {
  if (PuzzleLevel* level = puzzleLevel(*this)) level->puzzleSolved(*this);
}

const PuzzleState* keptPuzzleState(Clip& puzzle) {
  PuzzleLevel* level = puzzleLevel(puzzle);
  return level ? level->puzzleState(puzzle.symbolName()) : nullptr;
}

void keepPuzzleState(Clip& puzzle, PuzzleState state) {
  if (PuzzleLevel* level = puzzleLevel(puzzle)) level->setPuzzleState(puzzle.symbolName(), std::move(state));
}

namespace {
// The path's next instance name from `from`; `from` moves past it, to npos after the last.
std::string nextPart(const std::string& path, size_t& from) {
  size_t dot = path.find('.', from);
  std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
  // For "panel3_mc.clrbox" the first call finds the dot at 9 and leaves `from` at 10; the second
  // returns "clrbox" and leaves npos.
  from = dot == std::string::npos ? std::string::npos : dot + 1;
  return part;
}
}  // namespace

Clip& childAt(Clip& from, const std::string& path) {
  Clip* c = &from;
  for (size_t at = 0; at != std::string::npos;) c = &c->child(nextPart(path, at));
  return *c;
}

Clip* findAt(Clip& from, const std::string& path) {
  Clip* c = &from;
  // A missing step makes `c` null, which ends the walk before another lookup.
  for (size_t at = 0; c && at != std::string::npos;) c = c->findChild(nextPart(path, at));
  return c;
}

void askAdvert(LevelHost* host, bool video) {
  if (!host) return;
  if (video) host->videoAdFun();
  else host->interAdFun();
}

}  // namespace sb
