// The music track the build synthesises, and how the desktop sound finds and loops it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/dataFolder.h"
#include "backends/desktop/desktopServices.h"
#include "tests/app/runProgram.h"
#include "tests/app/desktop/windowFixture.h"
#include "tests/support/musicFiles.h"
#include "tests/support/oddFiles.h"
#include "runtime/services/musicFile.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Samples are stored apart by channel, as samples[channel][position], and the length in seconds is
// taken from channel 0.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::vector<int>> samples;  // per channel
  double seconds() const { return samples.empty() ? 0 : double(samples[0].size()) / rate; }
};

// Reads a PCM WAV file; the chunks may come in any order. Fails the test on a malformed file.
std::optional<Wav> readWav(const std::string& path, std::string& why) {
  std::ifstream f(path, std::ios::binary);
  // A file that cannot be opened leaves this empty and is then refused by the size check below.
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
  // WAV numbers are little-endian: bytes 0x44 0xAC give 0xAC44, or 44100. Neither helper checks
  // bounds, so the index must already be known to fit.
  auto u16 = [&](size_t i) { return unsigned(b[i]) | unsigned(b[i + 1]) << 8; };
  auto u32 = [&](size_t i) { return u16(i) | u16(i + 2) << 16; };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    why = "not a RIFF WAVE file";
    return std::nullopt;
  }
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
  if (u32(4) + 8 != b.size()) {
    why = "the RIFF size does not match the file";
    return std::nullopt;
  }
  Wav w;
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + at, b.begin() + at + 4);
    size_t size = u32(at + 4), body = at + 8;
    if (body + size > b.size()) {
      why = "chunk '" + id + "' runs past the end";
      return std::nullopt;
    }
    if (id == "fmt ") {
      w.format = int(u16(body));
      w.channels = int(u16(body + 2));
      w.rate = int(u32(body + 4));
      w.bits = int(u16(body + 14));
      // Sample data is only taken once this is set, since splitting it needs the channel count; a
      // data chunk met earlier is passed over.
      haveFormat = true;
    } else if (id == "data" && haveFormat && w.bits == 16 && w.channels > 0) {
      w.samples.assign(size_t(w.channels), {});
      // Channels are interleaved, so in stereo the offsets 0, 2, 4, 6 go to channels 0, 1, 0, 1.
      // The int16_t cast restores the sign: 0xFFFF becomes -1. An odd last byte is dropped.
      for (size_t i = 0; i + 2 <= size; i += 2)
        w.samples[(i / 2) % size_t(w.channels)].push_back(int16_t(u16(body + i)));
      haveData = true;
    }
    // Chunks are padded to an even length that their size does not count: a body of 5 bytes is
    // followed by one pad byte.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    why = "no 16-bit format and data chunks";
    return std::nullopt;
  }
  return w;
}

// The program's own track, in the data folder beside it.
const std::string builtMusicDir = dataFolderOf(SNOWBOUND_BINARY) + "/music";
// Must stay below builtMusicDir, as globals in one file are initialised in the order they are
// defined.
const std::string builtTrack = builtMusicDir + "/bgSound.wav";

TEST(DesktopMusic, TheBuildMakesAGentleTrackOfHalfAMinuteToAMinute) {
  ASSERT_FALSE(builtMusicDir.empty());
  ASSERT_TRUE(fs::exists(builtTrack)) << builtTrack << ": the build should have synthesised it";
  std::string why;
  auto wav = readWav(builtTrack, why);
  ASSERT_TRUE(wav) << builtTrack << ": " << why;
  EXPECT_EQ(wav->format, 1) << "PCM";
  EXPECT_EQ(wav->bits, 16);
  EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << wav->rate;
  EXPECT_TRUE(wav->channels == 1 || wav->channels == 2) << wav->channels;
  EXPECT_GE(wav->seconds(), 30);
  EXPECT_LE(wav->seconds(), 60);
  for (const auto& ch : wav->samples) {
    int peak = 0;
    for (int s : ch) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 32000) << "no sample touches full scale";
    EXPECT_GT(peak, 8000) << "loud enough to hear";
    // Music all the way through: no second of it is near silence.
    size_t second = size_t(wav->rate);
    // Only whole seconds are measured; a shorter remainder at the end is left out.
    for (size_t start = 0; start + second <= ch.size(); start += second) {
      double sum = 0;
      for (size_t i = start; i < start + second; ++i) sum += double(ch[i]) * ch[i];
      // Root mean square level against full scale: -40 dB is about 328 out of 32768. Pure silence
      // gives minus infinity and fails too.
      double dbfs = 20 * std::log10(std::sqrt(sum / double(second)) / 32768);
      EXPECT_GT(dbfs, -40) << "second " << start / second << " is nearly silent";
    }
  }
}

TEST(DesktopMusic, TheBuiltTrackPassesTheCheckATrackPassesBeforeItPlays) {
  std::ifstream in(builtTrack, std::ios::binary);
  std::string track{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(track.size(), 1000u);
  MusicCheck got = checkMusicFile(std::string_view(track).substr(0, musicLimits::headBytes), track.size());
  EXPECT_TRUE(got.ok) << got.why;
}

TEST(DesktopMusic, TheTrackLoopsWithoutASeam) {
  std::string why;
  auto wav = readWav(builtTrack, why);
  ASSERT_TRUE(wav) << builtTrack << ": " << why;
  for (size_t c = 0; c < wav->samples.size(); ++c) {
    const auto& ch = wav->samples[c];
    ASSERT_GT(ch.size(), 2u);
    // From the last sample to the first is a step like any other in the music: no jump, no
    // gap of silence at either end.
    std::vector<int> steps;
    for (size_t i = 1; i < ch.size(); ++i) steps.push_back(std::abs(ch[i] - ch[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The step that only about one in a thousand exceeds. Using it instead of the largest keeps a
    // single click inside the track from excusing an equally large jump at the seam.
    int typicalBig = steps[steps.size() * 999 / 1000];
    int seam = std::abs(ch.front() - ch.back());
    EXPECT_LE(seam, typicalBig) << "channel " << c;
    auto loudness = [&](size_t from, size_t n) {
      double sum = 0;
      for (size_t i = from; i < from + n; ++i) sum += double(ch[i]) * ch[i];
      return std::sqrt(sum / double(n));
    };
    // At 22050 Hz this is 2205 samples, measured at each end of the track.
    size_t tenth = size_t(wav->rate) / 10;
    EXPECT_GT(loudness(0, tenth), 300) << "channel " << c << " starts in silence";
    EXPECT_GT(loudness(ch.size() - tenth, tenth), 300) << "channel " << c << " ends in silence";
  }
}

TEST(DesktopMusic, TheSoundPlaysTheAssetsTrackFirstAndElseTheBuiltOne) {
  fs::path base = testing::tempPath("music-order-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, which could change which
  // track is found.
  fs::remove_all(base);
  fs::create_directories(base / "plain");
  fs::create_directories(base / "own/music");
  // One byte is no playable audio, but this test only asks which file is chosen.
  std::ofstream(base / "own/music/bgSound.ogg") << "x";
  struct Case { fs::path assets; std::string expected; };
  const Case cases[] = {
      {base / "plain", builtTrack},
      {base / "own", (base / "own/music/bgSound.ogg").string()},
  };
  for (const auto& c : cases) {
    // Folders are given in order of preference. The "plain" case has no music folder at all, so
    // the search must get past a missing one.
    DesktopSound sound({(c.assets / "music").string(), builtMusicDir});
    EXPECT_EQ(sound.trackFile("bgSound").value_or("(none)"), c.expected) << c.assets;
  }
}

// A mono 16-bit WAV file of a quiet tone.
void writeToneWav(const std::string& path, int ms) {
  // For 120 ms this gives 2646 samples and 5292 bytes. The product is 32-bit, so ms must stay
  // below about 194 seconds.
  const std::uint32_t rate = 22050, samples = rate * std::uint32_t(ms) / 1000, dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { f.put(char(v & 0xff)); f.put(char(v >> 8)); };
  f << "RIFF";
  // The 36 is "WAVE" (4), the whole fmt chunk (24) and the data chunk's header (8).
  u32(36 + dataBytes);
  f << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f << "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(800 * std::sin(i * 0.06))));
}


// Whether the sound is still playing after `ms` of real time (or stops earlier).
bool stillPlayingAfter(DesktopSound& sound, int ms) {
  // Polls every 10 ms and returns as soon as the sound stops, so the full time is spent only while
  // it keeps playing.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (!sound.playing()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return sound.playing();
}

TEST(DesktopMusic, TheLargestLoopCountRepeatsForEverAndSmallOnesEnd) {
  testing::EnvVar audio("SDL_AUDIODRIVER", "dummy");
  fs::path dir = testing::tempPath("music-loops-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  writeToneWav((dir / "short.wav").string(), 120);
  std::vector<std::string> messages;
  DesktopSound sound({dir.string()}, [&](const std::string& m) { messages.push_back(m); });
  sound.play("short", 0, 2147483647);
  sound.settle();
  if (!sound.playing() && !messages.empty()) GTEST_SKIP() << messages[0];
  // Many times the track's length later it is still going.
  EXPECT_TRUE(stillPlayingAfter(sound, 1200)) << "the game's largest loop count means for ever";
  // Two plays of 120 ms end well within a few seconds.
  sound.play("short", 0, 1);
  sound.settle();
  EXPECT_FALSE(stillPlayingAfter(sound, 4000)) << "one repeat ends";
  sound.play("short", 0, 2147483647);
  sound.settle();
  ASSERT_TRUE(sound.playing());
  sound.stopAll();
  EXPECT_FALSE(sound.playing());
  EXPECT_TRUE(messages.empty()) << messages.front();
}

// A track in the assets' music folder that cannot be trusted to a decoder is passed over as
// if it were missing, with one line naming it, and the next one plays: the program's own. A
// WAV whose header said it had no channels once killed the program at every start, and an
// Ogg file with a long tail held the title while the decoder read it.
TEST(DesktopMusic, ABadTrackIsPassedOverForTheNextWithOneLine) {
  testing::EnvVar audio("SDL_AUDIODRIVER", "dummy");
  fs::path base = testing::tempPath("music-bad-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "own");
  writeToneWav((base / "own/bgSound.wav").string(), 300);
  const fs::path assets = base / "assets";
  struct Case {
    const char* what;
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* said;
  };
  auto bytes = [](std::string b) { return [b](const fs::path& p) { testing::writeBytes(p.string(), b); }; };
  const Case cases[] = {
      {"a WAV of no channels", "bgSound.wav", bytes(testing::wavFile(200, {.channels = 0})), "format gives 0 channels"},
      {"a WAV of 4-bit samples", "bgSound.wav", bytes(testing::wavFile(200, {.bits = 4})), "4-bit samples"},
      {"an Ogg file of no channels", "bgSound.ogg", bytes(testing::oggFirstPage({.channels = 0})), "gives 0 channels"},
      {"an Ogg file with a long tail", "bgSound.ogg",
       [](const fs::path& p) {
         testing::writeBytes(p.string(), testing::oggFirstPage());
         fs::resize_file(p, 8u << 20);
       },
       "more than the 4194304"},
      {"a WAV over its limit", "bgSound.wav",
       [](const fs::path& p) {
         testing::writeBytes(p.string(), testing::wavFile(200));
         fs::resize_file(p, musicLimits::wavBytes + 1);
       },
       "more than the 16777216"},
      {"an Ogg header with nothing the decoder can use after it", "bgSound.ogg",
       bytes(testing::oggFirstPage() + std::string(20000, '\0')), "the decoder refused it"},
      {"words", "bgSound.ogg", bytes("no music here"), "neither a WAV nor an Ogg Vorbis file"},
  };
  // What is no regular file, from the odd files every reader is tried with (the one over a
  // limit is above, a track's limit being its kind's).
  std::vector<testing::OddFile> odd = testing::oddFiles(0);
  odd.pop_back();
  for (size_t i = 0; i < std::size(cases) + odd.size(); ++i) {
    const bool made = i < std::size(cases);
    const std::string what = made ? cases[i].what : odd[i - std::size(cases)].what;
    if (what == "a folder") continue;  // no track file at all: the next folder's plays, unsaid
    SCOPED_TRACE(what);
    fs::remove_all(assets);
    fs::create_directories(assets);
    const fs::path bad = assets / (made ? cases[i].file : "bgSound.wav");
    if (made) cases[i].make(bad);
    else odd[i - std::size(cases)].make(bad);
    const std::string said = made ? cases[i].said : odd[i - std::size(cases)].said;
    std::vector<std::string> messages;
    DesktopSound sound({assets.string(), (base / "own").string()}, [&](const std::string& m) { messages.push_back(m); });
    sound.play("bgSound", 0, 2147483647);
    sound.settle();
    if (!messages.empty() && messages[0].find("no audio device") != std::string::npos) GTEST_SKIP() << messages[0];
    EXPECT_TRUE(sound.playing()) << "the next track plays";
    EXPECT_EQ(sound.playingFile(), (base / "own/bgSound.wav").string());
    ASSERT_EQ(messages.size(), 1u) << (messages.empty() ? "" : messages[1]);
    EXPECT_EQ(messages[0].rfind("sound: " + bad.string() + " is not played: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(said), std::string::npos) << messages[0];
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace sb
