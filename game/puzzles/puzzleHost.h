#pragma once
// What a puzzle reaches outside itself: the host (host/levelHost.h: adverts, and the running
// level it holds) and the running level (its flags, its children, its scenes and its
// operations).
#include <cstdint>
#include <string>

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
};

// The level the host at the stage root runs, or null when either is missing.
PuzzleLevel* puzzleLevel(Clip& puzzle);

// The clip at a dotted path of instance names below `from` ("panel3_mc.clrbox"): every step is
// a strict child lookup, so a missing one is reported as any missing child is.
Clip& childAt(Clip& from, const std::string& path);
// The same, or null where a step is missing.
Clip* findAt(Clip& from, const std::string& path);

// The interstitial a puzzle asks for as it is solved: the video unit or the first service's.
// Nothing without a host.
void askAdvert(LevelHost* host, bool video);

}  // namespace sb
