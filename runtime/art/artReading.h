#pragma once
// The readers behind ArtLibrary::loadText: one symbol's JSON into a Symbol, one shape's into a
// Shape. Each throws ArtError at the first thing wrong.
#include <string>

#include "runtime/art/artFields.h"
#include "runtime/art/artLibrary.h"

namespace sb {

void readSymbol(Symbol& symbol, const Json& json);
Shape readShape(const ArtFields& fields, const Json& json, int frameCount, const std::string& where);
// A "fill" object: a linear or radial gradient.
Gradient readGradient(const ArtFields& fields, const Json& json, const std::string& where);

}  // namespace sb
