#pragma once
// The services as a web page provides them: the store in the browser's localStorage, music from
// an audio element, links through window.open, the lifecycle driven by the page (visibility,
// Escape and the browser's back button, a screen wake lock), and the same stand-ins for the
// advertising services and the rating prompt as on the desktop (platform/render/standins/),
// drawn by the page's overlay canvas.
//
// Messages about problems (a damaged stored value, a refused link, a track that cannot play)
// go to the browser's console as warnings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/standins/houseAdverts.h"
#include "platform/render/standins/ratingDialog.h"
#include "platform/render/standins/standInOverlay.h"
#include "platform/services/hostLifecycle.h"
#include "platform/services/services.h"
#include "platform/web/localStore.h"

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
// stopAll silences it (the sound button, the page hidden, the game's exit).
class WebSound : public Sound {
 public:
  explicit WebSound(std::string folder, MessageSink messages = {});
  void play(const std::string& track, double startMs, int loops) override;
  void stopAll() override;
  // The address a track plays from; nullopt for a name that is not a plain file name.
  std::optional<std::string> trackUrl(const std::string& track) const;

 private:
  std::string folder_;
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

struct WebOptions {
  std::string musicFolder = "music";   // beside the page
  MessageSink messages;                // problems; the console when empty
  std::vector<PromotedGame> moreGames; // what the house adverts promote
  const ArtLibrary* art = nullptr;     // the pictures of moreGames
};

// One web backend of each service. The store is "Dediz" in localStorage, the rating dialog's
// state "rating" beside it; without localStorage both live in memory for as long as the page.
class WebServices {
 public:
  explicit WebServices(WebOptions options);
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  Services services();

  Store& store() { return *store_; }
  WebSound& sound() { return sound_; }
  WebLinks& links() { return links_; }
  StandInOverlay& overlay() { return overlay_; }
  HouseAdverts& adverts() { return adverts_; }
  HouseAdverts2& adverts2() { return adverts2_; }
  RatingDialog& rating() { return rating_; }
  WebLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  MessageSink messages_;
  EventLog events_;
  std::unique_ptr<KeyValueStorage> storage_;
  std::unique_ptr<Store> store_;
  WebSound sound_;
  WebLinks links_;
  StandInOverlay overlay_;
  HouseAdverts adverts_;
  HouseAdverts2 adverts2_;
  RatingDialog rating_;
  WebLifecycle lifecycle_;
};

}  // namespace sb
