// The art cache reader on any cache, its header and checksum made to fit before it is read, as
// a changed program or damage sealed again would leave it:
//  - it is read or refused as damaged (with one short line), nothing else;
//  - what it reads is only what the writer could have written: written again, it gives the
//    same bytes;
//  - what it reads is art the game can use: validated, then every symbol's shapes drawn on each
//    of its runs of frames, and each of its children's shapes with the child's place, tint and
//    alpha, under both sanitizers.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/artCache.h"
#include "app/artCacheCodec.h"
#include "fuzz/fuzzCheck.h"
#include "runtime/render/cairo/cairoPainter.h"
#include "runtime/render/shapePainting.h"

namespace {

using sb::fuzz::check;

// What a cache's header and trailing checksum take.
constexpr std::size_t headerBytes = 28, sumBytes = 8;

// The JSON the caches claim to be made from: any content serves, the header is made to fit it.
const std::string json = R"({"symbols":{}})";

void draw(const sb::ArtLibrary& art) {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
  sb::CairoPainter painter(surface);
  const sb::Matrix view = sb::Matrix::fromParts(8, 8, 0.25, 0.25, 0);
  for (const auto& [name, symbol] : art.symbols()) {
    for (const auto& run : symbol->shapeRuns) {
      painter.setTransform(view);
      for (const sb::Shape* s : symbol->shapesOn(run.from)) sb::paintShape(painter, *s, nullptr, 1, nullptr);
    }
    for (const sb::Placement& p : symbol->placements) {
      const sb::Symbol* child = art.find(p.symbol);
      if (!child) continue;
      painter.setTransform(view * sb::Matrix::fromParts(p.x, p.y, p.scaleX, p.scaleY, p.rotation));
      const sb::Tint* tint = p.tint ? &*p.tint : nullptr;
      std::size_t shown = 0;
      for (const sb::Shape* s : child->shapesOn(1))
        if (shown++ < 8) sb::paintShape(painter, *s, tint, p.alpha, nullptr);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view body = size >= headerBytes + sumBytes ? input.substr(headerBytes, size - headerBytes - sumBytes) : input;
  sb::ArtLibrary art;
  sb::ArtCacheResult got;
  try {
    got = sb::readArtCacheBytes(art, json, sb::sealedArtCache(json, body), "fuzz.art.json");
  } catch (const std::exception& e) {
    sb::fuzz::fail("reading a cache threw", e.what());
  }
  check(got.status == sb::ArtCacheRead::Read || got.status == sb::ArtCacheRead::Damaged,
        "a cache that fits is neither read nor damaged");
  if (got.status == sb::ArtCacheRead::Damaged) {
    sb::fuzz::checkMessage(got.why);
    check(art.symbols().empty(), "a damaged cache added symbols");
    return 0;
  }
  check(sb::encodeArtSymbols(art) == body, "what was read, written again, differs from the cache");
  try {
    art.validate();
  } catch (const sb::ArtError& e) {
    sb::fuzz::checkMessage(e.what(), 1200);
    return 0;
  }
  draw(art);
  return 0;
}
