#pragma once
// The symbols of one art file in the binary form of its cache (app/artCache.h), and back.
//
// Reading checks every value as the JSON reader checks the file's fields, against the same
// limits and ranges (runtime/art/artRanges.h): counts, frame numbers and spans, enumerations,
// coordinates, sizes, scales, colours and opacities, gradients, text. It takes only what
// writing could have written (flags 0 or 1, names in order, no step of an outline with points
// it does not use), so that what it reads, written again, gives the same bytes. Each symbol's
// grouping of frames by the shapes they show is made again from its shapes, as reading the
// JSON makes it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/artLibrary.h"

namespace sb {

// The symbols of `fileArt`, in name order.
std::string encodeArtSymbols(const ArtLibrary& fileArt);

// The symbols of `body` (exactly what encodeArtSymbols wrote), their file `file`. False with
// `why` (one line naming the symbol and the value) at the first thing no art file could hold.
bool decodeArtSymbols(std::string_view body, const std::string& file, std::vector<std::shared_ptr<Symbol>>& symbols,
                      std::string& why);

}  // namespace sb
