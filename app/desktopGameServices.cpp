/*
 * Builds the services a desktop run hands to the game. The store's path decides where all lasting
 * data goes: saved progress, the level record and the rating state are neighbouring files, or all
 * stay in memory when that path is empty. Adverts, interstitials and the rating prompt draw on one
 * shared overlay, whose link clicks go to the links service.
 */
#include "app/desktopGameServices.h"

#include <filesystem>

#include "app/resumeFile.h"
#include "game/services/storeKeys.h"

namespace sb {

std::string defaultStorePath() { return preferencesFile("Snowbound", "snowbound", "Dediz.json"); }

std::string ratingPathBeside(const std::string& storePath) {
  namespace fs = std::filesystem;
  fs::path store(storePath);
  fs::path rating = store.parent_path() / "rating.json";
  // Compared as path text, without looking at the disk: a store at saves/rating.json moves the
  // state to saves/rating-prompt.json.
  if (rating == store) rating = store.parent_path() / "rating-prompt.json";
  return rating.string();
}

namespace {
std::unique_ptr<Store> openStore(const std::string& path, const DesktopOptions& o) {
  if (path.empty()) {
    if (o.messages) o.messages("store: no folder for saved progress; progress is kept until the game closes");
    return std::make_unique<MemoryStore>(nullptr, o.messages);
  }
  return std::make_unique<FileStore>(path, knownStoreKeys(), o.messages);
}

std::unique_ptr<Store> openRatingState(const std::string& storePath, const MessageSink& messages) {
  MessageSink tagged;
  // An empty sink stays empty; wrapped, it would look usable and throw on its first message.
  if (messages) tagged = [messages](const std::string& m) { messages("rating prompt: " + m); };
  // Without a folder for progress, the prompt's answers last as long as the game.
  if (storePath.empty()) return std::make_unique<MemoryStore>(nullptr, tagged);
  return std::make_unique<FileStore>(ratingPathBeside(storePath), knownStoreKeys(), tagged);
}

MillisecondClock realClock(MillisecondClock given) {
  if (given) return given;
  return [] { return desktopMilliseconds(); };
}
}  // namespace

// Members are initialised in the order the class declares them, so the path is settled before the
// files that depend on it, and the overlay exists before its three users.
DesktopServices::DesktopServices(DesktopOptions options)
    : storePath_(options.storePath.empty() ? defaultStorePath() : options.storePath),
      store_(openStore(storePath_, options)),
      resume_(resumeDocumentBeside(storePath_, options.messages)),
      sound_(options.musicDirs, options.messages, options.effectDirs),
      links_(options.messages, options.openUrl),
      overlay_(StandInOverlay::Options{options.moreGames, options.art,
                                       [this](const std::string& url) { links_.open(url, "_blank"); }}),
      adverts_(overlay_, realClock(options.clock)),
      interstitials_(overlay_),
      rating_(overlay_, openRatingState(storePath_, options.messages)) {}

Services DesktopServices::services() {
  return Services{*store_, sound_, links_, adverts_, interstitials_, rating_, lifecycle_, events_, *resume_};
}

}  // namespace sb
