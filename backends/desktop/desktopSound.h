#pragma once
// Music through SDL_mixer, loaded away from the thread that draws.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backends/desktop/desktopEffects.h"
#include "runtime/services/services.h"

struct _Mix_Music;

namespace sb {

// Music from folders of track files, searched in order: a track named "snow" plays snow.ogg or
// snow.wav from the first folder that has one (a name that already ends in .ogg or .wav is
// taken as it is). The audio device is opened at the first play.
//
// A track file is checked before SDL_mixer sees it (runtime/services/musicFile.h): it must be
// a regular file within the size limit of its kind whose header holds together. One that is
// not is passed over as if it were missing, with one line naming it, and the next file plays:
// the program's own track, when the assets bring a bad one. Files are opened, checked and
// handed to the decoder on a thread of the sound's own, so a slow one never holds up the game;
// the track starts at the next update() (the desktop loop calls it every turn) once it is in.
//
// With no audio device, or no file for a track, nothing plays; each problem is reported once
// to the message sink, always from the thread that calls play, stopAll and update. One track
// plays at a time: a play stops the last one, even when the new track cannot play, and a
// track still loading when another is asked for (or stopAll is called) never starts. Loop
// counts are repeats after the first play; the largest ones mean "for ever". Sound effects play
// over the track from their own folders (desktopEffects.h); stopAll silences them too.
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
  // Starts the track asked for last once it has loaded, and passes on what loading had to say.
  void update();
  // Waits until the track asked for last has loaded or failed, then update().
  void settle();

  // True while a track is playing.
  bool playing() const;
  // The file of the track started last; empty when none.
  const std::string& playingFile() const { return playingFile_; }
  // The files a track would be tried from, in order: whatever the folders hold under its
  // names that is not a folder.
  std::vector<std::string> trackFiles(const std::string& track) const;
  // The first of them, if there is one.
  std::optional<std::string> trackFile(const std::string& track) const;

 private:
  struct Request {
    std::uint64_t wish = 0;  // which play asked for it
    std::vector<std::string> files;
    double startMs = 0;
    int loops = 0;
  };
  struct Loaded {
    std::uint64_t wish = 0;
    _Mix_Music* music = nullptr;  // null when no file would play
    std::string file;
    double startMs = 0;
    int loops = 0;
    std::vector<std::pair<std::string, std::string>> reports;  // (key, message) for reportOnce
  };

  bool openAudio();
  void releaseMusic();
  void reportOnce(const std::string& key, const std::string& message);
  void startPlaying(const Loaded& loaded);
  // The loader thread: takes the latest request, loads the first of its files that plays.
  void loadRequests();
  Loaded load(const Request& request);
  bool wanted(std::uint64_t wish);

  enum class Audio { Unopened, Open, Unavailable };
  std::vector<std::string> musicDirs_;
  MessageSink messages_;
  Audio audio_ = Audio::Unopened;
  _Mix_Music* music_ = nullptr;
  std::string playingFile_;
  std::set<std::string> reported_;
  DesktopEffects effects_;

  // Shared with the loader thread, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::uint64_t wish_ = 0;         // grows with every play and stopAll
  std::optional<Request> request_;  // asked for, not yet taken
  std::optional<Loaded> loaded_;    // loaded, not yet started
  bool loading_ = false;
  bool quit_ = false;
  std::thread loader_;
};

}  // namespace sb
