// The web page's track, as its build chooses it: a track of the assets that the game plays is
// the page's, one it would not play is passed over with one line for the synthesised track.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/runProgram.h"
#include "tests/support/musicFiles.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a page that was never written fails
// the comparisons below instead of throwing.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(EncodeMusic, APageTrackTheGameWouldNotPlayIsPassedOverForTheSynthesisedOne) {
  if (std::system("command -v oggenc >/dev/null 2>&1") != 0) GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
  // The process id keeps runs side by side apart; the folder is cleared first because a failed
  // ASSERT leaves the test before the removal at its end.
  const fs::path base = testing::tempPath("encodeMusic-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "assets");
  const fs::path synthesised = base / "synthesised.wav", out = base / "page/bgSound.ogg";
  testing::writeBytes(synthesised.string(), testing::wavFile(300, {.channels = 2, .rate = 44100}));
  struct Case {
    const char* what;
    const char* file;  // in the assets' music folder
    std::string bytes;
    const char* said;  // empty: the assets' track is the page's
  };
  // Only filler follows the first page, so this case passes only if that page is enough for the
  // track to be accepted and its bytes are copied unchanged.
  const std::string ownOgg = testing::oggFirstPage() + std::string(64, 'v');
  const Case cases[] = {
      {"a WAV of no channels", "bgSound.wav", testing::wavFile(100, {.channels = 0}), "format gives 0 channels"},
      {"an Ogg file of no channels", "bgSound.ogg", testing::oggFirstPage({.channels = 0}), "gives 0 channels"},
      {"words", "bgSound.ogg", "no music", "neither a WAV nor an Ogg Vorbis file"},
      {"an Ogg file the game plays", "bgSound.ogg", ownOgg, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the first case's bgSound.wav would lie beside the second's bgSound.ogg, and a
    // page left by one case could pass for the next one's.
    fs::remove_all(base / "assets");
    fs::remove_all(base / "page");
    fs::create_directories(base / "assets");
    const fs::path track = base / "assets" / c.file;
    testing::writeBytes(track.string(), c.bytes);
    const fs::path said = base / "said.txt";
    std::string command = std::string(SNOWBOUND_SOURCE_DIR) + "/tools/web/encode-music '" + SNOWBOUND_CHECK_MUSIC + "' '" +
                          (base / "assets").string() + "' '" + synthesised.string() + "' '" + out.string() + "' 2>'" +
                          said.string() + "'";
    // A track passed over still exits with 0: the script reports it and carries on.
    ASSERT_EQ(std::system(command.c_str()), 0) << readAll(said);
    const std::string page = readAll(out), line = readAll(said);
    if (std::string(c.said).empty()) {
      EXPECT_EQ(page, c.bytes);
      EXPECT_EQ(line, "");
      continue;
    }
    EXPECT_EQ(page.rfind("OggS", 0), 0u) << "an Ogg file, encoded from the synthesised track";
    // The refused Ogg file starts with OggS too, so the check above alone would accept a plain
    // copy of it.
    EXPECT_NE(page, c.bytes);
    EXPECT_EQ(line.rfind("encode-music: " + track.string() + ": ", 0), 0u) << line;
    // One newline, with the ending checked below, means standard error holds this line and nothing
    // else.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_NE(line.find(c.said), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("; the page plays the program's own track\n")) << line;
  }
  fs::remove_all(base);
}

}  // namespace
}  // namespace sb
