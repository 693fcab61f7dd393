/*
 * Turns one art shape into painter calls. paintShape folds the caller's alpha and the shape's own
 * opacity into one factor, sends text and outlines down separate branches, and tints each colour
 * before scaling its alpha, so a tint never changes transparency.
 */
#include "runtime/render/shapePainting.h"

#include <algorithm>

namespace sb {

Color tinted(Color c, const Tint* t) {
  if (!t) return c;
  double k = std::clamp(t->amount, 0.0, 1.0);
  c.r = c.r * (1 - k) + t->color.r * k;
  c.g = c.g * (1 - k) + t->color.g * k;
  c.b = c.b * (1 - k) + t->color.b * k;
  return c;
}

Gradient tinted(const Gradient& g, const Tint* tint, double alpha) {
  Gradient out = g;
  for (auto& stop : out.stops) {
    stop.color = tinted(stop.color, tint);
    stop.color.a *= alpha;
  }
  return out;
}

double textLeft(const Shape& s, double advance) {
  // The share of the spare width that goes left of the text: width 100 and advance 40 leave 60, so
  // centred text starts 30 right of the anchor.
  double f = s.textStyle.align == TextStyle::Center ? 0.5 : s.textStyle.align == TextStyle::Right ? 1.0 : 0.0;
  return s.textPos.x + (s.textStyle.width - advance) * f;
}

void paintShape(Painter& p, const Shape& s, const Tint* tint, double alpha, const std::string* text) {
  // The negated comparison also stops a NaN opacity here.
  if (!(s.opacity > 0)) return;  // an invisible hit area
  double a = alpha * s.opacity;
  if (s.kind == Shape::Text) {
    const std::string& shown = text ? *text : s.textStyle.text;
    if (shown.empty() || !s.fill) return;
    Font font{s.textStyle.size, s.textStyle.bold};
    TextMetrics m = p.measureText(shown, font);
    Color c = tinted(*s.fill, tint);
    c.a *= a;
    p.fillText(shown, {textLeft(s, m.advance), s.textPos.y}, font, c);
    return;
  }
  bool stroked = s.stroke && s.strokeWidth > 0;
  if (!s.filled() && !stroked) return;
  p.beginPath();
  p.addPath(s.ops);
  // A plain colour wins when the shape has a gradient too. The stroke follows on the same path, so
  // it lies over the fill.
  if (s.fill) {
    Color c = tinted(*s.fill, tint);
    c.a *= a;
    p.fill(c);
  } else if (s.gradient) {
    p.fillGradient(tinted(*s.gradient, tint, a));
  }
  if (stroked) {
    Color c = tinted(*s.stroke, tint);
    c.a *= a;
    p.stroke(c, {s.strokeWidth, LineCap::Round, LineJoin::Round});
  }
}

}  // namespace sb
