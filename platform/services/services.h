#pragma once
// The outside services the game calls: sound, web links, two advertising services, the
// rating prompt and the app's lifecycle, plus the store (store.h). Each is an interface; a
// platform supplies backends (headless.h has the ones that only record what was asked).
#include <optional>
#include <string>

#include "platform/services/eventLog.h"
#include "platform/services/listeners.h"
#include "platform/services/store.h"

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
  virtual void stopAll() = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens a web address in the named browser window ("_blank" and the like). An address
  // that is not a web address (see isWebAddress) is refused.
  virtual void open(const std::string& url, const std::string& window) = 0;
};

// The first advertising service: a banner and interstitials.
class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) = 0;
  virtual void showBanner(const std::string& size, const std::string& position) = 0;
  virtual bool interstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void loadInterstitial() = 0;
};

// The second advertising service: interstitials only, which announce when they appear
// (shown) and when the player has dismissed them (hidden).
class Adverts2 {
 public:
  virtual ~Adverts2() = default;
  virtual void setup(int logLevel, const std::string& publisherKey) = 0;
  virtual void load() = 0;
  virtual void show() = 0;

  Listeners<void()>& shown() { return shown_; }
  Listeners<void()>& hidden() { return hidden_; }

 protected:
  Listeners<void()> shown_;
  Listeners<void()> hidden_;
};

// The "please rate this game" prompt.
class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;
  // The prompt's texts and its three thresholds (how many launches, days and so on before it
  // is offered).
  virtual void create(const std::string& appId, const std::string& title, const std::string& message,
                      const std::string& acceptLabel, const std::string& laterLabel,
                      const std::string& neverLabel, int n1, int n2, int n3) = 0;
  // True once the player has rated the game, or asked never to be asked again.
  virtual bool rated() = 0;
  virtual void show(const std::string& title, const std::string& message) = 0;
  // Counts one launch of the game.
  virtual void launched() = 0;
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

 protected:
  Listeners<void()> activated_;
  Listeners<void()> deactivated_;
  Listeners<bool(const std::string&)> keyDown_;
};

// One of each service, as the game receives them.
struct Services {
  Store& store;
  Sound& sound;
  Links& links;
  Adverts& adverts;
  Adverts2& adverts2;
  RatingPrompt& rating;
  Lifecycle& lifecycle;
  EventLog& events;
};

}  // namespace sb
