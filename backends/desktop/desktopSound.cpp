#include "backends/desktop/desktopSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "runtime/services/musicFile.h"
#include "runtime/services/regularFile.h"

namespace sb {

DesktopSound::DesktopSound(std::vector<std::string> musicDirs, MessageSink messages, std::vector<std::string> effectDirs)
    : musicDirs_(std::move(musicDirs)), messages_(messages), effects_(std::move(effectDirs), messages) {}

DesktopSound::~DesktopSound() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    request_.reset();
  }
  wake_.notify_all();
  // A load under way ends first; it is bounded by the size limit of a track.
  if (loader_.joinable()) loader_.join();
  if (loaded_ && loaded_->music) Mix_FreeMusic(loaded_->music);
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
  // A short buffer: a sound effect answers its touch within a frame or two.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reportOnce("audio", std::string("sound: no audio device, the game stays silent (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_ = Audio::Open;
  return true;
}

std::vector<std::string> DesktopSound::trackFiles(const std::string& track) const {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  // A track is a plain name inside a music folder, never a path that leads out of it.
  if (track.empty() || track.find('/') != std::string::npos || track.find('\\') != std::string::npos ||
      track == "." || track == "..")
    return files;
  // Whatever is there and is no folder is tried, so that a file that cannot play (a link in a
  // circle, a pipe) is named rather than silently passed over.
  auto there = [](const fs::path& p) {
    std::error_code ec;
    fs::file_status s = fs::symlink_status(p, ec);
    if (ec || !fs::exists(s)) return false;
    return !fs::is_directory(fs::status(p, ec));
  };
  for (const auto& dir : musicDirs_) {
    if (dir.empty()) continue;
    fs::path base = fs::path(dir) / track;
    auto ext = base.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".ogg" || ext == ".wav") {
      if (there(base)) files.push_back(base.string());
      continue;
    }
    for (const char* e : {".ogg", ".wav"}) {
      fs::path p = base;
      p += e;
      if (there(p)) files.push_back(p.string());
    }
  }
  return files;
}

std::optional<std::string> DesktopSound::trackFile(const std::string& track) const {
  auto files = trackFiles(track);
  if (files.empty()) return std::nullopt;
  return files.front();
}

void DesktopSound::releaseMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  playingFile_.clear();
}

void DesktopSound::play(const std::string& track, double startMs, int loops) {
  // The last track stops even when the new one cannot play: the game has moved on. So does a
  // track still loading.
  releaseMusic();
  Request request{0, trackFiles(track), startMs, loops};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    request.wish = ++wish_;
    request_.reset();
  }
  update();  // what an earlier load had to say
  if (request.files.empty()) {
    std::string where;
    for (const auto& dir : musicDirs_)
      if (!dir.empty()) where += (where.empty() ? "" : " or ") + dir;
    reportOnce("track:" + track, "sound: no file for the track '" + track + "' in " + (where.empty() ? "no music folder" : where));
    return;
  }
  if (!openAudio()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    request_ = std::move(request);
  }
  if (!loader_.joinable()) loader_ = std::thread([this] { loadRequests(); });
  wake_.notify_one();
}

void DesktopSound::effect(const std::string& name) {
  effects_.play(name, [this] { return openAudio(); });
}

void DesktopSound::stopAll() {
  releaseMusic();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++wish_;
    request_.reset();
  }
  update();
  if (audio_ == Audio::Open) Mix_HaltChannel(-1);
}

void DesktopSound::update() {
  std::optional<Loaded> loaded;
  bool current = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_) return;
    loaded.swap(loaded_);
    current = loaded->wish == wish_;
  }
  for (const auto& [key, message] : loaded->reports) reportOnce(key, message);
  if (!loaded->music) return;
  if (!current) {  // asked for before the last play or stopAll
    Mix_FreeMusic(loaded->music);
    return;
  }
  releaseMusic();
  music_ = loaded->music;
  playingFile_ = loaded->file;
  startPlaying(*loaded);
}

void DesktopSound::settle() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !loading_ && !request_; });
  }
  update();
}

void DesktopSound::startPlaying(const Loaded& loaded) {
  // SDL_mixer counts plays, not repeats: one play and `loops` more. The game's "largest
  // count" (2147483647) cannot be counted that way and means for ever, which is -1 here.
  int plays = loaded.loops <= 0 ? 1 : (loaded.loops >= INT_MAX - 1 ? -1 : loaded.loops + 1);
  double position = std::isfinite(loaded.startMs) && loaded.startMs > 0 ? loaded.startMs / 1000.0 : 0.0;
  int failed = position > 0 ? Mix_FadeInMusicPos(music_, plays, 0, position) : Mix_PlayMusic(music_, plays);
  // Some formats cannot start part-way; play from the start rather than not at all.
  if (failed != 0 && position > 0) failed = Mix_PlayMusic(music_, plays);
  if (failed != 0) reportOnce("play:" + loaded.file, "sound: cannot play " + loaded.file + " (" + Mix_GetError() + ")");
}

bool DesktopSound::playing() const { return audio_ == Audio::Open && Mix_PlayingMusic() != 0; }

// ---- the loader thread

bool DesktopSound::wanted(std::uint64_t wish) {
  std::lock_guard<std::mutex> lock(mutex_);
  return !quit_ && wish == wish_;
}

void DesktopSound::loadRequests() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || request_; });
    if (quit_) {
      // What SDL keeps for this thread (its error text) goes with it: SDL frees it only for
      // threads it started itself.
      SDL_TLSCleanup();
      return;
    }
    Request request = std::move(*request_);
    request_.reset();
    loading_ = true;
    lock.unlock();
    Loaded loaded = load(request);
    lock.lock();
    loading_ = false;
    if (loaded_ && loaded_->music) Mix_FreeMusic(loaded_->music);  // never started: a later one is in
    loaded_ = std::move(loaded);
    done_.notify_all();
  }
}

DesktopSound::Loaded DesktopSound::load(const Request& request) {
  Loaded out;
  out.wish = request.wish;
  out.startMs = request.startMs;
  out.loops = request.loops;
  for (const auto& file : request.files) {
    if (!wanted(request.wish)) return out;  // another track was asked for meanwhile
    auto passOver = [&](const std::string& why) {
      out.reports.push_back({"bad:" + file, "sound: " + file + " is not played: " + why});
    };
    // Any size is opened: the check says what a track of its kind may be.
    RegularFile f = openRegularFile(file, SIZE_MAX);
    if (!f.open()) {
      passOver(f.why);
      continue;
    }
    std::string head(std::min(f.size, musicLimits::headBytes), '\0');
    ssize_t got = ::pread(f.fd, head.data(), head.size(), 0);
    if (got < 0) {
      passOver("could not be read (" + std::string(std::strerror(errno)) + ")");
      continue;
    }
    head.resize(static_cast<size_t>(got));
    MusicCheck check = checkMusicFile(head, f.size);
    if (!check.ok) {
      passOver(check.why);
      continue;
    }
    // The decoder reads the very file that was checked, through a descriptor of its own.
    int fd = ::dup(f.fd);
    FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (!stream) {
      if (fd >= 0) ::close(fd);
      passOver("could not be opened (" + std::string(std::strerror(errno)) + ")");
      continue;
    }
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
      std::fclose(stream);
      passOver(std::string("could not be opened (") + SDL_GetError() + ")");
      continue;
    }
    Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
    if (!music) {
      passOver(std::string("the decoder refused it (") + Mix_GetError() + ")");
      continue;
    }
    out.music = music;
    out.file = file;
    return out;
  }
  return out;
}

}  // namespace sb
