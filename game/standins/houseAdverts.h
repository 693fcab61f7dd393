#pragma once
// Our own stand-ins for the two advertising services: house adverts for our other games,
// drawn by the StandInOverlay above the game. Any backend with a painter and a clock can use
// them; they need neither a window system nor a network.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/standins/standInOverlay.h"
#include "game/services/adverts.h"

namespace sb {

using MillisecondClock = std::function<std::uint64_t()>;

// The first advertising service, served by house adverts: the banner shows our other games
// at the bottom centre; an interstitial becomes ready loadMs of real time after a load and,
// shown, covers the screen with our other games until the player closes it. Showing uses the
// interstitial up: the next one must be loaded again.
class HouseAdverts : public Adverts {
 public:
  static constexpr std::uint64_t loadMs = 2000;
  HouseAdverts(StandInOverlay& overlay, MillisecondClock clock) : overlay_(overlay), clock_(std::move(clock)) {}

  void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) override;
  // Only the bottom centre is offered; the size is the banner's own.
  void showBanner(const std::string& size, const std::string& position) override;
  bool interstitialReady() override;
  // Nothing happens unless one is ready and no other card is up.
  void showInterstitial() override;
  // A load while one is loading or ready changes nothing.
  void loadInterstitial() override;

 private:
  StandInOverlay& overlay_;
  MillisecondClock clock_;
  std::optional<std::uint64_t> loadedAt_;
  std::string bannerUnit_, interstitialUnit_;
};

// The second advertising service: once loaded, every show puts up a house advert (unless a
// card is already up), firing shown as it appears and hidden when the player closes it.
class HouseInterstitials : public InterstitialAdverts {
 public:
  explicit HouseInterstitials(StandInOverlay& overlay) : overlay_(overlay) {}
  void setup(int logLevel, const std::string& publisherKey) override;
  void load() override { loaded_ = true; }
  void show() override;
  bool showing() const { return showing_; }

 private:
  StandInOverlay& overlay_;
  bool loaded_ = false;
  bool showing_ = false;
};

}  // namespace sb
