#pragma once
// One headless backend of each service the game calls, all recording into one EventLog: the
// runtime's sound, links and lifecycle, the game's recorded adverts and rating prompt, the
// store (in memory, or in a file) and the record of a level in progress (in memory, or in a
// file beside the store's: app/resumeFile.h).
#include <memory>
#include <optional>
#include <string>

#include "backends/headless/headlessServices.h"
#include "game/services/gameServices.h"
#include "game/services/recordedAdverts.h"

namespace sb {

struct HeadlessOptions {
  EventLog::Clock clock = {};  // ms for the log's entries; none: all at t = 0
  std::string storePath = {};  // the store's file; empty: a MemoryStore
  MessageSink messages = {};  // problems found by the store and refused links
};

// One headless backend of each service, all recording into one EventLog.
class HeadlessServices {
 public:
  explicit HeadlessServices(HeadlessOptions options = {});
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  Services services();

  EventLog& events() { return events_; }
  Store& store() { return *store_; }
  Document& resume() { return *resume_; }
  HeadlessSound& sound() { return sound_; }
  HeadlessLinks& links() { return links_; }
  HeadlessAdverts& adverts() { return adverts_; }
  RecordedInterstitials& interstitials() { return interstitials_; }
  HeadlessRating& rating() { return rating_; }
  HeadlessLifecycle& lifecycle() { return lifecycle_; }

  // The display switch of every service that can cover the screen.
  void setDisplay(bool on);
  // The kind of overlay on top of the screen now ("interstitial", "ads2", "rate"), if any.
  std::optional<std::string> overlay() const { return overlays_.top(); }
  // Closes the overlay on top (firing ads2's hidden, or ending the rating prompt with its
  // set answer); false when nothing was up.
  bool close();

 private:
  EventLog events_;
  OverlayStack overlays_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Document> resume_;
  HeadlessSound sound_;
  HeadlessLinks links_;
  HeadlessAdverts adverts_;
  RecordedInterstitials interstitials_;
  HeadlessRating rating_;
  HeadlessLifecycle lifecycle_;
};

}  // namespace sb
