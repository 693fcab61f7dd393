/*
 * Logs what the game asks of its adverts and rating prompt, then plays the outcome. Requests go to
 * the event log first; with display on, a show also puts a named overlay on the stack the services
 * are handed. Closing removes that name, and whether it was there decides if anything follows: the
 * hidden signal for the second advert service, the settled rating for the prompt.
 */
#include "game/services/recordedAdverts.h"

#include <algorithm>

namespace sb {

// ---- OverlayStack ----

void OverlayStack::raise(const std::string& kind) {
  if (!isUp(kind)) kinds_.push_back(kind);
}

bool OverlayStack::lower(const std::string& kind) {
  // Removes the kind wherever it stands, not just on top, and leaves the rest in order. Since
  // raise() admits no duplicates, at most one entry goes.
  return std::erase(kinds_, kind) > 0;
}

bool OverlayStack::isUp(const std::string& kind) const {
  return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

std::optional<std::string> OverlayStack::top() const {
  if (kinds_.empty()) return std::nullopt;
  return kinds_.back();
}

// ---- Adverts ----

void HeadlessAdverts::setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) {
  events_.record(eventKind::adsUnits, {{"banner", bannerUnit}, {"interstitial", interstitialUnit}});
}

void HeadlessAdverts::showBanner(const std::string& size, const std::string& position) {
  events_.record(eventKind::adsBanner, {{"size", size}, {"position", position}});
}

bool HeadlessAdverts::interstitialReady() {
  // The question itself is logged with its answer, so asking twice leaves two entries.
  events_.record(eventKind::adsInterstitialReady, ready_);
  return ready_;
}

void HeadlessAdverts::showInterstitial() {
  events_.record(eventKind::adsInterstitialShow);
  // Readiness is not consulted here: the caller asks interstitialReady() first, and a show without
  // it still raises the overlay.
  if (display_) overlays_.raise(overlayKind::interstitial);
}

void HeadlessAdverts::loadInterstitial() { events_.record(eventKind::adsInterstitialLoad); }

bool HeadlessAdverts::close() { return overlays_.lower(overlayKind::interstitial); }

// ---- InterstitialAdverts ----

void RecordedInterstitials::setup(int logLevel, const std::string& publisherKey) {
  events_.record(eventKind::ads2Setup, {{"logLevel", logLevel}, {"key", publisherKey}});
}

void RecordedInterstitials::load() { events_.record(eventKind::ads2Load); }

void RecordedInterstitials::show() {
  events_.record(eventKind::ads2Show);
  // A repeated show is logged but must not emit shown again, since a single close() emits hidden
  // only once.
  if (!display_ || overlays_.isUp(overlayKind::ads2)) return;
  overlays_.raise(overlayKind::ads2);
  // Emitted after the overlay is raised, so a listener that looks at the stack already finds the
  // advert there.
  shown_.emit();
}

bool RecordedInterstitials::close() {
  // The overlay is gone before hidden fires, so a listener may call show() again and have it take
  // effect.
  if (!overlays_.lower(overlayKind::ads2)) return false;
  hidden_.emit();
  return true;
}

// ---- Rating ----

void HeadlessRating::create(const std::string& appId, const std::string& title, const std::string& message,
                            const std::string& acceptLabel, const std::string& laterLabel,
                            const std::string& neverLabel, const std::array<int, 3>& numbers) {
  created_ = {{"id", appId},          {"title", title},      {"message", message},
              {"rate", acceptLabel},  {"later", laterLabel}, {"never", neverLabel},
              {"numbers", numbers}};
  events_.record(eventKind::rateCreate, created_);
}

bool HeadlessRating::rated() {
  events_.record(eventKind::rateRated, rated_);
  return rated_;
}

void HeadlessRating::show(const std::string& title, const std::string& message) {
  events_.record(eventKind::rateShow, {{"title", title}, {"message", message}});
  if (display_) overlays_.raise(overlayKind::rate);
}

void HeadlessRating::launched() { events_.record(eventKind::rateLaunched); }

void HeadlessRating::answer(RateAnswer a) {
  answer_ = a;
  // The answer is stored before this because close() reads it. With no prompt up it simply waits
  // for the next one to be closed.
  if (overlays_.isUp(overlayKind::rate)) close();
}

bool HeadlessRating::close() {
  // Without a prompt on screen the stored answer must not count, so rated_ stays untouched. Later
  // also leaves rated_ as it was instead of clearing it.
  if (!overlays_.lower(overlayKind::rate)) return false;
  // Rating now, and asking never to be asked again, both end the asking for good.
  if (answer_ == RateAnswer::Now || answer_ == RateAnswer::Never) rated_ = true;
  return true;
}

}  // namespace sb
