/*
 * Plays the outside services without any real ones. A call from the game is logged, and with
 * display on, a show call then raises its kind on the OverlayStack that the advert and rating
 * backends share. From the other side, a test or runner ends what is up through
 * HeadlessServices::close(), which hands the topmost kind to the backend that owns it. The log and
 * the stack must outlive the backends, which hold them by reference.
 */
#include "platform/services/headless.h"

#include <algorithm>

namespace sb {

// ---- OverlayStack ----

void OverlayStack::raise(const std::string& kind) {
  // A kind already up keeps its place: with ads2 below rate, raising ads2 again leaves rate on
  // top.
  if (!isUp(kind)) kinds_.push_back(kind);
}

bool OverlayStack::lower(const std::string& kind) {
  // Takes the kind out wherever it sits, so a covered overlay can end before the one above it.
  return std::erase(kinds_, kind) > 0;
}

bool OverlayStack::isUp(const std::string& kind) const {
  return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

std::optional<std::string> OverlayStack::top() const {
  if (kinds_.empty()) return std::nullopt;
  return kinds_.back();
}

// ---- Sound, Links ----

void HeadlessSound::play(const std::string& track, double startMs, int loops) {
  events_.record(eventKind::soundPlay, {{"track", track}, {"start", jsonNumber(startMs)}, {"loops", loops}});
}

void HeadlessSound::stopAll() { events_.record(eventKind::soundStopAll); }

void HeadlessLinks::open(const std::string& url, const std::string& window) {
  if (isWebAddress(url)) {
    events_.record(eventKind::linkOpen, {{"url", url}, {"window", window}});
    return;
  }
  events_.record(eventKind::linkOpen, {{"url", url}, {"window", window}, {"refused", true}});
  if (messages_) messages_("links: refused to open '" + url + "': only http:// and https:// addresses are opened");
}

// ---- Adverts ----

void HeadlessAdverts::setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) {
  events_.record(eventKind::adsUnits, {{"banner", bannerUnit}, {"interstitial", interstitialUnit}});
}

void HeadlessAdverts::showBanner(const std::string& size, const std::string& position) {
  events_.record(eventKind::adsBanner, {{"size", size}, {"position", position}});
}

bool HeadlessAdverts::interstitialReady() {
  events_.record(eventKind::adsInterstitialReady, ready_);
  return ready_;
}

void HeadlessAdverts::showInterstitial() {
  events_.record(eventKind::adsInterstitialShow);
  // The ready switch is not consulted: a show with ready off still raises the overlay.
  if (display_) overlays_.raise(overlayKind::interstitial);
}

void HeadlessAdverts::loadInterstitial() { events_.record(eventKind::adsInterstitialLoad); }

bool HeadlessAdverts::close() { return overlays_.lower(overlayKind::interstitial); }

// ---- Adverts2 ----

void HeadlessAdverts2::setup(int logLevel, const std::string& publisherKey) {
  events_.record(eventKind::ads2Setup, {{"logLevel", logLevel}, {"key", publisherKey}});
}

void HeadlessAdverts2::load() { events_.record(eventKind::ads2Load); }

void HeadlessAdverts2::show() {
  events_.record(eventKind::ads2Show);
  // A repeated show is logged but stops here, so one appearance emits shown once.
  if (!display_ || overlays_.isUp(overlayKind::ads2)) return;
  overlays_.raise(overlayKind::ads2);
  shown_.emit();
}

bool HeadlessAdverts2::close() {
  if (!overlays_.lower(overlayKind::ads2)) return false;
  // The overlay is already down here, so a listener that calls show() can raise it afresh.
  hidden_.emit();
  return true;
}

// ---- Rating ----

void HeadlessRating::create(const std::string& appId, const std::string& title, const std::string& message,
                            const std::string& acceptLabel, const std::string& laterLabel,
                            const std::string& neverLabel, int n1, int n2, int n3) {
  created_ = {{"id", appId},          {"title", title},      {"message", message},
              {"rate", acceptLabel},  {"later", laterLabel}, {"never", neverLabel},
              {"numbers", {n1, n2, n3}}};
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
  // Stored before closing, because close() reads it; with no prompt up it waits for the next one.
  answer_ = a;
  if (overlays_.isUp(overlayKind::rate)) close();
}

// Later leaves rated_ as it was, so it does not undo an earlier true.
bool HeadlessRating::close() {
  if (!overlays_.lower(overlayKind::rate)) return false;
  // Rating now, and asking never to be asked again, both end the asking for good.
  if (answer_ == RateAnswer::Now || answer_ == RateAnswer::Never) rated_ = true;
  return true;
}

// ---- Lifecycle ----

void HeadlessLifecycle::keepAwake() { events_.record(eventKind::screenAwake); }

void HeadlessLifecycle::exit() {
  events_.record(eventKind::appExit);
  HostLifecycle::exit();
}

// ---- HeadlessServices ----

namespace {
std::unique_ptr<Store> makeStore(const HeadlessOptions& options, EventLog& events) {
  if (options.storePath.empty()) return std::make_unique<MemoryStore>(&events, options.messages);
  return std::make_unique<FileStore>(options.storePath, options.messages, &events);
}
}  // namespace

// Members are built in the order the header declares them: events_ and overlays_ come first, so
// the store and the backends receive finished objects. Only the clock is moved out of options,
// leaving the path and messages usable by the later initialisers.
HeadlessServices::HeadlessServices(HeadlessOptions options)
    : events_(std::move(options.clock)),
      store_(makeStore(options, events_)),
      sound_(events_),
      links_(events_, options.messages),
      adverts_(events_, overlays_),
      adverts2_(events_, overlays_),
      rating_(events_, overlays_),
      lifecycle_(events_) {}

Services HeadlessServices::services() {
  return Services{*store_, sound_, links_, adverts_, adverts2_, rating_, lifecycle_, events_};
}

// Switching off affects later shows only; an overlay already up stays until closed.
void HeadlessServices::setDisplay(bool on) {
  adverts_.setDisplay(on);
  adverts2_.setDisplay(on);
  rating_.setDisplay(on);
}

bool HeadlessServices::close() {
  auto kind = overlays_.top();
  if (!kind) return false;
  // A bare lower() would drop the overlay but skip the hidden signal and the rated_ update, so
  // known kinds go to their backends.
  if (*kind == overlayKind::interstitial) return adverts_.close();
  if (*kind == overlayKind::ads2) return adverts2_.close();
  if (*kind == overlayKind::rate) return rating_.close();
  return overlays_.lower(*kind);
}

}  // namespace sb
