#pragma once
// What a puzzle reaches outside itself: the host (game/host/levelHost.h: adverts) and the
// level it was made in (its flags, its children, its scenes, its operations and the state it
// keeps for the puzzle), both handed to it as it is made.
#include <cstdint>
#include <string>

#include "game/puzzles/puzzleState.h"

namespace sb {

class Clip;
class LevelHost;

class PuzzleLevel {
 public:
  virtual ~PuzzleLevel() = default;
  virtual Clip& levelClip() = 0;
  virtual bool levelFlag(const std::string& name) const = 0;
  virtual void setLevelFlag(const std::string& name, bool value) = 0;
  // A whole-number field of the level (a board's final faces); a level without such fields
  // ignores it.
  virtual void setLevelNumber(const std::string& /*name*/, std::int32_t /*value*/) {}
  virtual void showScene(const std::string& label) = 0;
  // A named operation of the level, such as a release ("freefun2").
  virtual void runOperation(const std::string& name) = 0;
  // What the level keeps of a puzzle, by the puzzle's class name: null when it keeps nothing.
  virtual PuzzleState* puzzleState(const std::string& /*className*/) { return nullptr; }
  virtual void setPuzzleState(const std::string& /*className*/, PuzzleState /*state*/) {}
  virtual LevelHost* levelHost() { return nullptr; }
  // 'Not yet': a clip on view answers a touch the level cannot take yet (a puzzle not armed, a
  // wrong stop). It changes nothing of the level's state; a level may show nothing.
  virtual void notYet(Clip& /*shown*/) {}
  // How a touch on a puzzle feels (the level draws and sounds it, game/room/feedback.h), only
  // looks and sounds: a cell, card, tile, reel or lamp changed under the player's touch; the
  // puzzle is solved and is about to open what it opens.
  virtual void cellTurned(Clip& /*cell*/) {}
  virtual void puzzleSolved(Clip& /*puzzle*/) {}
};

// The level a puzzle was made in, or null when it was made outside one.
PuzzleLevel* puzzleLevel(Clip& puzzle);

// What the level keeps of a puzzle, under the puzzle's class (its symbol's) name.
const PuzzleState* keptPuzzleState(Clip& puzzle);
void keepPuzzleState(Clip& puzzle, PuzzleState state);

// The clip at a dotted path of instance names below `from` ("panel3_mc.clrbox"): every step is
// a strict child lookup, so a missing one is reported as any missing child is.
Clip& childAt(Clip& from, const std::string& path);
// The same, or null where a step is missing.
Clip* findAt(Clip& from, const std::string& path);

// The interstitial a puzzle asks for as it is solved: the video unit or the first service's.
// Nothing without a host.
void askAdvert(LevelHost* host, bool video);

}  // namespace sb
