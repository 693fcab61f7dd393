#pragma once
// The services as a desktop program provides them: music through SDL_mixer (desktopSound.h), web links in the
// system browser, the lifecycle driven by the window, and a file in the player's preferences
// folder for the store.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/desktop/desktopSound.h"
#include "runtime/services/hostLifecycle.h"
#include "runtime/services/services.h"

namespace sb {

// Opens web addresses in the system browser; anything else is refused and reported, and
// never reaches the browser.
class DesktopLinks : public Links {
 public:
  // What hands an address to the browser; SDL_OpenURL when empty. Returns 0 on success,
  // as SDL does.
  using Opener = std::function<int(const std::string&)>;
  explicit DesktopLinks(MessageSink messages = {}, Opener opener = {});
  void open(const std::string& url, const std::string& window) override;

 private:
  MessageSink messages_;
  Opener opener_;
};

// The processor family this program was built for: "x86", "ARM" or "other".
std::string buildArchitecture();

// The window's loop reports focus and keys through activate/deactivate/pressKey, and ends
// once exitRequested() is true.
// The desktop window always fills itself with the stage and the player chooses full screen
// (--windowed, F11), so the game's stage request is only kept.
class DesktopLifecycle : public HostLifecycle {
 public:
  void keepAwake() override;
  std::string architecture() override { return buildArchitecture(); }
};

// A file in the player's preferences folder for this program (the folder is created if needed);
// empty when the system has no such folder.
std::string preferencesFile(const std::string& organisation, const std::string& program, const std::string& file);

// Milliseconds since SDL started, for what needs real time.
std::uint64_t desktopMilliseconds();

}  // namespace sb
