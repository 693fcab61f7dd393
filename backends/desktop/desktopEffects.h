#pragma once
// Sound effects through SDL_mixer, over the music: an effect named "click" plays click.wav (or
// click.ogg) from the first of the effect folders that has one. Each file is read at its
// effect's first play and kept; an effect plays on a mixer channel of its own, so several
// sound at once and none stops the music. A file is checked as a music track is before
// SDL_mixer sees its bytes (runtime/services/regularFile.h, musicFile.h): a regular file of at
// most maxFileBytes whose header holds together. One that is not, or that SDL_mixer cannot
// read, is passed over with one line naming it, and that effect stays silent. With no audio
// device nothing plays.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/services/store.h"  // MessageSink

struct Mix_Chunk;

namespace sb {

class DesktopEffects {
 public:
  static constexpr std::uintmax_t maxFileBytes = 4u << 20;
  static constexpr int channels = 16;

  DesktopEffects(std::vector<std::string> folders, MessageSink messages = {});
  ~DesktopEffects();
  DesktopEffects(const DesktopEffects&) = delete;
  DesktopEffects& operator=(const DesktopEffects&) = delete;

  // Plays the effect once; `audio` opens the audio device if need be and says whether it is open.
  void play(const std::string& name, const std::function<bool()>& audio);
  // The file an effect would play from, if there is one.
  std::optional<std::string> fileOf(const std::string& name) const;
  // Lets go of every effect read so far (before the audio device closes).
  void release();
  // How many effects have started playing.
  std::uint64_t started() const { return started_; }

 private:
  void reportOnce(const std::string& key, const std::string& message);

  std::vector<std::string> folders_;
  MessageSink messages_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null for an effect that cannot play
  std::set<std::string> reported_;
  bool channelsSet_ = false;
  std::uint64_t started_ = 0;
};

}  // namespace sb
