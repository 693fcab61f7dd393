#include "puzzles/puzzleHost.h"

#include "platform/display/clip.h"

namespace sb {

PuzzleShell* puzzleShell(Clip& puzzle) { return dynamic_cast<PuzzleShell*>(&puzzle.root()); }

PuzzleLevel* puzzleLevel(Clip& puzzle) {
  PuzzleShell* shell = puzzleShell(puzzle);
  Clip* level = shell ? shell->runningLevel() : nullptr;
  return level ? dynamic_cast<PuzzleLevel*>(level) : nullptr;
}

}  // namespace sb
