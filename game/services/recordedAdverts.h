#pragma once
// The advertising services and the rating prompt as the headless runner and the tests play
// them: each records the calls made to it in the shared EventLog and keeps the small amount of
// state a test or the scripted runner needs to play the outside world (is an advert ready, is
// something covering the screen, did the player rate the game).
//
// Switches, all off/false at start:
//   ready    (adverts)  what interstitialReady() answers; showing does not change it.
//   display  (adverts, interstitials, rating)  when on, a show() really covers the screen with an
//            overlay until it is closed; when off, a show() is only recorded.
//   rated    (rating)   what rated() answers.
//   answer   (rating)   what a prompt on screen answers when it ends: Later (the default)
//            leaves the game unrated, Now rates it, Never makes rated() true from then on as
//            the player asked not to be asked again.
#include <optional>
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/adverts.h"
#include "runtime/services/eventLog.h"

namespace sb {

// The kinds of entry the game's business services write, exactly as they appear in a trace.
namespace eventKind {
inline constexpr const char* adsUnits = "ads.units";
inline constexpr const char* adsBanner = "ads.banner";
inline constexpr const char* adsInterstitialReady = "ads.interstitial.ready?";
inline constexpr const char* adsInterstitialShow = "ads.interstitial.show";
inline constexpr const char* adsInterstitialLoad = "ads.interstitial.load";
inline constexpr const char* ads2Setup = "ads2.setup";
inline constexpr const char* ads2Load = "ads2.load";
inline constexpr const char* ads2Show = "ads2.show";
inline constexpr const char* rateCreate = "rate.create";
inline constexpr const char* rateLaunched = "rate.launched";
inline constexpr const char* rateRated = "rate.rated?";
inline constexpr const char* rateShow = "rate.show";
}  // namespace eventKind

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

class RecordedInterstitials : public InterstitialAdverts {
 public:
  RecordedInterstitials(EventLog& events, OverlayStack& overlays) : events_(events), overlays_(overlays) {}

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
              const std::array<int, 3>& numbers) override;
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

}  // namespace sb
