#pragma once
// The services the game calls, as the web page provides them: the browser backend's store in
// localStorage, music, links and lifecycle, and the same stand-ins for the advertising services
// and the rating prompt as on the desktop (game/standins/), drawn by the page's overlay canvas.
#include <memory>
#include <string>
#include <vector>

#include "backends/web/localStore.h"
#include "backends/web/storageDocument.h"
#include "backends/web/webServices.h"
#include "game/services/gameServices.h"
#include "game/standins/houseAdverts.h"
#include "game/standins/ratingDialog.h"
#include "game/standins/standInOverlay.h"

namespace sb {

struct WebOptions {
  std::string musicFolder = "music";   // beside the page
  MessageSink messages;                // problems; the console when empty
  std::vector<PromotedGame> moreGames; // what the house adverts promote
  const ArtLibrary* art = nullptr;     // the pictures of moreGames
};

// One web backend of each service. The store is "Dediz" in localStorage, the record of a level
// in progress the key "Dediz.resume" and the rating dialog's state "rating" beside them; without
// localStorage all three live in memory for as long as the page.
class WebServices {
 public:
  explicit WebServices(WebOptions options);
  WebServices(const WebServices&) = delete;
  WebServices& operator=(const WebServices&) = delete;

  Services services();

  Store& store() { return *store_; }
  Document& resume() { return resume_; }
  WebSound& sound() { return sound_; }
  WebLinks& links() { return links_; }
  StandInOverlay& overlay() { return overlay_; }
  HouseAdverts& adverts() { return adverts_; }
  HouseInterstitials& interstitials() { return interstitials_; }
  RatingDialog& rating() { return rating_; }
  WebLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  MessageSink messages_;
  EventLog events_;
  std::unique_ptr<KeyValueStorage> storage_;
  std::unique_ptr<Store> store_;
  StorageDocument resume_;
  WebSound sound_;
  WebLinks links_;
  StandInOverlay overlay_;
  HouseAdverts adverts_;
  HouseInterstitials interstitials_;
  RatingDialog rating_;
  WebLifecycle lifecycle_;
};

}  // namespace sb
