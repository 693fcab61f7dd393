#pragma once
// What a running level and its puzzles may ask of the program that hosts them: the level's
// clock, its end, the cover over the options button, the options button itself, adverts and
// the level on view. The shell implements it; the room engine and the puzzles reach it as the
// root of the display tree and know nothing else of the shell.
#include <string>

namespace sb {

class Clip;

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // The clock of level slot n: one repeating 1000 ms timer; starting replaces a running one.
  virtual void startClock(int n) = 0;
  virtual void stopClock(int n) = 0;
  // The end of level n: its clock stops and its score is set; `save` also saves progress.
  virtual void finishLevel(int n, bool save) = 0;
  // Shows one of the host's screens by its label ("levelpage", "escapepage").
  virtual void showScreen(const std::string& label) = 0;
  // The cover that keeps the options button from taking touches while a panel is open.
  virtual void setCover(bool shown) = 0;
  virtual void setOptionsVisible(bool shown) = 0;
  // Adverts: an interstitial from the first service, or from the video unit.
  virtual void interAdFun() = 0;
  virtual void videoAdFun() = 0;
  // The level on view (the shell's bgClip), or null.
  virtual Clip* runningLevel() = 0;
};

// The host at the root of a clip's display tree, or null when the root is no host.
LevelHost* levelHost(Clip& any);

}  // namespace sb
