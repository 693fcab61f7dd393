/*
 * Decides from a file's opening bytes and its full size whether it is a WAV or Ogg Vorbis track
 * the game plays. checkMusicFile picks the format by signature and hands over to checkWav, which
 * walks the chunks, or checkOgg, which reads one page. The first mismatch ends the check with a
 * reason. Sample data is not examined, so a pass speaks only for headers and sizes.
 */
#include "runtime/services/musicFile.h"

#include <cstdint>

namespace sb {

namespace {

using namespace musicLimits;

// Both readers take little-endian values without a bounds check, so callers test the length first.
// The unsigned char casts keep a byte of 0x80 or more from sign-extending into the higher bits.
std::uint32_t u16(std::string_view b, std::size_t at) {
  return std::uint32_t(static_cast<unsigned char>(b[at])) | std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8;
}
std::uint32_t u32(std::string_view b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

MusicCheck refused(MusicFormat format, std::string why) { return {false, format, std::move(why)}; }

bool rateInRange(std::uint32_t rate) { return rate >= lowestRate && rate <= highestRate; }

std::string rateRange() { return std::to_string(lowestRate) + " to " + std::to_string(highestRate) + " Hz"; }

// The format chunk: what the samples are, each field agreeing with the others.
MusicCheck checkWavFormat(std::string_view fmt, std::uint32_t& blockBytes) {
  const MusicFormat wav = MusicFormat::Wav;
  if (fmt.size() < 16) return refused(wav, "a WAV whose format chunk is " + std::to_string(fmt.size()) + " bytes, too short");
  std::uint32_t tag = u16(fmt, 0), channels = u16(fmt, 2), rate = u32(fmt, 4), byteRate = u32(fmt, 8),
                blockAlign = u16(fmt, 12), bits = u16(fmt, 14);
  if (tag == 0xFFFE) {  // extensible: the true format is the first two bytes of its sub-format
    static constexpr std::string_view guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    // The length test comes first so that the two tag bytes at 24 and the 14 bytes at 26 are there
    // to read. The inner tag then replaces the outer one for the tests below.
    if (fmt.size() < 40 || fmt.substr(26, 14) != guidTail) return refused(wav, "a WAV of an extensible format the game does not play");
    tag = u16(fmt, 24);
  }
  bool pcm = tag == 1, floating = tag == 3;
  if (!pcm && !floating) return refused(wav, "a WAV of format " + std::to_string(tag) + ", neither PCM nor floating point");
  if (channels < 1 || channels > static_cast<std::uint32_t>(mostChannels))
    return refused(wav, "a WAV whose format gives " + std::to_string(channels) + " channels (1 to " + std::to_string(mostChannels) + " play)");
  if (!rateInRange(rate)) return refused(wav, "a WAV whose format gives a rate of " + std::to_string(rate) + " Hz (" + rateRange() + " play)");
  bool bitsFit = pcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
  if (!bitsFit) return refused(wav, "a WAV whose format gives " + std::to_string(bits) + "-bit samples");
  // Stereo 16-bit samples need 2 * 16 / 8 = 4 bytes a block; at 44100 Hz the byte rate below must
  // then be 176400.
  if (blockAlign != channels * bits / 8)
    return refused(wav, "a WAV whose format gives blocks of " + std::to_string(blockAlign) + " bytes, not " +
                            std::to_string(channels * bits / 8) + " for its channels and samples");
  if (byteRate != rate * blockAlign)
    return refused(wav, "a WAV whose format gives " + std::to_string(byteRate) + " bytes a second, not " + std::to_string(rate * blockAlign));
  blockBytes = blockAlign;
  return {true, wav, {}};
}

MusicCheck checkWav(std::string_view head, std::size_t fileSize) {
  const MusicFormat wav = MusicFormat::Wav;
  if (fileSize > wavBytes)
    return refused(wav, "a WAV of " + std::to_string(fileSize) + " bytes, more than the " + std::to_string(wavBytes) + " a track may be");
  std::uint32_t blockBytes = 0;  // of the format, once read
  bool haveFormat = false;
  // The first chunk starts at 12, after the RIFF tag, a size and the WAVE tag. Each pass returns
  // or moves on by at least the 8 header bytes.
  for (std::size_t at = 12;;) {
    // The file's end is tested before the end of head, to tell a file that stops here from one
    // whose next chunk lies beyond the bytes supplied.
    if (at + 8 > fileSize) return refused(wav, haveFormat ? "a WAV without samples" : "a WAV without a format chunk");
    if (at + 8 > head.size())
      return refused(wav, "a WAV whose " + std::string(haveFormat ? "samples lie" : "format chunk lies") + " more than " +
                              std::to_string(headBytes) + " bytes in");
    std::string_view id = head.substr(at, 4);
    std::size_t size = u32(head, at + 4), body = at + 8;
    if (body + size > fileSize) return refused(wav, "a WAV whose '" + std::string(id) + "' chunk runs past its end");
    if (id == "fmt ") {
      if (haveFormat) return refused(wav, "a WAV with two format chunks");
      // The format's bytes are read, so the whole chunk must be in head; for the data chunk its
      // 8-byte header is enough.
      if (body + size > head.size()) return refused(wav, "a WAV whose format chunk lies too far in");
      MusicCheck format = checkWavFormat(head.substr(body, size), blockBytes);
      if (!format.ok) return format;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return refused(wav, "a WAV whose samples come before its format chunk");
      // Less than one block is not a sample for every channel: 3 bytes fail with 4-byte blocks.
      if (size < blockBytes) return refused(wav, "a WAV without samples");
      return {true, wav, {}};
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
}

// An Ogg file's first page: the start of one logical stream, holding one packet of 30 bytes,
// the Vorbis identification header.
MusicCheck checkOgg(std::string_view head, std::size_t fileSize) {
  const MusicFormat ogg = MusicFormat::OggVorbis;
  if (fileSize > oggBytes)
    return refused(ogg, "an Ogg file of " + std::to_string(fileSize) + " bytes, more than the " + std::to_string(oggBytes) + " a track may be");
  if (head.size() < 27 || head[4] != 0) return refused(ogg, "an Ogg file whose first page is not one");
  unsigned type = static_cast<unsigned char>(head[5]);
  // 0x02 marks the first page of a stream, 0x01 a page that continues an earlier packet.
  if ((type & 0x02) == 0 || (type & 0x01) != 0) return refused(ogg, "an Ogg file whose first page does not begin a stream");
  std::size_t segments = static_cast<unsigned char>(head[26]);
  if (segments == 0 || 27 + segments > head.size()) return refused(ogg, "an Ogg file whose first page holds nothing");
  std::size_t packet = 0, k = 0;
  // A packet's length is the sum of its lacing values up to the first below 255, so the 30-byte
  // header is a single value of 30. If k reaches segments, the packet does not end on this page.
  for (; k < segments; ++k) {
    unsigned lacing = static_cast<unsigned char>(head[27 + k]);
    packet += lacing;
    if (lacing < 255) break;
  }
  const std::size_t at = 27 + segments;
  if (k == segments || packet != 30 || at + 30 > head.size() || at + 30 > fileSize || head[at] != 1 ||
      head.substr(at + 1, 6) != "vorbis")
    return refused(ogg, "an Ogg file that does not begin with a Vorbis identification header");
  std::string_view id = head.substr(at, 30);
  if (u32(id, 7) != 0) return refused(ogg, "an Ogg Vorbis file of version " + std::to_string(u32(id, 7)));
  unsigned channels = static_cast<unsigned char>(id[11]);
  if (channels < 1 || channels > static_cast<unsigned>(mostChannels))
    return refused(ogg, "an Ogg Vorbis file whose header gives " + std::to_string(channels) + " channels (1 to " +
                            std::to_string(mostChannels) + " play)");
  std::uint32_t rate = u32(id, 12);
  if (!rateInRange(rate)) return refused(ogg, "an Ogg Vorbis file whose header gives a rate of " + std::to_string(rate) + " Hz (" + rateRange() + " play)");
  // One byte carries both exponents: 0xB8 gives small 8 and large 11, blocks of 256 and 2048
  // samples.
  unsigned blocks = static_cast<unsigned char>(id[28]), small = blocks & 0x0F, large = blocks >> 4;
  if (small < 6 || large > 13 || small > large)
    return refused(ogg, "an Ogg Vorbis file whose header gives block sizes 2^" + std::to_string(small) + " and 2^" + std::to_string(large));
  if ((static_cast<unsigned char>(id[29]) & 1) == 0) return refused(ogg, "an Ogg Vorbis file whose identification header is not framed");
  return {true, ogg, {}};
}

}  // namespace

MusicCheck checkMusicFile(std::string_view head, std::size_t fileSize) {
  // Bytes beyond the stated size must not count as content of the file.
  if (head.size() > fileSize) head = head.substr(0, fileSize);
  if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE") return checkWav(head, fileSize);
  if (head.size() >= 4 && head.substr(0, 4) == "OggS") return checkOgg(head, fileSize);
  return refused(MusicFormat::Wav, "neither a WAV nor an Ogg Vorbis file");
}

}  // namespace sb
