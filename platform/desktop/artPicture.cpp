/*
 * Draws a named symbol, with the children placed in it, through a Painter. drawArtSymbol finds the
 * symbol, applies the given matrix within the painter's current transform and saves and restores
 * the painter's state around the work. drawSymbol draws the symbol's own shapes and then calls
 * itself for each child, passing matrix, alpha and tint down.
 */
#include "platform/desktop/artPicture.h"

#include <algorithm>

#include "platform/render/painter.h"

namespace sb {

namespace {

constexpr int maxDepth = 32;  // the art is checked for symbols that contain themselves; this is a backstop

// Mixes the colour towards the tint by its amount: 0.8 with a tint of 0 and amount 0.25 gives 0.6.
// The tint's own alpha is not used.
Color shade(Color c, const Tint* tint, double alpha) {
  if (tint) {
    double k = std::clamp(tint->amount, 0.0, 1.0);
    c.r = c.r * (1 - k) + tint->color.r * k;
    c.g = c.g * (1 - k) + tint->color.g * k;
    c.b = c.b * (1 - k) + tint->color.b * k;
  }
  c.a *= alpha;
  return c;
}

void drawShape(Painter& p, const Shape& s, const Tint* tint, double alpha) {
  if (!(s.opacity > 0)) return;  // an invisible hit area
  double a = alpha * s.opacity;
  if (s.kind == Shape::Text) {
    const std::string& text = s.textStyle.text;
    if (text.empty() || !s.fill) return;
    Font font{s.textStyle.size, s.textStyle.bold};
    double advance = p.measureText(text, font).advance;
    // The share of the spare width put before the text: width 100 and advance 60 shift centred
    // text by 20 and right-aligned text by 40.
    double f = s.textStyle.align == TextStyle::Center ? 0.5 : s.textStyle.align == TextStyle::Right ? 1.0 : 0.0;
    p.fillText(text, {s.textPos.x + (s.textStyle.width - advance) * f, s.textPos.y}, font, shade(*s.fill, tint, a));
    return;
  }
  bool stroked = s.stroke && s.strokeWidth > 0;
  if (!s.fill && !stroked) return;
  p.beginPath();
  p.addPath(s.ops);
  if (s.fill) p.fill(shade(*s.fill, tint, a));
  if (stroked) p.stroke(shade(*s.stroke, tint, a), {s.strokeWidth, LineCap::Round, LineJoin::Round});
}

void drawSymbol(Painter& p, const ArtLibrary& art, const Symbol& sym, int frame, const Matrix& m, double alpha,
                const Tint* tint, int depth) {
  if (depth > maxDepth || !(alpha > 0) || !m.invertible()) return;
  // Set once for all the shapes, which must come before the children, as each child drawn leaves
  // its own transform behind.
  p.setTransform(m);
  for (const Shape* s : sym.shapesOn(frame)) drawShape(p, *s, tint, alpha);
  for (const Placement& pl : sym.placements) {
    if (!pl.visible || !pl.frames.holds(frame)) continue;
    const Symbol* child = art.find(pl.symbol);
    if (!child) continue;
    Matrix cm = m * Matrix::fromParts(pl.x, pl.y, pl.scaleX, pl.scaleY, pl.rotation);
    // Children are drawn at their frame 1. A child's own tint replaces the inherited one; the two
    // are not mixed.
    drawSymbol(p, art, *child, 1, cm, alpha * std::clamp(pl.alpha, 0.0, 1.0), pl.tint ? &*pl.tint : tint, depth + 1);
  }
}

}  // namespace

bool drawArtSymbol(Painter& painter, const ArtLibrary& art, const std::string& symbol, const Matrix& m, double alpha,
                   int frame) {
  const Symbol* sym = art.find(symbol);
  if (!sym) return false;
  painter.save();
  drawSymbol(painter, art, *sym, frame, painter.currentTransform() * m, std::clamp(alpha, 0.0, 1.0), nullptr, 0);
  painter.restore();
  return true;
}

}  // namespace sb
