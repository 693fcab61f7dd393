#include "backends/desktop/desktopServices.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>

namespace sb {

// ---- DesktopSound ----

DesktopSound::DesktopSound(std::vector<std::string> musicDirs, MessageSink messages, std::vector<std::string> effectDirs)
    : musicDirs_(std::move(musicDirs)), messages_(messages), effects_(std::move(effectDirs), messages) {}

DesktopSound::~DesktopSound() {
  releaseMusic();
  effects_.release();
  if (audio_ == Audio::Open) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void DesktopSound::reportOnce(const std::string& key, const std::string& message) {
  if (!reported_.insert(key).second) return;
  if (messages_) messages_(message);
}

bool DesktopSound::openAudio() {
  if (audio_ != Audio::Unopened) return audio_ == Audio::Open;
  audio_ = Audio::Unavailable;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportOnce("audio", std::string("sound: no audio device, the game stays silent (") + SDL_GetError() + ")");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; a missing OGG one shows when a track loads
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reportOnce("audio", std::string("sound: no audio device, the game stays silent (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_ = Audio::Open;
  return true;
}

std::optional<std::string> DesktopSound::trackFile(const std::string& track) const {
  namespace fs = std::filesystem;
  // A track is a plain name inside a music folder, never a path that leads out of it.
  if (track.empty() || track.find('/') != std::string::npos || track.find('\\') != std::string::npos ||
      track == "." || track == "..")
    return std::nullopt;
  for (const auto& dir : musicDirs_) {
    if (dir.empty()) continue;
    fs::path base = fs::path(dir) / track;
    std::error_code ec;
    auto ext = base.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if ((ext == ".ogg" || ext == ".wav") && fs::is_regular_file(base, ec)) return base.string();
    for (const char* e : {".ogg", ".wav"}) {
      fs::path p = base;
      p += e;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  return std::nullopt;
}

void DesktopSound::releaseMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void DesktopSound::play(const std::string& track, double startMs, int loops) {
  // The last track stops even when the new one cannot play: the game has moved on.
  releaseMusic();
  auto file = trackFile(track);
  if (!file) {
    std::string where;
    for (const auto& dir : musicDirs_)
      if (!dir.empty()) where += (where.empty() ? "" : " or ") + dir;
    reportOnce("track:" + track, "sound: no file for the track '" + track + "' in " + (where.empty() ? "no music folder" : where));
    return;
  }
  if (!openAudio()) return;
  music_ = Mix_LoadMUS(file->c_str());
  if (!music_) {
    reportOnce("load:" + *file, "sound: cannot play " + *file + " (" + Mix_GetError() + ")");
    return;
  }
  // SDL_mixer counts plays, not repeats: one play and `loops` more. The game's "largest
  // count" (2147483647) cannot be counted that way and means for ever, which is -1 here.
  int plays = loops <= 0 ? 1 : (loops >= INT_MAX - 1 ? -1 : loops + 1);
  double position = std::isfinite(startMs) && startMs > 0 ? startMs / 1000.0 : 0.0;
  int failed = position > 0 ? Mix_FadeInMusicPos(music_, plays, 0, position) : Mix_PlayMusic(music_, plays);
  // Some formats cannot start part-way; play from the start rather than not at all.
  if (failed != 0 && position > 0) failed = Mix_PlayMusic(music_, plays);
  if (failed != 0) reportOnce("play:" + *file, "sound: cannot play " + *file + " (" + Mix_GetError() + ")");
}

void DesktopSound::effect(const std::string& name) {
  effects_.play(name, [this] { return openAudio(); });
}

void DesktopSound::stopAll() {
  releaseMusic();
  if (audio_ == Audio::Open) Mix_HaltChannel(-1);
}

bool DesktopSound::playing() const { return audio_ == Audio::Open && Mix_PlayingMusic() != 0; }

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
