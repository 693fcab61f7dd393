// The art loader on any text: a malformed file must end in an ArtError naming the fault, never
// in a crash, a hang, memory trouble or an exception of another kind. Art it takes goes through
// the art cache unchanged: the cache's reader, as strict as this loader, takes all it takes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/artCache.h"
#include "app/artCacheCodec.h"
#include "fuzz/fuzzCheck.h"
#include "runtime/art/artLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  sb::ArtLibrary art;
  try {
    art.loadText(text, "fuzz.art.json");
    art.validate();
  } catch (const sb::ArtError&) {
    return 0;
  }
  const std::string body = sb::encodeArtSymbols(art);
  sb::ArtLibrary cached;
  sb::ArtCacheResult got = sb::readArtCacheBytes(cached, text, sb::sealedArtCache(text, body), "fuzz.art.json");
  sb::fuzz::check(got.status == sb::ArtCacheRead::Read, "the cache of art the loader took was refused", got.why);
  sb::fuzz::check(sb::encodeArtSymbols(cached) == body, "the art read from its cache differs from the art");
  return 0;
}
