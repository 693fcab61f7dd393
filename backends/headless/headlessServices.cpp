/*
 * Turns sound, link and lifecycle calls into entries of one log held by reference, which must
 * therefore outlive these objects.
 */
#include "backends/headless/headlessServices.h"

namespace sb {

// ---- Sound, Links ----

void HeadlessSound::play(const std::string& track, double startMs, int loops) {
  events_.record(eventKind::soundPlay, {{"track", track}, {"start", jsonNumber(startMs)}, {"loops", loops}});
}

void HeadlessSound::effect(const std::string& name) {
  events_.record(eventKind::soundEffect, {{"service", "sound"}, {"effect", name}});
}

void HeadlessSound::stopAll() { events_.record(eventKind::soundStopAll); }

void HeadlessLinks::open(const std::string& url, const std::string& window) {
  if (isWebAddress(url)) {
    events_.record(eventKind::linkOpen, {{"url", url}, {"window", window}});
    return;
  }
  // The refusal is logged whether or not a message sink was given; the sink is optional, hence the
  // test before calling it.
  events_.record(eventKind::linkOpen, {{"url", url}, {"window", window}, {"refused", true}});
  if (messages_) messages_("links: refused to open '" + url + "': only http:// and https:// addresses are opened");
}

// ---- Lifecycle ----

void HeadlessLifecycle::keepAwake() { events_.record(eventKind::screenAwake); }

void HeadlessLifecycle::exit() {
  // Recorded before the base class acts, so app.exit precedes whatever that call leads to.
  events_.record(eventKind::appExit);
  HostLifecycle::exit();
}

}  // namespace sb
