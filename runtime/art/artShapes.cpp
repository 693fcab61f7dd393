// Shapes and their fills, from an art file's JSON.
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "runtime/art/artReading.h"
#include "runtime/art/outline.h"

namespace sb {

namespace {

using namespace artRanges;

// Every point of an outline within the coordinate range: paths reach their points through
// relative steps, so the numbers alone do not bound them.
void checkOutline(const ArtFields& f, const std::vector<PathOp>& ops, const std::string& where) {
  // Written as a negated "within" test so that a NaN coordinate fails too. The coordinate range is
  // symmetric, so comparing the absolute value with its upper end covers both sides.
  auto check = [&](Point p) {
    if (!(std::abs(p.x) <= coordinate.hi && std::abs(p.y) <= coordinate.hi))
      f.fail(where + ": the outline reaches (" + showNumber(p.x) + ", " + showNumber(p.y) + "), outside " +
             showNumber(coordinate.lo) + " to " + showNumber(coordinate.hi));
  };
  for (const auto& op : ops) {
    // A Close step carries only default points, so there is nothing of the outline in it to check.
    if (op.kind == PathOp::Close) continue;
    check(op.p1);
    if (op.kind == PathOp::Cubic) {
      check(op.p2);
      check(op.p3);
    }
  }
}

// Reads a list of exactly `count` numbers, so callers may index the result without checking its
// size. Entries are numbered from 1 in messages.
std::vector<double> numberList(const ArtFields& f, const Json& j, const char* key, size_t count, Range range,
                               const std::string& where) {
  const Json* v = ArtFields::find(j, key);
  if (!v || !v->is_array() || v->size() != count)
    f.fail(where + ": '" + key + "' must be a list of " + std::to_string(count) + " numbers");
  std::vector<double> out;
  for (size_t i = 0; i < count; ++i) out.push_back(f.numberValue((*v)[i], range, where + ": '" + key + "' entry " + std::to_string(i + 1)));
  return out;
}

// Fills in the text part of a shape whose frames, fill, stroke and opacity readShape has already
// read. A text has no outline steps, so it works out its own bounds here and readShape returns
// straight after.
void readText(const ArtFields& f, const Json& j, Shape& s, const std::string& where) {
  s.kind = Shape::Text;
  s.textPos = {f.required(j, "x", coordinate, where), f.required(j, "y", coordinate, where)};
  s.textStyle.text = f.text(j, "text", "", where);
  s.textStyle.size = f.number(j, "size", 24, textSize, where);
  // The range lets 0 through because both its ends are included, hence this separate check.
  if (!(s.textStyle.size > 0)) f.fail(where + ": 'size' must be above 0");
  s.textStyle.width = f.number(j, "width", 0, size, where);
  s.textStyle.bold = f.boolean(j, "bold", false, where);
  s.textStyle.field = f.boolean(j, "field", false, where);
  std::string align = f.text(j, "align", "left", where);
  if (align == "left") s.textStyle.align = TextStyle::Left;
  else if (align == "center") s.textStyle.align = TextStyle::Center;
  else if (align == "right") s.textStyle.align = TextStyle::Right;
  else f.fail(where + ": unknown text alignment '" + escapeForMessage(align) + "'");
  // readShape accepts a gradient for every kind before it knows that the shape is a text, so the
  // refusal has to come here.
  if (s.gradient) f.fail(where + ": a text's 'fill' must be a colour");
  if (!s.fill) s.fill = Color{0.1, 0.1, 0.18, 1};
  // Bounds for hit tests and layout: an estimate from the font size.
  double w = s.textStyle.width > 0 ? s.textStyle.width
                                   : 0.6 * s.textStyle.size * static_cast<double>(std::max<size_t>(1, s.textStyle.text.size()));
  // With a field width the box starts at the anchor whatever the alignment. Without one the
  // estimated width is shifted: "Play" at size 24 gives 0.6 * 24 * 4 = 57.6, so an anchor at x =
  // 100 puts the left edge at 71.2 when centred and at 42.4 when right-aligned.
  double left = s.textPos.x;
  if (s.textStyle.width <= 0 && s.textStyle.align == TextStyle::Center) left -= w / 2;
  if (s.textStyle.width <= 0 && s.textStyle.align == TextStyle::Right) left -= w;
  // The anchor is on the baseline, so the box reaches one font size above it and a quarter below:
  // size 24 at y = 100 spans 76 to 106.
  s.bounds = {left, s.textPos.y - s.textStyle.size, w, s.textStyle.size * 1.25};
}

}  // namespace

// Expects `j` to be an object, which readShape checks before calling. The geometry is read first,
// then the stops, which both kinds share.
Gradient readGradient(const ArtFields& f, const Json& j, const std::string& where) {
  static const std::set<std::string> known = {"linear", "radial", "focus", "stops"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.count(it.key())) f.fail(where + ": unknown field '" + escapeForMessage(it.key()) + "'");
  Gradient g;
  bool linear = j.contains("linear"), radial = j.contains("radial");
  // Equal flags mean that both were given or neither was.
  if (linear == radial) f.fail(where + ": give either 'linear' or 'radial'");
  if (linear) {
    g.kind = Gradient::Linear;
    auto v = numberList(f, j, "linear", 4, coordinate, where);
    g.from = {v[0], v[1]};
    g.to = {v[2], v[3]};
    // Two equal points would give the gradient no direction to run in.
    if (g.from.x == g.to.x && g.from.y == g.to.y) f.fail(where + ": 'linear' needs two different points");
    if (j.contains("focus")) f.fail(where + ": 'focus' belongs to a radial gradient");
  } else {
    g.kind = Gradient::Radial;
    auto v = numberList(f, j, "radial", 3, coordinate, where);
    // Without a 'focus' field the focus stays at the centre.
    g.center = g.focus = {v[0], v[1]};
    g.radius = v[2];
    // The radius was read as a coordinate along with the centre, so zero and negative values get
    // as far as this check.
    if (!(g.radius > 0 && g.radius <= size.hi))
      f.fail(where + ": 'radial' radius is " + showNumber(g.radius) + ", it must lie above 0, up to " + showNumber(size.hi));
    if (j.contains("focus")) {
      auto p = numberList(f, j, "focus", 2, coordinate, where);
      g.focus = {p[0], p[1]};
      // A focus exactly on the circle is accepted. For 'radial' [50, 50, 40], a focus at (80, 50)
      // is 30 from the centre and passes, while (95, 50) is 45 away and is refused.
      if (std::hypot(g.focus.x - g.center.x, g.focus.y - g.center.y) > g.radius)
        f.fail(where + ": 'focus' lies outside the gradient's circle");
    }
  }
  const Json* stops = ArtFields::find(j, "stops");
  if (!stops || !stops->is_array()) f.fail(where + ": 'stops' must be a list of [offset, colour, opacity]");
  if (stops->size() < 2 || stops->size() > artLimits::gradientStops)
    f.fail(where + ": 'stops' holds " + std::to_string(stops->size()) + " stops; a gradient takes 2 to " +
           std::to_string(artLimits::gradientStops));
  for (size_t i = 0; i < stops->size(); ++i) {
    const Json& s = (*stops)[i];
    std::string what = where + ": stop " + std::to_string(i + 1);
    if (!s.is_array() || s.size() < 2 || s.size() > 3) f.fail(what + " must be [offset, colour] or [offset, colour, opacity]");
    GradientStop stop;
    stop.offset = f.numberValue(s[0], unit, what + " offset");
    stop.color = f.colorValue(s[1], what + " colour");
    // The opacity multiplies the colour's own alpha rather than replacing it: alpha 0.5 with
    // opacity 0.5 gives 0.25.
    if (s.size() == 3) stop.color.a *= f.numberValue(s[2], unit, what + " opacity");
    // Only a smaller offset is refused. Two stops may share one, which makes a hard edge between
    // their colours.
    if (!g.stops.empty() && stop.offset < g.stops.back().offset)
      f.fail(what + " offset " + showNumber(stop.offset) + " comes before the previous stop's " +
             showNumber(g.stops.back().offset) + "; offsets must ascend");
    g.stops.push_back(stop);
  }
  return g;
}

// Reads the fields common to all kinds, then those of the one kind, and last measures the bounds
// from the finished outline. The frame span is read against `frameCount`, so the symbol's frame
// count must be settled before the call.
Shape readShape(const ArtFields& f, const Json& j, int frameCount, const std::string& where) {
  if (!j.is_object()) f.fail(where + ": not an object");
  Shape s;
  s.frames = f.span(j, frameCount, where);
  const Json* kindField = ArtFields::find(j, "kind");
  if (!kindField) f.fail(where + ": 'kind' is missing");
  std::string kind = f.text(j, "kind", "", where);
  // An object is a gradient and anything else is read as a colour, so a shape never ends up with
  // both.
  if (const Json* fill = ArtFields::find(j, "fill"); fill && fill->is_object()) {
    s.gradient = std::make_shared<const Gradient>(readGradient(f, *fill, where + ": 'fill'"));
  } else {
    s.fill = f.color(j, "fill", where);
  }
  s.stroke = f.color(j, "stroke", where);
  s.opacity = f.number(j, "opacity", 1, unit, where);
  // This must come before the stroke width is read: 'width' means the field's width in a text and
  // the stroke's width in every other kind.
  if (kind == "text") {
    readText(f, j, s, where);
    return s;
  }
  s.strokeWidth = f.number(j, "width", s.stroke ? 2 : 0, strokeWidth, where);
  if (kind == "rect" || kind == "roundrect") {
    double x = f.required(j, "x", coordinate, where), y = f.required(j, "y", coordinate, where);
    double w = f.required(j, "w", size, where), h = f.required(j, "h", size, where);
    double r = kind == "roundrect" ? f.number(j, "r", 8, size, where) : 0;
    s.kind = kind == "rect" ? Shape::Rect : Shape::RoundRect;
    // A roundrect with radius 0 gets the plain rectangle's outline but keeps the kind RoundRect.
    if (r > 0) addRoundRect(s.ops, x, y, w, h, r);
    else addRect(s.ops, x, y, w, h);
  } else if (kind == "ellipse") {
    s.kind = Shape::Ellipse;
    // 'ry' falls back to 'rx', so a circle needs only 'rx'.
    double rx = f.required(j, "rx", size, where), ry = f.number(j, "ry", rx, size, where);
    addEllipse(s.ops, f.required(j, "cx", coordinate, where), f.required(j, "cy", coordinate, where), rx, ry);
  } else if (kind == "polygon") {
    s.kind = Shape::Polygon;
    const Json* points = ArtFields::find(j, "points");
    if (!points || !points->is_array() || points->size() < 4 || points->size() % 2)
      f.fail(where + ": 'points' must be a list of x, y pairs");
    // Tries the plain range test first and builds the message text only for an entry that fails
    // it, which spares a string per number in long polygons.
    auto coordinateAt = [&](size_t i) {
      double v;
      if (ArtFields::inRange((*points)[i], coordinate, v)) return v;
      return f.numberValue((*points)[i], coordinate, where + ": 'points' entry " + std::to_string(i + 1));
    };
    // One step per point plus the Close: [0, 0, 10, 0, 10, 10] becomes Move, Line, Line, Close,
    // which is 6 / 2 + 1 = 4.
    s.ops.reserve(points->size() / 2 + 1);
    for (size_t i = 0; i < points->size(); i += 2)
      s.ops.push_back({i == 0 ? PathOp::Move : PathOp::Line, {coordinateAt(i), coordinateAt(i + 1)}, {}, {}});
    s.ops.push_back({PathOp::Close, {}, {}, {}});
  } else if (kind == "path") {
    s.kind = Shape::Path;
    if (!ArtFields::find(j, "d")) f.fail(where + ": 'd' is missing");
    std::string d = f.text(j, "d", "", where);
    // The path parser knows neither file nor symbol, so its exception is turned into an ArtError
    // that names both.
    try {
      s.ops = parseSvgPath(d);
    } catch (const std::invalid_argument& e) {
      f.fail(where + ": path data: " + e.what());
    }
    checkOutline(f, s.ops, where);
  } else {
    f.fail(where + ": unknown shape kind '" + escapeForMessage(kind) + "'");
  }
  if (s.ops.empty()) f.fail(where + ": empty outline");
  Rect b;
  // The first point seeds the box. Starting from the default box instead would pull the origin
  // into the bounds of every shape.
  bool first = true;
  for (const auto& ring : flatten(s.ops))
    for (Point p : ring) {
      if (first) {
        b = {p.x, p.y, 0, 0};
        first = false;
      } else {
        // The right and bottom edges are still taken from the old box here. Points (10, 10) and
        // (30, 20) give x 10, y 10, w 20, h 10.
        double l = std::min(b.x, p.x), t = std::min(b.y, p.y);
        b = {l, t, std::max(b.right(), p.x) - l, std::max(b.bottom(), p.y) - t};
      }
    }
  // Half the stroke lies outside the outline: a 100 by 50 rectangle at the origin with a stroke of
  // 4 gets bounds from (-2, -2), 104 by 54.
  double pad = s.stroke ? s.strokeWidth / 2 : 0;
  s.bounds = {b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
  // An unstroked horizontal or vertical line has no extent in one direction, and this keeps both
  // sizes above 0.
  if (s.bounds.w <= 0) s.bounds.w = 1e-6;
  if (s.bounds.h <= 0) s.bounds.h = 1e-6;
  return s;
}

}  // namespace sb
