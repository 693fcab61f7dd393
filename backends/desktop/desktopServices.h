#pragma once
// The services as a desktop program provides them: music through SDL_mixer, web links in the
// system browser, the lifecycle driven by the window, and a file in the player's preferences
// folder for the store.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/desktop/desktopEffects.h"
#include "runtime/services/hostLifecycle.h"
#include "runtime/services/services.h"

struct _Mix_Music;

namespace sb {

// Music from folders of track files, searched in order: a track named "snow" plays snow.ogg or
// snow.wav from the first folder that has one (a name that already ends in .ogg or .wav is
// taken as it is). The audio device is opened at the first play. With no audio device, or no
// file for a track, nothing plays; each problem is reported once to the message sink. One
// track plays at a time: a play stops the last one, even when the new track cannot play.
// Loop counts are repeats after the first play; the largest ones mean "for ever". Sound effects
// play over the track from their own folders (desktopEffects.h); stopAll silences them too.
class DesktopSound : public Sound {
 public:
  DesktopSound(std::vector<std::string> musicDirs, MessageSink messages = {}, std::vector<std::string> effectDirs = {});
  ~DesktopSound() override;
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;

  void play(const std::string& track, double startMs, int loops) override;
  void effect(const std::string& name) override;
  void stopAll() override;
  DesktopEffects& effects() { return effects_; }

  // True while a track is playing.
  bool playing() const;
  // The file a track would play from, if there is one.
  std::optional<std::string> trackFile(const std::string& track) const;

 private:
  bool openAudio();
  void releaseMusic();
  void reportOnce(const std::string& key, const std::string& message);

  enum class Audio { Unopened, Open, Unavailable };
  std::vector<std::string> musicDirs_;
  MessageSink messages_;
  Audio audio_ = Audio::Unopened;
  _Mix_Music* music_ = nullptr;
  std::set<std::string> reported_;
  DesktopEffects effects_;
};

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
