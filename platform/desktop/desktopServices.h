#pragma once
// The services as a desktop program provides them: the store in the player's preferences
// folder, music through SDL_mixer (desktopSound.h), web links in the system browser, the lifecycle driven by
// the window, and our own stand-ins for the advertising services and the rating prompt (house
// adverts and a rating dialog, drawn by the StandInOverlay above the game; see
// platform/render/standins/).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/desktopSound.h"
#include "platform/render/standins/houseAdverts.h"
#include "platform/render/standins/ratingDialog.h"
#include "platform/render/standins/standInOverlay.h"
#include "platform/services/hostLifecycle.h"
#include "platform/services/services.h"

namespace sb {

// Opens web addresses in the system browser; anything else is refused and reported, and
// never reaches the browser.
class DesktopLinks : public Links {
 public:
  // What hands an address to the browser; SDL_OpenURL when empty. Returns 0 on success,
  // as SDL does.
  using Opener = std::function<int(const std::string&)>;
  explicit DesktopLinks(MessageSink messages = {}, Opener opener = {});
  void open(const std::string& url, const std::string& window) override;

 private:
  MessageSink messages_;
  Opener opener_;
};

// The processor family this program was built for: "x86", "ARM" or "other".
std::string buildArchitecture();

// The window's loop reports focus and keys through activate/deactivate/pressKey, and ends
// once exitRequested() is true.
// The desktop window always fills itself with the stage and the player chooses full screen
// (--windowed, F11), so the game's stage request is only kept.
class DesktopLifecycle : public HostLifecycle {
 public:
  void keepAwake() override;
  std::string architecture() override { return buildArchitecture(); }
};

// The store's file when no path is given: Dediz.json in the player's preferences folder for
// this game (created if needed); empty when the system has no such folder.
std::string defaultStorePath();
// Where the rating dialog keeps its state: rating.json beside the store's file (or
// rating-prompt.json, should the store itself be called rating.json).
std::string ratingPathBeside(const std::string& storePath);

struct DesktopOptions {
  std::string storePath;               // empty: defaultStorePath(), or a MemoryStore if there is none
  std::vector<std::string> musicDirs;  // where the sound's track files are, searched in order
  MessageSink messages;                // problems with the store, the audio and refused links
  std::vector<PromotedGame> moreGames; // what the house adverts promote
  const ArtLibrary* art = nullptr;     // the pictures of moreGames
  MillisecondClock clock;              // real time for the adverts; SDL's tick counter when empty
  DesktopLinks::Opener openUrl;        // hands addresses to the browser; SDL_OpenURL when empty
};

// One desktop backend of each service. The event log is kept for the Services bundle; the
// desktop backends record nothing in it.
class DesktopServices {
 public:
  explicit DesktopServices(DesktopOptions options);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  Services services();

  Store& store() { return *store_; }
  // The store's file; empty when progress is kept in memory only.
  const std::string& storePath() const { return storePath_; }
  DesktopSound& sound() { return sound_; }
  DesktopLinks& links() { return links_; }
  StandInOverlay& overlay() { return overlay_; }
  HouseAdverts& adverts() { return adverts_; }
  HouseAdverts2& adverts2() { return adverts2_; }
  RatingDialog& rating() { return rating_; }
  DesktopLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  EventLog events_;
  std::string storePath_;
  std::unique_ptr<Store> store_;
  DesktopSound sound_;
  DesktopLinks links_;
  StandInOverlay overlay_;
  HouseAdverts adverts_;
  HouseAdverts2 adverts2_;
  RatingDialog rating_;
  DesktopLifecycle lifecycle_;
};

}  // namespace sb
