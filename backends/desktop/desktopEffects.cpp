/*
 * Turns an effect name into a decoded chunk and starts it on a mixer channel. The first play finds
 * the file, reads, checks and decodes it, and keeps the outcome in the chunk map; later plays go
 * straight from the map to the mixer. Releasing empties that map, so the next play starts again
 * from the file.
 */
#include "backends/desktop/desktopEffects.h"

#include <SDL_mixer.h>

#include <filesystem>

#include "runtime/services/musicFile.h"
#include "runtime/services/regularFile.h"

namespace sb {

DesktopEffects::DesktopEffects(std::vector<std::string> folders, MessageSink messages)
    : folders_(std::move(folders)), messages_(std::move(messages)) {}

DesktopEffects::~DesktopEffects() { release(); }

void DesktopEffects::release() {
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  chunks_.clear();
  // Closing the device drops SDL_mixer's channels, so the next play must allocate them again.
  channelsSet_ = false;
}

void DesktopEffects::reportOnce(const std::string& key, const std::string& message) {
  // The key stays known after release(), so an effect that fails again on a reload isn't reported
  // twice.
  if (!reported_.insert(key).second) return;
  if (messages_) messages_(message);
}

std::optional<std::string> DesktopEffects::fileOf(const std::string& name) const {
  namespace fs = std::filesystem;
  // An effect is a plain name inside an effect folder, never a path that leads out of it.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
      name == "..")
    return std::nullopt;
  for (const auto& dir : folders_) {
    if (dir.empty()) continue;
    // With folders a and b, "click" tries a/click.wav, a/click.ogg, b/click.wav, then b/click.ogg.
    for (const char* ext : {".wav", ".ogg"}) {
      fs::path p = fs::path(dir) / (name + ext);
      std::error_code ec;
      // Links aren't followed here: a dangling one still counts as found and ends the search.
      if (fs::exists(fs::symlink_status(p, ec))) return p.string();
    }
  }
  return std::nullopt;
}

void DesktopEffects::play(const std::string& name, const std::function<bool()>& audio) {
  auto known = chunks_.find(name);
  if (known == chunks_.end()) {
    auto file = fileOf(name);
    if (!file) {
      reportOnce("effect:" + name, "sound: no file for the effect '" + name + "'");
      return;
    }
    // Decoding converts to the open device's format, so the device comes first. Returning without
    // an entry lets a later play try again.
    if (!audio || !audio()) return;
    Mix_Chunk* chunk = nullptr;
    // The bytes checked are the bytes played: read once, checked, handed to the decoder.
    FileBytes f = readRegularFile(*file, maxFileBytes);
    MusicCheck check = f.read() ? checkMusicFile(f.bytes, f.bytes.size()) : MusicCheck{};
    if (!f.read()) {
      reportOnce("effect:" + name, "sound: the effect '" + name + "' stays silent: " + f.message(*file));
    } else if (!check.ok) {
      reportOnce("effect:" + name, "sound: the effect '" + name + "' stays silent: " + *file + " is " + check.why);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
               !rw || !(chunk = Mix_LoadWAV_RW(rw, 1))) {
      reportOnce("effect:" + name, "sound: cannot read " + *file + " (" + Mix_GetError() + ")");
    }
    // A failure is stored as null, which keeps later plays from reading the file again until
    // release().
    known = chunks_.emplace(name, chunk).first;
  }
  if (!known->second) return;
  if (!audio || !audio()) return;
  if (!channelsSet_) {
    Mix_AllocateChannels(channels);
    channelsSet_ = true;
  }
  // The first free channel; with every channel busy, the oldest effect gives way.
  if (Mix_PlayChannel(-1, known->second, 0) < 0) {
    Mix_HaltChannel(0);
    if (Mix_PlayChannel(0, known->second, 0) < 0) return;
  }
  ++started_;
}

}  // namespace sb
