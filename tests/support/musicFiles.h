#pragma once
// Music files made by the tests, their header fields chosen one by one: WAV files of a quiet
// tone, and the first page of an Ogg Vorbis file.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace sb::testing {

inline void putLittle(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

struct WavHeader {
  std::uint16_t format = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels * bits / 8
  long byteRate = -1;   // -1: rate * block align
  long dataSize = -1;   // -1: the samples' size
  bool dataFirst = false;  // the samples before the format chunk
};

// A WAV of `ms` of a quiet tone (16-bit samples; other sizes are written as zeros).
inline std::string wavFile(int ms, const WavHeader& h = {}) {
  const std::uint32_t align = h.blockAlign >= 0 ? std::uint32_t(h.blockAlign) : std::uint32_t(h.channels) * h.bits / 8;
  const std::uint32_t frames = h.rate * std::uint32_t(ms) / 1000;
  std::string samples;
  for (std::uint32_t i = 0; i < frames; ++i)
    for (std::uint32_t c = 0; c < align; c += 2)
      putLittle(samples, std::uint16_t(std::int16_t(800 * std::sin(i * 0.06))), align - c >= 2 ? 2 : 1);
  std::string fmt = "fmt ";
  putLittle(fmt, 16, 4);
  putLittle(fmt, h.format, 2);
  putLittle(fmt, h.channels, 2);
  putLittle(fmt, h.rate, 4);
  putLittle(fmt, h.byteRate >= 0 ? std::uint32_t(h.byteRate) : h.rate * align, 4);
  putLittle(fmt, align, 2);
  putLittle(fmt, h.bits, 2);
  std::string data = "data";
  putLittle(data, h.dataSize >= 0 ? std::uint32_t(h.dataSize) : std::uint32_t(samples.size()), 4);
  data += samples;
  std::string body = "WAVE" + (h.dataFirst ? data + fmt : fmt + data);
  std::string out = "RIFF";
  putLittle(out, std::uint32_t(body.size()), 4);
  return out + body;
}

struct OggHeader {
  std::uint8_t pageType = 0x02;  // the first page of a stream
  const char* codec = "vorbis";
  std::uint32_t version = 0;
  std::uint8_t channels = 2;
  std::uint32_t rate = 44100;
  std::uint8_t blockSizes = 0xb8;  // 2^8 and 2^11
  std::uint8_t framing = 1;
};

// The first page of an Ogg stream holding one identification header of 30 bytes.
inline std::string oggFirstPage(const OggHeader& h = {}) {
  std::string packet = "\x01";
  packet += h.codec;
  putLittle(packet, h.version, 4);
  packet += static_cast<char>(h.channels);
  putLittle(packet, h.rate, 4);
  putLittle(packet, 0, 4), putLittle(packet, 128000, 4), putLittle(packet, 0, 4);  // bit rates
  packet += static_cast<char>(h.blockSizes);
  packet += static_cast<char>(h.framing);
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(h.pageType);
  page += std::string(8, '\0');             // granule position
  putLittle(page, 1, 4);                    // stream serial number
  putLittle(page, 0, 4);                    // page sequence number
  putLittle(page, 0, 4);                    // checksum (not checked before the decoder)
  page += '\x01';                           // one segment
  page += static_cast<char>(packet.size());  // of the packet's size
  return page + packet;
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace sb::testing
