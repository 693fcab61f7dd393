// The sound effects: the build synthesises one file for every effect the game plays, each short
// and soft, and the desktop sound plays them over the music, several at once, passing over a
// file that is missing or no sound with one line.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/dataFolder.h"
#include "backends/desktop/desktopServices.h"
#include "game/room/feedback.h"
#include "tests/app/desktop/windowFixture.h"
#include "tests/app/runProgram.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

const std::string builtEffects = dataFolderOf(SNOWBOUND_BINARY) + "/sounds";
const std::string builtMusic = dataFolderOf(SNOWBOUND_BINARY) + "/music";

// The samples of a 16-bit PCM WAV file as the generator writes it (a 44-byte header), or none.
std::vector<int> samplesOf(const fs::path& file, int& rate) {
  std::ifstream f(file, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 36, b.begin() + 40) != "data")
    return {};
  rate = int(b[24] | b[25] << 8 | b[26] << 16 | b[27] << 24);
  std::vector<int> out;
  for (size_t i = 44; i + 1 < b.size(); i += 2) out.push_back(std::int16_t(b[i] | b[i + 1] << 8));
  return out;
}

TEST(DesktopEffects, TheBuildMakesEveryEffectTheGamePlaysShortAndSoft) {
  ASSERT_EQ(Feedback::soundNames().size(), 12u);
  for (const auto& name : Feedback::soundNames()) {
    SCOPED_TRACE(name);
    fs::path file = fs::path(builtEffects) / (name + ".wav");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    int rate = 0;
    std::vector<int> s = samplesOf(file, rate);
    ASSERT_FALSE(s.empty()) << file << " is no 16-bit PCM WAV file";
    double seconds = double(s.size()) / rate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 2.5) << "an effect is short";
    int peak = 0;
    for (int v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 4000) << "loud enough to hear";
    EXPECT_LT(peak, 16000) << "softer than the music it plays over";
    // It ends in silence: no click as it stops.
    EXPECT_LT(std::abs(s.back()), 300);
  }
}

TEST(DesktopEffects, PlayOverTheMusicSeveralAtOnceAndStopWithIt) {
  testing::EnvVar audio("SDL_AUDIODRIVER", "dummy");
  std::vector<std::string> messages;
  DesktopSound sound({builtMusic}, [&](const std::string& m) { messages.push_back(m); }, {builtEffects});
  sound.play("bgSound", 0, 2147483647);
  sound.settle();  // the track loads on the sound's own thread
  if (!sound.playing()) GTEST_SKIP() << (messages.empty() ? "no audio" : messages[0]);
  for (const char* name : {"click", "pickup", "click"}) sound.effect(name);
  EXPECT_EQ(sound.effects().started(), 3u);
  EXPECT_GE(Mix_Playing(-1), 2) << "the effects sound together";
  EXPECT_TRUE(sound.playing()) << "the music goes on under them";
  sound.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(sound.playing());
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST(DesktopEffects, AMissingOrBadFileIsNamedOnceAndStaysSilent) {
  testing::EnvVar audio("SDL_AUDIODRIVER", "dummy");
  fs::path dir = testing::tempPath("effects-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder.wav");
  std::ofstream(dir / "noise.wav") << "not a sound at all";
  // A WAV header that says its samples have no channels: the decoder is never given it.
  std::ofstream(dir / "liar.wav", std::ios::binary)
      << std::string("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\0\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\x08\0\0\0", 44)
      << std::string(8, '\0');
  std::vector<std::string> messages;
  DesktopSound sound({}, [&](const std::string& m) { messages.push_back(m); }, {dir.string()});
  struct Case { const char* name; const char* said; };
  for (Case c : {Case{"absent", "no file for the effect 'absent'"}, Case{"folder", "not a regular file"},
                 Case{"noise", "neither a WAV nor an Ogg Vorbis file"}, Case{"liar", "0 channels"},
                 Case{"../escape", "no file for the effect '../escape'"}}) {
    SCOPED_TRACE(c.name);
    messages.clear();
    for (int i = 0; i < 3; ++i) sound.effect(c.name);
    if (messages.size() == 1 && messages[0].find("no audio device") != std::string::npos) GTEST_SKIP() << messages[0];
    ASSERT_EQ(messages.size(), 1u) << "once, however often it is asked for";
    EXPECT_NE(messages[0].find(c.said), std::string::npos) << messages[0];
  }
  EXPECT_EQ(sound.effects().started(), 0u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
