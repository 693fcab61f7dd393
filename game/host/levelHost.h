#pragma once
// What a running level and its puzzles may ask of the program that hosts them: the level's
// clock, its end, the cover over the options button, the options button itself and adverts.
// The shell implements it and hands it to a level as it makes it (a
// LevelContext); the level hands it on to its props and puzzles, which know nothing else of
// the shell.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/clip.h"

namespace sb {

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // The clock of level slot n: one repeating 1000 ms timer; starting replaces a running one.
  virtual void startClock(int n) = 0;
  virtual void stopClock(int n) = 0;
  // The seconds level slot n's clock has counted, and a count to go on from (a level resumed).
  virtual std::int32_t clockSeconds(int /*n*/) const { return 0; }
  virtual void setClockSeconds(int /*n*/, std::int32_t /*seconds*/) {}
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
  // A sound effect over the music (the names are the feedback's, game/room/feedback.h); none
  // while the player has the sound off.
  virtual void soundEffect(const std::string& /*name*/) {}
  // Whether touches are answered with looks and sounds (flourishes, cross-fades, sound
  // effects). Off, everything else is exactly the same: it only takes them away.
  virtual bool feelOn() const { return true; }
};

// A clock's count as minutes and seconds, two digits each at least, joined by ":" (01:05,
// 100:00), as the level select, the level-complete banner and the score page show it.
std::string clockText(std::int32_t seconds);

// What a level and everything in it are handed as they are made: the host, and the level whose
// scenes and panels they are in (the level itself fills that in for its children).
struct LevelContext : ClipContext {
  LevelHost* host = nullptr;
  std::weak_ptr<Clip> level{};
};

// The host a clip was handed, or null when it was made outside a host.
LevelHost* levelHost(const Clip& any);
// The level a clip was made in, or null (the level itself, for the level).
Clip* hostingLevel(const Clip& any);

}  // namespace sb
