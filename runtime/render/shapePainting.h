#pragma once
// Art shapes through the painter, for the renderer's layers and the desktop's pictures alike:
// outlines filled with a colour or a gradient, strokes and text, tinted and faded.
#include <string>

#include "runtime/art/artLibrary.h"
#include "runtime/render/painter.h"

namespace sb {

// A colour moved towards the tint's colour by its amount; alpha is kept.
Color tinted(Color c, const Tint* tint);
// A gradient with every stop tinted and its alpha multiplied by `alpha`.
Gradient tinted(const Gradient& g, const Tint* tint, double alpha);

// Left end of a text's baseline: aligned within the field's width from its anchor.
double textLeft(const Shape& s, double advance);

// Draws one shape in the painter's current transform, tinted, at `alpha` times its own
// opacity. `text`, when given, replaces a text shape's own string (a field the code set).
void paintShape(Painter& p, const Shape& s, const Tint* tint, double alpha, const std::string* text);

}  // namespace sb
