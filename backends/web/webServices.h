#pragma once
// The services as a web page provides them: the store in the browser's localStorage, music from
// an audio element, links through window.open, the lifecycle driven by the page (visibility,
// Escape and the browser's back button, a screen wake lock).
//
// Messages about problems (a damaged stored value, a refused link, a track that cannot play)
// go to the browser's console as warnings.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/hostLifecycle.h"
#include "runtime/services/services.h"
#include "backends/web/localStore.h"

namespace sb {

// Writes a line to the browser's console: level 0 log, 1 warning, 2 error.
void consoleLine(int level, const std::string& text);
// A message sink that warns in the console.
MessageSink consoleWarnings();

// The page's localStorage; when the browser has none (or refuses it), every call fails softly:
// nothing is read and writes report why.
class BrowserStorage : public KeyValueStorage {
 public:
  // Whether the page may use localStorage at all.
  static bool available();
  std::vector<std::string> keys() const override;
  std::optional<std::string> read(const std::string& key) const override;
  bool write(const std::string& key, const std::string& value, std::string& why) override;
  void remove(const std::string& key) override;
};

// Music from track files beside the page: a track named "snow" plays `folder`/snow.ogg. Browsers
// play sound only after the player has touched the page, so a track asked for before that
// starts at the first tap or key. One track plays at a time; a play replaces the last one, and
// stopAll silences it (the sound button, the page hidden, the game's exit). Sound effects play
// over it through Web Audio from `effectFolder`/NAME.ogg, each file fetched at its first play.
class WebSound : public Sound {
 public:
  explicit WebSound(std::string folder, MessageSink messages = {}, std::string effectFolder = "sounds");
  void play(const std::string& track, double startMs, int loops) override;
  void effect(const std::string& name) override;
  void stopAll() override;
  // The address a track plays from; nullopt for a name that is not a plain file name.
  std::optional<std::string> trackUrl(const std::string& track) const;
  // The address an effect plays from; nullopt for a name that is not a plain file name.
  std::optional<std::string> effectUrl(const std::string& name) const;

 private:
  std::string folder_;
  std::string effectFolder_;
  MessageSink messages_;
};

// Opens http and https addresses in a new browsing context (window.open, without giving the
// new page a handle on this one); anything else is refused and reported.
class WebLinks : public Links {
 public:
  explicit WebLinks(MessageSink messages = {}) : messages_(std::move(messages)) {}
  void open(const std::string& url, const std::string& window) override;

 private:
  MessageSink messages_;
};

// The page's loop reports visibility and the back key through activate/deactivate/pressKey,
// and stops once exitRequested() is true: a page cannot close itself, so it keeps showing the
// game as it was left, silent.
// The page always letterboxes the stage in the window; the game's stage request is only kept.
class WebLifecycle : public HostLifecycle {
 public:
  // Holds a screen wake lock while the page is shown (taken again when it comes back).
  void keepAwake() override;
  void exit() override;
  // "ARM" on phones and tablets and ARM computers, as far as the browser tells, else "x86".
  std::string architecture() override;
};

// Milliseconds since the page started, for what needs real time.
std::uint64_t pageMilliseconds();

}  // namespace sb
