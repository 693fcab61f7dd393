/*
 * Builds the desktop backends and hands them out as one bundle. The constructor settles the
 * store's path first, and both the saved progress and the rating state are opened from it; an
 * empty path means there is no folder to write to, and both are then kept in memory. The adverts
 * and the rating dialog share one overlay, whose links pass through the same address check as the
 * game's own.
 */
#include "platform/desktop/desktopServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>

namespace sb {

// ---- DesktopLinks ----

DesktopLinks::DesktopLinks(MessageSink messages, Opener opener)
    : messages_(std::move(messages)), opener_(std::move(opener)) {
  // From here on opener_ is never empty, so open() calls it without a test.
  if (!opener_) opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()); };
}

void DesktopLinks::open(const std::string& url, const std::string&) {
  // Only web addresses go to the browser: a file:, javascript: or other scheme, an address
  // with spaces or control characters, could make the system open or run something else.
  if (!isWebAddress(url)) {
    if (messages_) messages_("links: refused to open '" + url + "': only http:// and https:// addresses are opened");
    return;
  }
  if (opener_(url) != 0 && messages_) messages_("links: cannot open '" + url + "' (" + SDL_GetError() + ")");
}

// ---- DesktopLifecycle ----

std::string buildArchitecture() {
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
  return "x86";
#elif defined(__aarch64__) || defined(__arm__) || defined(_M_ARM64) || defined(_M_ARM)
  return "ARM";
#else
  return "other";
#endif
}

void DesktopLifecycle::keepAwake() { SDL_DisableScreenSaver(); }

// ---- DesktopServices ----

std::string defaultStorePath() {
  char* folder = SDL_GetPrefPath("Snowbound", "snowbound");
  // Null means no folder could be had; the empty result makes openStore() and openRatingState()
  // choose memory.
  if (!folder) return {};
  std::string path = std::string(folder) + "Dediz.json";
  // SDL allocated the string, so SDL must free it, and only after the copy above.
  SDL_free(folder);
  return path;
}

std::string ratingPathBeside(const std::string& storePath) {
  namespace fs = std::filesystem;
  fs::path store(storePath);
  fs::path rating = store.parent_path() / "rating.json";
  // Keeps the two stores off one path: saves/Dediz.json gives saves/rating.json, but
  // saves/rating.json gives saves/rating-prompt.json.
  if (rating == store) rating = store.parent_path() / "rating-prompt.json";
  return rating.string();
}

namespace {
std::unique_ptr<Store> openStore(const std::string& path, const DesktopOptions& o) {
  if (path.empty()) {
    if (o.messages) o.messages("store: no folder for saved progress; progress is kept until the game closes");
    return std::make_unique<MemoryStore>(nullptr, o.messages);
  }
  return std::make_unique<FileStore>(path, o.messages);
}

std::unique_ptr<Store> openRatingState(const std::string& storePath, const MessageSink& messages) {
  MessageSink tagged;
  // With no sink, tagged stays empty too; a lambda around an empty function would throw when
  // called. The sink is captured by copy because the caller's options end with the constructor.
  if (messages) tagged = [messages](const std::string& m) { messages("rating prompt: " + m); };
  // Without a folder for progress, the prompt's answers last as long as the game.
  if (storePath.empty()) return std::make_unique<MemoryStore>(nullptr, tagged);
  return std::make_unique<FileStore>(ratingPathBeside(storePath), tagged);
}

MillisecondClock realClock(MillisecondClock given) {
  if (given) return given;
  return [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
}
}  // namespace

// Members are initialised in the order the header declares them, whatever the order here:
// storePath_ must stay before store_ and rating_, and overlay_ before the adverts and the dialog
// that take it. The overlay's callback holds this, so the object must stay where it was built.
DesktopServices::DesktopServices(DesktopOptions options)
    : storePath_(options.storePath.empty() ? defaultStorePath() : options.storePath),
      store_(openStore(storePath_, options)),
      sound_(options.musicDirs, options.messages),
      links_(options.messages, options.openUrl),
      overlay_(StandInOverlay::Options{options.moreGames, options.art,
                                       [this](const std::string& url) { links_.open(url, "_blank"); }}),
      adverts_(overlay_, realClock(options.clock)),
      adverts2_(overlay_),
      rating_(overlay_, openRatingState(storePath_, options.messages)) {}

Services DesktopServices::services() {
  return Services{*store_, sound_, links_, adverts_, adverts2_, rating_, lifecycle_, events_};
}

}  // namespace sb
