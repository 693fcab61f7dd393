/*
 * Builds the web services over one shared key-value storage, the browser's where it is available
 * and a map in memory otherwise, and hands them to the game as one set.
 */
#include "web/program/webGameServices.h"

namespace sb {

namespace {
// The returned sink captures copies of both arguments, so it may outlive them.
MessageSink tagged(const MessageSink& messages, const std::string& tag) {
  return [messages, tag](const std::string& m) { messages(tag + m); };
}
}  // namespace

// The order of the members matters: messages_ and storage_ must exist before the stores that take
// them. The overlay's link callback captures `this`, so the object has to stay where it was built.
WebServices::WebServices(WebOptions options)
    : messages_(options.messages ? options.messages : consoleWarnings()),
      storage_(BrowserStorage::available() ? std::unique_ptr<KeyValueStorage>(std::make_unique<BrowserStorage>())
                                           : std::make_unique<MapStorage>()),
      store_(std::make_unique<LocalStore>(*storage_, "Dediz", messages_)),
      resume_(*storage_, "Dediz.resume", messages_),
      sound_(options.musicFolder, messages_),
      links_(messages_),
      overlay_(StandInOverlay::Options{options.moreGames, options.art,
                                       [this](const std::string& url) { links_.open(url, "_blank"); }}),
      adverts_(overlay_, [] { return pageMilliseconds(); }),
      interstitials_(overlay_),
      rating_(overlay_, std::make_unique<LocalStore>(*storage_, "rating", tagged(messages_, "rating prompt: "))) {
  if (!BrowserStorage::available())
    messages_("store: this browser keeps no local storage for the page; progress lasts until the page closes");
}

Services WebServices::services() {
  return Services{*store_, sound_, links_, adverts_, interstitials_, rating_, lifecycle_, events_, resume_};
}

}  // namespace sb
