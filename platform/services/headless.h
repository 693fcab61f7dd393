#pragma once
// Backends that show nothing and reach nothing: each records the calls made to it in a
// shared EventLog, and keeps the small amount of state a test or the scripted runner needs
// to play the outside world (is an advert ready, is something covering the screen, did the
// player rate the game).
//
// Switches, all off/false at start:
//   ready    (adverts)  what interstitialReady() answers; showing does not change it.
//   display  (adverts, adverts2, rating)  when on, a show() really covers the screen with an
//            overlay until it is closed; when off, a show() is only recorded.
//   rated    (rating)   what rated() answers.
//   answer   (rating)   what a prompt on screen answers when it ends: Later (the default)
//            leaves the game unrated, Now rates it, Never makes rated() true from then on as
//            the player asked not to be asked again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/hostLifecycle.h"
#include "platform/services/services.h"

namespace sb {

// What covers the screen, in the order it appeared. Showing a kind that is already up does
// not stack it twice.
class OverlayStack {
 public:
  void raise(const std::string& kind);
  bool lower(const std::string& kind);  // false when it was not up
  bool isUp(const std::string& kind) const;
  std::optional<std::string> top() const;

 private:
  std::vector<std::string> kinds_;
};

namespace overlayKind {
inline constexpr const char* interstitial = "interstitial";
inline constexpr const char* ads2 = "ads2";
inline constexpr const char* rate = "rate";
}  // namespace overlayKind

class HeadlessSound : public Sound {
 public:
  explicit HeadlessSound(EventLog& events) : events_(events) {}
  void play(const std::string& track, double startMs, int loops) override;  // sound.play {track,start,loops}
  void stopAll() override;                                                  // sound.stopAll

 private:
  EventLog& events_;
};

// An opened address is recorded as link.open {url, window}. A refused one is recorded too,
// as link.open {url, window, refused: true}, so a trace shows the attempt, and it is
// reported to the message sink; nothing is opened.
class HeadlessLinks : public Links {
 public:
  explicit HeadlessLinks(EventLog& events, MessageSink messages = {})
      : events_(events), messages_(std::move(messages)) {}
  void open(const std::string& url, const std::string& window) override;

 private:
  EventLog& events_;
  MessageSink messages_;
};

class HeadlessAdverts : public Adverts {
 public:
  HeadlessAdverts(EventLog& events, OverlayStack& overlays) : events_(events), overlays_(overlays) {}

  void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) override;
  void showBanner(const std::string& size, const std::string& position) override;
  bool interstitialReady() override;
  void showInterstitial() override;
  void loadInterstitial() override;

  void setReady(bool on) { ready_ = on; }
  bool ready() const { return ready_; }
  void setDisplay(bool on) { display_ = on; }
  bool display() const { return display_; }
  // Takes the interstitial off the screen; false when none was up.
  bool close();

 private:
  EventLog& events_;
  OverlayStack& overlays_;
  bool ready_ = false;
  bool display_ = false;
};

class HeadlessAdverts2 : public Adverts2 {
 public:
  HeadlessAdverts2(EventLog& events, OverlayStack& overlays) : events_(events), overlays_(overlays) {}

  void setup(int logLevel, const std::string& publisherKey) override;  // ads2.setup {logLevel,key}
  void load() override;                                                // ads2.load
  // ads2.show; with display on (and no ads2 advert already up) raises the overlay and fires
  // shown.
  void show() override;

  void setDisplay(bool on) { display_ = on; }
  bool display() const { return display_; }
  // Takes the advert off the screen and fires hidden; false (and nothing fired) when none
  // was up.
  bool close();

 private:
  EventLog& events_;
  OverlayStack& overlays_;
  bool display_ = false;
};

enum class RateAnswer { Now, Later, Never };

class HeadlessRating : public RatingPrompt {
 public:
  HeadlessRating(EventLog& events, OverlayStack& overlays) : events_(events), overlays_(overlays) {}

  void create(const std::string& appId, const std::string& title, const std::string& message,
              const std::string& acceptLabel, const std::string& laterLabel, const std::string& neverLabel,
              int n1, int n2, int n3) override;
  bool rated() override;  // rate.rated? with the answer
  void show(const std::string& title, const std::string& message) override;
  void launched() override;

  void setRated(bool yes) { rated_ = yes; }
  void setDisplay(bool on) { display_ = on; }
  bool display() const { return display_; }
  // Sets what the prompt answers; a prompt on screen now answers it at once and goes away.
  void answer(RateAnswer a);
  RateAnswer pendingAnswer() const { return answer_; }
  // Ends a prompt on screen with the set answer; false when none was up.
  bool close();
  // The arg of the last create(), null before one.
  const nlohmann::json& created() const { return created_; }

 private:
  EventLog& events_;
  OverlayStack& overlays_;
  bool rated_ = false;
  bool display_ = false;
  RateAnswer answer_ = RateAnswer::Later;
  nlohmann::json created_;
};

// The stage request is not recorded in the log; the last one is kept for inspection.
class HeadlessLifecycle : public HostLifecycle {
 public:
  explicit HeadlessLifecycle(EventLog& events) : events_(events) {}

  void keepAwake() override;  // screen.awake
  void exit() override;       // app.exit; sets exitRequested()
  std::string architecture() override { return architecture_; }
  void setArchitecture(std::string name) { architecture_ = std::move(name); }

 private:
  EventLog& events_;
  std::string architecture_ = "x86";
};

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
  HeadlessSound& sound() { return sound_; }
  HeadlessLinks& links() { return links_; }
  HeadlessAdverts& adverts() { return adverts_; }
  HeadlessAdverts2& adverts2() { return adverts2_; }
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
  HeadlessSound sound_;
  HeadlessLinks links_;
  HeadlessAdverts adverts_;
  HeadlessAdverts2 adverts2_;
  HeadlessRating rating_;
  HeadlessLifecycle lifecycle_;
};

}  // namespace sb
