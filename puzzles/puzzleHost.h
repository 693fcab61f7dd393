#pragma once
// What a puzzle reaches outside itself: the shell (for adverts, and for the running level it
// holds) and the running level (its flags, its children, its scenes and its operations).
#include <string>

namespace sb {

class Clip;

class PuzzleLevel {
 public:
  virtual ~PuzzleLevel() = default;
  virtual Clip& levelClip() = 0;
  virtual bool levelFlag(const std::string& name) const = 0;
  virtual void setLevelFlag(const std::string& name, bool value) = 0;
  virtual void showScene(const std::string& label) = 0;
  // A named operation of the level, such as a release ("freefun2").
  virtual void runOperation(const std::string& name) = 0;
};

class PuzzleShell {
 public:
  virtual ~PuzzleShell() = default;
  virtual void interAdFun() = 0;
  virtual void videoAdFun() = 0;
  virtual Clip* runningLevel() = 0;  // the shell's bgClip
};

// The shell at the stage root and the level it runs, or null when either is missing.
PuzzleShell* puzzleShell(Clip& puzzle);
PuzzleLevel* puzzleLevel(Clip& puzzle);

}  // namespace sb
