#pragma once
// The services the game calls, as the desktop program provides them: the desktop backend's
// store in the player's preferences folder with the record of a level in progress beside it
// (app/resumeFile.h), music, links and lifecycle, and our own stand-ins
// for the advertising services and the rating prompt (house adverts and a rating dialog, drawn
// by the StandInOverlay above the game; see game/standins/).
#include <memory>
#include <string>
#include <vector>

#include "backends/desktop/desktopServices.h"
#include "game/services/gameServices.h"
#include "game/standins/houseAdverts.h"
#include "game/standins/ratingDialog.h"
#include "game/standins/standInOverlay.h"

namespace sb {

// The store's file when no path is given: Dediz.json in the player's preferences folder for
// this game (created if needed); empty when the system has no such folder.
std::string defaultStorePath();
// Where the rating dialog keeps its state: rating.json beside the store's file (or
// rating-prompt.json, should the store itself be called rating.json).
std::string ratingPathBeside(const std::string& storePath);

struct DesktopOptions {
  std::string storePath;               // empty: defaultStorePath(), or a MemoryStore if there is none
  std::vector<std::string> musicDirs;  // where the sound's track files are, searched in order
  std::vector<std::string> effectDirs;  // where its sound effects are, searched in order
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
  Document& resume() { return *resume_; }
  // The store's file; empty when progress is kept in memory only.
  const std::string& storePath() const { return storePath_; }
  DesktopSound& sound() { return sound_; }
  DesktopLinks& links() { return links_; }
  StandInOverlay& overlay() { return overlay_; }
  HouseAdverts& adverts() { return adverts_; }
  HouseInterstitials& interstitials() { return interstitials_; }
  RatingDialog& rating() { return rating_; }
  DesktopLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  EventLog events_;
  std::string storePath_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Document> resume_;
  DesktopSound sound_;
  DesktopLinks links_;
  StandInOverlay overlay_;
  HouseAdverts adverts_;
  HouseInterstitials interstitials_;
  RatingDialog rating_;
  DesktopLifecycle lifecycle_;
};

}  // namespace sb
