#pragma once
// The game's outside business services: two advertising services and the rating prompt. Each
// is an interface; the program supplies them (game/services/recordedAdverts.h records what was
// asked, game/standins draws our own house adverts and rating dialog).
#include <array>
#include <string>

#include "runtime/services/listeners.h"

namespace sb {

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
class InterstitialAdverts {
 public:
  virtual ~InterstitialAdverts() = default;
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
  // The prompt's texts and its three numbers, whose meaning is the prompt's own (how many
  // launches, days and so on before it is offered).
  virtual void create(const std::string& appId, const std::string& title, const std::string& message,
                      const std::string& acceptLabel, const std::string& laterLabel,
                      const std::string& neverLabel, const std::array<int, 3>& numbers) = 0;
  // True once the player has rated the game, or asked never to be asked again.
  virtual bool rated() = 0;
  virtual void show(const std::string& title, const std::string& message) = 0;
  // Counts one launch of the game.
  virtual void launched() = 0;
};

}  // namespace sb
