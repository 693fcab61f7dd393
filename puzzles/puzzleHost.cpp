/*
 * Reaches the running level through the shell, giving null if either is missing or the clip is no
 * PuzzleLevel.
 */
#include "puzzles/puzzleHost.h"

#include "host/levelHost.h"
#include "platform/display/clip.h"

namespace sb {

PuzzleLevel* puzzleLevel(Clip& puzzle) {
  LevelHost* host = levelHost(puzzle);
  Clip* level = host ? host->runningLevel() : nullptr;
  return level ? dynamic_cast<PuzzleLevel*>(level) : nullptr;
}

}  // namespace sb
