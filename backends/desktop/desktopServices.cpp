#include "backends/desktop/desktopServices.h"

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

// ---- the preferences folder and the clock ----

std::string preferencesFile(const std::string& organisation, const std::string& program, const std::string& file) {
  char* folder = SDL_GetPrefPath(organisation.c_str(), program.c_str());
  if (!folder) return {};
  std::string path = std::string(folder) + file;
  SDL_free(folder);
  return path;
}

std::uint64_t desktopMilliseconds() { return static_cast<std::uint64_t>(SDL_GetTicks64()); }

}  // namespace sb
