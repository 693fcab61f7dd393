// The check a music file passes before a decoder sees it (the program's own track passes it:
// tests/app/desktop/desktopMusicTest.cpp): sound WAV and Ogg Vorbis headers pass; a header whose fields do not hold together, a file of
// another kind or one over its size limit is refused in one line saying what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "runtime/services/musicFile.h"
#include "tests/support/musicFiles.h"

namespace sb {
namespace {

using testing::OggHeader;
using testing::WavHeader;

// Runs the header check over files built in memory, handing it only the leading bytes and,
// separately, a total size. A size of 0 means the true length of the bytes, so a case can claim a
// huge file without building one. Both tests walk a table: sound headers must pass, and broken
// ones must fail with a reason that contains the expected words.
MusicCheck check(const std::string& file, std::size_t size = 0) {
  // substr stops at the end of a shorter file, so files smaller than headBytes are passed whole,
  // down to an empty one.
  return checkMusicFile(std::string_view(file).substr(0, musicLimits::headBytes), size ? size : file.size());
}

TEST(MusicFile, SoundHeadersPass) {
  struct Case {
    const char* what;
    std::string file;
  };
  // Each case names only the header fields it changes; the others keep the builder's defaults.
  const Case cases[] = {
      {"mono 16-bit", testing::wavFile(50)},
      {"stereo 16-bit at 44.1 kHz", testing::wavFile(50, {.channels = 2, .rate = 44100})},
      {"8-bit", testing::wavFile(50, {.bits = 8})},
      {"24-bit", testing::wavFile(50, {.bits = 24})},
      {"32-bit floating point", testing::wavFile(50, {.format = 3, .bits = 32})},
      {"Ogg Vorbis", testing::oggFirstPage() + std::string(100, 'x')},
      {"Ogg Vorbis, mono at 22.05 kHz", testing::oggFirstPage({.channels = 1, .rate = 22050})},
  };
  for (const auto& c : cases) {
    MusicCheck got = check(c.file);
    // The reason is printed on failure, and the loop goes on to the remaining cases.
    EXPECT_TRUE(got.ok) << c.what << ": " << got.why;
  }
}

TEST(MusicFile, WhatADecoderCouldNotTrustIsRefused) {
  struct Case {
    const char* what;
    std::string file;
    // A part of the expected reason, not the whole line, so the wording around it is free to
    // change.
    std::string said;
    std::size_t size = 0;  // the file's size, when it is not the bytes'
  };
  const std::string wav = testing::wavFile(50);
  // The two cut files rely on the plain WAV layout: 12 bytes of RIFF header, then a 24-byte format
  // chunk. 36 bytes end just before the samples, while 30 stop inside the format chunk. In the Ogg
  // cases one byte holds both block sizes as powers of two, the short one in the low half: 0xb5
  // gives 2^5 and 2^11, and 0x9a gives 2^10 and 2^9, a short block longer than the long one.
  const Case cases[] = {
      {"no channels", testing::wavFile(50, {.channels = 0}), "format gives 0 channels"},
      {"nine channels", testing::wavFile(50, {.channels = 9}), "format gives 9 channels"},
      {"a rate of 0", testing::wavFile(0, {.rate = 0}), "a rate of 0 Hz"},
      {"a rate of 500 kHz", testing::wavFile(1, {.rate = 500000}), "a rate of 500000 Hz"},
      {"4-bit samples", testing::wavFile(50, {.bits = 4}), "4-bit samples"},
      {"12-bit samples", testing::wavFile(50, {.bits = 12}), "12-bit samples"},
      {"blocks of 0 bytes", testing::wavFile(50, {.blockAlign = 0}), "blocks of 0 bytes"},
      {"blocks too large", testing::wavFile(50, {.blockAlign = 6}), "blocks of 6 bytes"},
      {"a wrong byte rate", testing::wavFile(50, {.byteRate = 7}), "7 bytes a second"},
      {"compressed samples", testing::wavFile(50, {.format = 2}), "format 2"},
      {"samples before the format", testing::wavFile(50, {.dataFirst = true}), "samples come before its format chunk"},
      {"samples past the end", testing::wavFile(50, {.dataSize = 1 << 30}), "'data' chunk runs past its end"},
      {"no samples", wav.substr(0, 36), "without samples"},
      {"a cut format chunk", wav.substr(0, 30), "runs past its end"},
      {"a WAV over the limit", wav, "more than the 16777216", musicLimits::wavBytes + 1},
      {"an Ogg file without channels", testing::oggFirstPage({.channels = 0}), "gives 0 channels"},
      {"an Ogg file at 0 Hz", testing::oggFirstPage({.rate = 0}), "a rate of 0 Hz"},
      {"blocks too small", testing::oggFirstPage({.blockSizes = 0xb5}), "block sizes 2^5 and 2^11"},
      {"blocks too large", testing::oggFirstPage({.blockSizes = 0xe8}), "block sizes 2^8 and 2^14"},
      {"blocks the wrong way round", testing::oggFirstPage({.blockSizes = 0x9a}), "block sizes 2^10 and 2^9"},
      {"an unframed header", testing::oggFirstPage({.framing = 0}), "not framed"},
      {"a later page first", testing::oggFirstPage({.pageType = 0}), "does not begin a stream"},
      {"Vorbis of version 1", testing::oggFirstPage({.version = 1}), "version 1"},
      {"another codec", testing::oggFirstPage({.codec = "OpusHead"}), "does not begin with a Vorbis identification header"},
      {"an Ogg file over the limit", testing::oggFirstPage(), "more than the 4194304", musicLimits::oggBytes + 1},
      {"text", "just some words, no music", "neither a WAV nor an Ogg Vorbis file"},
      {"nothing", "", "neither a WAV nor an Ogg Vorbis file"},
  };
  for (const auto& c : cases) {
    // Only the two over-limit cases set a size, one byte past the limit; for the others it is 0
    // and the real length is used.
    MusicCheck got = check(c.file, c.size);
    EXPECT_FALSE(got.ok) << c.what;
    EXPECT_NE(got.why.find(c.said), std::string::npos) << c.what << ": " << got.why;
    EXPECT_EQ(got.why.find('\n'), std::string::npos) << got.why;
  }
}

}  // namespace
}  // namespace sb
