#pragma once
// The services as a desktop program provides them: the store in the player's preferences
// folder, music through SDL_mixer, web links in the system browser, the lifecycle driven by
// the window, and our own stand-ins for the advertising services and the rating prompt (house
// adverts and a rating dialog, drawn by the StandInOverlay above the game; see
// platform/render/standins/).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/standins/houseAdverts.h"
#include "platform/render/standins/ratingDialog.h"
#include "platform/render/standins/standInOverlay.h"
#include "platform/services/hostLifecycle.h"
#include "platform/services/services.h"

struct _Mix_Music;

namespace sb {

// Music from folders of track files, searched in order: a track named "snow" plays snow.ogg or
// snow.wav from the first folder that has one (a name that already ends in .ogg or .wav is
// taken as it is). The audio device is opened at the first play. With no audio device, or no
// file for a track, nothing plays; each problem is reported once to the message sink. One
// track plays at a time: a play stops the last one, even when the new track cannot play.
// Loop counts are repeats after the first play; the largest ones mean "for ever".
class DesktopSound : public Sound {
 public:
  DesktopSound(std::vector<std::string> musicDirs, MessageSink messages = {});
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
  std::vector<std::string> musicDirs_;
  MessageSink messages_;
  Audio audio_ = Audio::Unopened;
  _Mix_Music* music_ = nullptr;
  std::set<std::string> reported_;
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

// The store's file when no path is given: Dediz.json in the player's preferences folder for
// this game (created if needed); empty when the system has no such folder.
std::string defaultStorePath();
// Where the rating dialog keeps its state: rating.json beside the store's file (or
// rating-prompt.json, should the store itself be called rating.json).
std::string ratingPathBeside(const std::string& storePath);

struct DesktopOptions {
  std::string storePath;               // empty: defaultStorePath(), or a MemoryStore if there is none
  std::vector<std::string> musicDirs;  // where the sound's track files are, searched in order
  MessageSink messages;                // problems with the store, the audio and refused links
  std::vector<PromotedGame> moreGames; // what the house adverts promote
  const ArtLibrary* art = nullptr;     // the pictures of moreGames
  MillisecondClock clock;              // real time for the adverts; SDL's tick counter when empty
  DesktopLinks::Opener openUrl;        // hands addresses to the browser; SDL_OpenURL when empty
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
  // The store's file; empty when progress is kept in memory only.
  const std::string& storePath() const { return storePath_; }
  DesktopSound& sound() { return sound_; }
  DesktopLinks& links() { return links_; }
  StandInOverlay& overlay() { return overlay_; }
  HouseAdverts& adverts() { return adverts_; }
  HouseAdverts2& adverts2() { return adverts2_; }
  RatingDialog& rating() { return rating_; }
  DesktopLifecycle& lifecycle() { return lifecycle_; }
  EventLog& events() { return events_; }

 private:
  EventLog events_;
  std::string storePath_;
  std::unique_ptr<Store> store_;
  DesktopSound sound_;
  DesktopLinks links_;
  StandInOverlay overlay_;
  HouseAdverts adverts_;
  HouseAdverts2 adverts2_;
  RatingDialog rating_;
  DesktopLifecycle lifecycle_;
};

}  // namespace sb
