#pragma once
// The services as a desktop program provides them: the store in the player's preferences
// folder, music through SDL_mixer, web links in the system browser, and the lifecycle driven
// by the window. Advertising and the rating prompt have no desktop counterpart yet; they
// show nothing and answer "no advert ready" and "not rated".
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/services/services.h"

struct _Mix_Music;

namespace sb {

// Music from a folder of track files: a track named "snow" plays snow.ogg or snow.wav (a name
// that already ends in .ogg or .wav is taken as it is). The audio device is opened at the
// first play. With no audio device, or no file for a track, nothing plays; each problem is
// reported once to the message sink. One track plays at a time: a play stops the last one,
// even when the new track cannot play.
class DesktopSound : public Sound {
 public:
  DesktopSound(std::string musicDir, MessageSink messages = {});
  ~DesktopSound() override;
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;

  void play(const std::string& track, double startMs, int loops) override;
  void stopAll() override;

  // True while a track is playing.
  bool playing() const;
  // The file a track would play from, if there is one.
  std::optional<std::string> trackFile(const std::string& track) const;

 private:
  bool openAudio();
  void releaseMusic();
  void reportOnce(const std::string& key, const std::string& message);

  enum class Audio { Unopened, Open, Unavailable };
  std::string musicDir_;
  MessageSink messages_;
  Audio audio_ = Audio::Unopened;
  _Mix_Music* music_ = nullptr;
  std::set<std::string> reported_;
};

// Opens web addresses in the system browser; anything else is refused and reported.
class DesktopLinks : public Links {
 public:
  explicit DesktopLinks(MessageSink messages = {}) : messages_(std::move(messages)) {}
  void open(const std::string& url, const std::string& window) override;

 private:
  MessageSink messages_;
};

class DesktopAdverts : public Adverts {
 public:
  void setUnits(const std::string&, const std::string&) override {}
  void showBanner(const std::string&, const std::string&) override {}
  bool interstitialReady() override { return false; }
  void showInterstitial() override {}
  void loadInterstitial() override {}
};

// Never shows an advert, so shown and hidden never fire.
class DesktopAdverts2 : public Adverts2 {
 public:
  void setup(int, const std::string&) override {}
  void load() override {}
  void show() override {}
};

class DesktopRating : public RatingPrompt {
 public:
  void create(const std::string&, const std::string&, const std::string&, const std::string&,
              const std::string&, const std::string&, int, int, int) override {}
  bool rated() override { return false; }
  void show(const std::string&, const std::string&) override {}
  void launched() override {}
};

// The processor family this program was built for: "x86", "ARM" or "other".
std::string buildArchitecture();

// The window's loop reports focus and keys through activate/deactivate/pressKey, and ends
// once exitRequested() is true.
class DesktopLifecycle : public Lifecycle {
 public:
  void keepAwake() override;
  void exit() override { exitRequested_ = true; }
  std::string architecture() override { return buildArchitecture(); }
  // The desktop window always fills itself with the stage and the player chooses full screen
  // (--windowed, F11), so the game's request is only kept.
  void stageSetup(const std::string& align, const std::string& scale, bool fullScreen) override;

  bool exitRequested() const { return exitRequested_; }
  void activate() { activated_.emit(); }
  void deactivate() { deactivated_.emit(); }
  // True when a callback handled the key.
  bool pressKey(const std::string& key) { return keyDown_.emit(key); }

  struct StageSetup {
    std::string align, scale;
    bool fullScreen = false;
  };
  const std::optional<StageSetup>& lastStageSetup() const { return stage_; }

 private:
  bool exitRequested_ = false;
  std::optional<StageSetup> stage_;
};

// The store's file when no path is given: Dediz.json in the player's preferences folder for
// this game (created if needed); empty when the system has no such folder.
std::string defaultStorePath();

struct DesktopOptions {
  std::string storePath;  // empty: defaultStorePath(), or a MemoryStore if there is none
  std::string musicDir;   // where the sound's track files are
  MessageSink messages;   // problems with the store, the audio and refused links
};

// One desktop backend of each service. The event log is kept for the Services bundle; the
// desktop backends record nothing in it.
class DesktopServices {
 public:
  explicit DesktopServices(DesktopOptions options);
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  Services services();

  Store& store() { return *store_; }
  DesktopSound& sound() { return sound_; }
  DesktopLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  EventLog events_;
  std::unique_ptr<Store> store_;
  DesktopSound sound_;
  DesktopLinks links_;
  DesktopAdverts adverts_;
  DesktopAdverts2 adverts2_;
  DesktopRating rating_;
  DesktopLifecycle lifecycle_;
};

}  // namespace sb
