/*
 * Seals the symbols of an art file into bytes and reads them back: a header tied to the JSON's
 * content, the encoded symbols, then a checksum over both. Reading tests the header, the checksum
 * and the body in that order, and hands symbols to the library only once the whole body has
 * decoded. Loading a folder tries this for each art file and falls back to the JSON text it
 * already holds. Numbers are stored in the machine's own byte order, which the header records.
 */
#include "app/artCache.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "app/artCacheCodec.h"
#include "runtime/services/regularFile.h"

namespace sb {

namespace fs = std::filesystem;

namespace {

// The format's mark: a cache of another format is no cache of this build's.
constexpr char magic[8] = {'S', 'B', 'A', 'R', 'T', 'C', '0', '3'};
constexpr std::uint32_t byteOrder = 0x01020304;

// A 64-bit hash, eight bytes at a time.
std::uint64_t hashBytes(std::string_view bytes) {
  // The length seeds the hash, so an input and the same input with a zero byte added differ,
  // although their padded tails can be equal.
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes.size();
  auto mix = [&h](std::uint64_t v) {
    v *= 0xff51afd7ed558ccdull;
    v ^= v >> 33;
    h = (h ^ v) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
  };
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, bytes.data() + i, 8);
    mix(v);
  }
  // The last 0 to 7 bytes, padded with zeros: 20 bytes make two full steps and a tail of 4.
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  mix(tail ^ 0xa5);
  return h;
}

template <class T>
void put(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
T get(std::string_view bytes, size_t at) {
  T v;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

// 8 + 4 + 8 + 8 = 28, so the byte order lies at 8, the JSON's size at 12, its hash at 20 and the
// body at 28.
constexpr size_t headerBytes = sizeof magic + 4 + 8 + 8;  // the mark, the byte order, the JSON's size and hash
constexpr size_t sumBytes = 8;

bool writeWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the loop sends the rest, and repeats a call that a
    // signal broke off.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string artCachePathOf(const std::string& jsonPath) {
  std::string p = jsonPath;
  const std::string json = ".json";
  // "door.art.json" gives "door.art.cache"; a path without the ending, or made of nothing else,
  // just gets ".cache" added.
  if (p.size() > json.size() && p.compare(p.size() - json.size(), json.size(), json) == 0) p.erase(p.size() - json.size());
  return p + ".cache";
}

std::string sealedArtCache(std::string_view json, std::string_view body) {
  std::string out(magic, sizeof magic);
  put(out, byteOrder);
  put<std::uint64_t>(out, json.size());
  put(out, hashBytes(json));
  out += body;
  // The sum is worked out before it is appended, so it covers the header and the body but not
  // itself.
  put(out, hashBytes(out));
  return out;
}

std::string artCacheOf(const ArtLibrary& fileArt, std::string_view json) { return sealedArtCache(json, encodeArtSymbols(fileArt)); }

bool writeArtCache(const ArtLibrary& fileArt, const std::string& jsonPath, const std::string& cachePath, std::string& error) {
  // The header is made from this reading of the file, so `fileArt` must come from the same
  // content.
  FileBytes json = readRegularFile(jsonPath, artLimits::fileBytes);
  if (!json.read()) {
    error = json.message(jsonPath);
    return false;
  }
  const std::string bytes = artCacheOf(fileArt, json.bytes);
  // Written beside and renamed over, so that a reader never sees half a cache.
  std::string part = cachePath + ".part", why;
  int fd = openRegularFileForWriting(part, why);
  if (fd < 0) {
    error = part + ": " + why;
    return false;
  }
  bool written = writeWhole(fd, bytes);
  // The file is closed even after a failed write, and a failing close counts as a failed write.
  written = ::close(fd) == 0 && written;
  if (!written) {
    error = part + ": could not be written";
    return false;
  }
  std::error_code ec;
  fs::rename(part, cachePath, ec);
  if (ec) {
    error = "cannot rename " + part + " to " + cachePath + ": " + ec.message();
    return false;
  }
  return true;
}

ArtCacheResult readArtCacheBytes(ArtLibrary& into, std::string_view json, std::string_view cache, const std::string& jsonPath) {
  // The size comes first, since the reads at fixed offsets below check no bounds: anything under
  // 28 + 8 = 36 bytes stops here.
  if (cache.size() < headerBytes + sumBytes || std::memcmp(cache.data(), magic, sizeof magic) != 0 ||
      get<std::uint32_t>(cache, sizeof magic) != byteOrder)
    return {ArtCacheRead::Missing, {}};
  // The sizes are compared before the hashes, so a JSON of another length is never hashed.
  if (get<std::uint64_t>(cache, sizeof magic + 4) != json.size() || get<std::uint64_t>(cache, sizeof magic + 12) != hashBytes(json))
    return {ArtCacheRead::Missing, {}};
  // Made from this very file: from here on, anything amiss is damage.
  std::string_view summed = cache.substr(0, cache.size() - sumBytes);
  if (hashBytes(summed) != get<std::uint64_t>(cache, summed.size())) return {ArtCacheRead::Damaged, "its checksum does not match"};
  std::vector<std::shared_ptr<Symbol>> symbols;
  std::string why;
  // Decoding fills a local list, so a body refused halfway leaves `into` as it was.
  if (!decodeArtSymbols(summed.substr(headerBytes), jsonPath, symbols, why)) return {ArtCacheRead::Damaged, why};
  for (auto& s : symbols) into.add(std::move(s));
  return {ArtCacheRead::Read, {}};
}

ArtCacheResult readArtCache(ArtLibrary& into, const std::string& jsonPath, const std::string& cachePath) {
  FileBytes cache = readRegularFile(cachePath, artCacheBytes);
  if (cache.status == RegularFile::Status::Missing) return {ArtCacheRead::Missing, {}};
  if (!cache.read()) return {ArtCacheRead::Refused, cache.why};
  return readArtCacheBytes(into, ArtLibrary::readFile(jsonPath), cache.bytes, jsonPath);
}

ArtLibrary loadArtFolder(const std::string& dir, const std::function<void(const std::string&)>& messages) {
  ArtLibrary lib;
  for (const auto& f : ArtLibrary::artFilesIn(dir)) {
    // The JSON is read once: its hash tells whether the cache fits, and it is parsed if not.
    std::string json = ArtLibrary::readFile(f);
    std::string cache = artCachePathOf(f);
    FileBytes cached = readRegularFile(cache, artCacheBytes);
    ArtCacheResult got = cached.read() ? readArtCacheBytes(lib, json, cached.bytes, f)
                         : cached.status == RegularFile::Status::Missing ? ArtCacheResult{ArtCacheRead::Missing, {}}
                                                                          : ArtCacheResult{ArtCacheRead::Refused, cached.why};
    // Gives up the cache's bytes before the JSON may be parsed; `got.why` is a string of its own
    // and outlives them.
    cached = FileBytes();
    if (got.status == ArtCacheRead::Read) continue;
    if (messages && got.status == ArtCacheRead::Damaged)
      messages("art cache " + cache + " is damaged (" + got.why + "); reading " + f + " instead");
    if (messages && got.status == ArtCacheRead::Refused)
      messages("art cache " + cache + " " + got.why + "; reading " + f + " instead");
    lib.loadText(json, f);
  }
  // Decoding looks at one symbol at a time and does not ask whether a child's symbol exists, so
  // the whole library is validated once all files are in.
  lib.validate();
  return lib;
}

}  // namespace sb
