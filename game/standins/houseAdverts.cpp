/*
 * Serves two kinds of interstitial and a banner through one shared overlay, which refuses an
 * advert while another card is up.
 */
#include "game/standins/houseAdverts.h"

namespace sb {

// ---- HouseAdverts ----

void HouseAdverts::setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) {
  bannerUnit_ = bannerUnit;
  interstitialUnit_ = interstitialUnit;
}

void HouseAdverts::showBanner(const std::string&, const std::string&) { overlay_.showBanner(); }

// A load at 5000 ms is ready from 7000 ms on.
bool HouseAdverts::interstitialReady() { return loadedAt_ && clock_() >= *loadedAt_ + loadMs; }

void HouseAdverts::showInterstitial() {
  if (!interstitialReady()) return;
  // A refused advert stays loaded, so a later call can still show it.
  if (overlay_.showAdvert(StandInOverlay::Card::Advert)) loadedAt_.reset();
}

void HouseAdverts::loadInterstitial() {
  if (!loadedAt_) loadedAt_ = clock_();
}

// ---- HouseInterstitials ----

void HouseInterstitials::setup(int, const std::string&) {}

void HouseInterstitials::show() {
  if (!loaded_ || showing_) return;
  if (!overlay_.showAdvert(StandInOverlay::Card::BreakAdvert, [this] {
        // Cleared before the signal, so a listener may call show() again at once.
        showing_ = false;
        hidden_.emit();
      }))
    return;
  showing_ = true;
  shown_.emit();
}

}  // namespace sb
