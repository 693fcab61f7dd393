#pragma once
// Pictures from the art library drawn straight onto a painter, outside any display tree: a
// symbol's shapes on one frame and its placed children on their first frames, as a freshly
// created clip of the symbol would look. Used where something outside the display tree (a
// screen overlay) shows the program's own art.
#include <string>

#include "runtime/art/artLibrary.h"
#include "runtime/art/geometry.h"

namespace sb {

class Painter;

// Draws `frame` of the symbol with `m` mapping the symbol's coordinates into the painter's
// current user coordinates, at opacity `alpha`. Placements hidden in the art are left out,
// tints apply to everything beneath them, glows are not drawn. The painter's transform is as
// it was afterwards. False, drawing nothing, when the art has no such symbol.
bool drawArtSymbol(Painter& painter, const ArtLibrary& art, const std::string& symbol, const Matrix& m,
                   double alpha = 1, int frame = 1);

}  // namespace sb
