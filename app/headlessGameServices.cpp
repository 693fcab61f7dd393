/*
 * Assembles the recording services of a headless run around one event log and one overlay stack.
 * Adverts, interstitials and the rating prompt share the stack, so close() can ask it what is on
 * top and pass the closing to the service in charge of that kind.
 */
#include "app/headlessGameServices.h"

#include "app/resumeFile.h"
#include "game/services/storeKeys.h"

namespace sb {

// ---- HeadlessServices ----

namespace {
std::unique_ptr<Store> makeStore(const HeadlessOptions& options, EventLog& events) {
  if (options.storePath.empty()) return std::make_unique<MemoryStore>(&events, options.messages);
  return std::make_unique<FileStore>(options.storePath, knownStoreKeys(), options.messages, &events);
}
}  // namespace

// Only the clock is moved out of options; the later initialisers still read its path and sink.
HeadlessServices::HeadlessServices(HeadlessOptions options)
    : events_(std::move(options.clock)),
      store_(makeStore(options, events_)),
      resume_(resumeDocumentBeside(options.storePath, options.messages)),
      sound_(events_),
      links_(events_, options.messages),
      adverts_(events_, overlays_),
      interstitials_(events_, overlays_),
      rating_(events_, overlays_),
      lifecycle_(events_) {}

Services HeadlessServices::services() {
  return Services{*store_, sound_, links_, adverts_, interstitials_, rating_, lifecycle_, events_, *resume_};
}

void HeadlessServices::setDisplay(bool on) {
  adverts_.setDisplay(on);
  interstitials_.setDisplay(on);
  rating_.setDisplay(on);
}

bool HeadlessServices::close() {
  auto kind = overlays_.top();
  if (!kind) return false;
  // The names cross over here: the interstitial kind belongs to adverts_, and ads2 to
  // interstitials_.
  if (*kind == overlayKind::interstitial) return adverts_.close();
  if (*kind == overlayKind::ads2) return interstitials_.close();
  if (*kind == overlayKind::rate) return rating_.close();
  return overlays_.lower(*kind);
}

}  // namespace sb
