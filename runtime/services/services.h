#pragma once
// The outside services a program on this runtime calls: sound, web links and the app's
// lifecycle, plus the store (store.h). Each is an interface; every backend supplies its own
// (backends/headless has the ones that only record what was asked).
#include <optional>
#include <string>

#include "runtime/services/eventLog.h"
#include "runtime/services/listeners.h"
#include "runtime/services/store.h"

namespace sb {

// True for an http:// or https:// address (either case) with a host part and no spaces or
// control characters. Links open nothing else: no javascript:, file:, ftp:, mailto: or
// relative addresses.
bool isWebAddress(const std::string& url);

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a track from startMs into it, repeating it `loops` more times.
  virtual void play(const std::string& track, double startMs, int loops) = 0;
  // Plays a short sound effect once, over the track and over other effects still sounding. An
  // effect is a plain name ("click"); one with no sound plays nothing.
  virtual void effect(const std::string& name) = 0;
  // Stops the track and every effect.
  virtual void stopAll() = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens a web address in the named browser window ("_blank" and the like). An address
  // that is not a web address (see isWebAddress) is refused.
  virtual void open(const std::string& url, const std::string& window) = 0;
};

// The app itself: the screen, leaving, and what the system tells the app.
class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  // Keeps the screen from dimming while the game runs.
  virtual void keepAwake() = 0;
  virtual void exit() = 0;
  // The processor family the game runs on, e.g. "x86" or "arm".
  virtual std::string architecture() = 0;
  // How the stage sits in the window: alignment, scale mode, full screen or not.
  virtual void stageSetup(const std::string& align, const std::string& scale, bool fullScreen) = 0;

  // The app came to the front / went to the back.
  Listeners<void()>& activated() { return activated_; }
  Listeners<void()>& deactivated() { return deactivated_; }
  // A hardware key, such as "back". A callback returns true when it handled the key, which
  // suppresses the key's default action (for "back", leaving the app).
  Listeners<bool(const std::string&)>& keyDown() { return keyDown_; }
  // The app is about to end (its window closed, its page unloaded, its input over): what must
  // outlive it is written now.
  Listeners<void()>& closing() { return closing_; }

 protected:
  Listeners<void()> activated_;
  Listeners<void()> deactivated_;
  Listeners<bool(const std::string&)> keyDown_;
  Listeners<void()> closing_;
};

}  // namespace sb
