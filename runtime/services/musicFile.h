#pragma once
// What a music file must be before a decoder is given it. A decoder trusts the header it reads:
// a WAV that says it has no channels divided by zero inside the library, an Ogg file with a
// long tail held the decoder for as long as it took to read it. So a track is checked first,
// by its size and its header, and one that fails is not played at all.
#include <cstddef>
#include <string>
#include <string_view>

namespace sb {

namespace musicLimits {
// An Ogg Vorbis track of several minutes is well within this.
constexpr std::size_t oggBytes = 4u << 20;
// Uncompressed, a WAV takes more: the program's own track of three quarters of a minute is
// about 7 MiB, and a minute and a half of stereo at 44.1 kHz fits.
constexpr std::size_t wavBytes = 16u << 20;
// How much of a file's start the check reads: a WAV's chunks before its samples, an Ogg
// file's first page.
constexpr std::size_t headBytes = 64u << 10;
constexpr int mostChannels = 8;
constexpr long lowestRate = 8000, highestRate = 192000;
}  // namespace musicLimits

enum class MusicFormat { Wav, OggVorbis };

struct MusicCheck {
  bool ok = false;
  MusicFormat format = MusicFormat::Wav;
  std::string why;  // when not ok: what is wrong, one short line ("a WAV whose format gives 0 channels")
};

// Checks a music file from its first bytes (`head`, at most headBytes of it) and its whole
// size: a PCM or floating-point WAV (RIFF WAVE) with its format chunk before its samples, whose
// channels, rate, sample size, block size and byte rate agree, with samples that lie within the
// file; or an Ogg Vorbis file whose first page holds the Vorbis identification header alone,
// with its channels, rate and block sizes in range. Each within the size limit of its kind.
MusicCheck checkMusicFile(std::string_view head, std::size_t fileSize);

}  // namespace sb
