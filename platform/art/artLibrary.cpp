// Art file format (JSON), one or more "*.art.json" files in the assets folder:
//
// { "symbols": {
//     "name": {
//       "frames": 7,                      // frame count, default 1
//       "labels": {"playPage": 3},        // label -> frame
//       "stops": [1, 3] | "all",          // frames where the playhead stops on arrival
//       "shapes": [                       // drawn in order, each on a frame span
//         {"kind": "rect", "x":0, "y":0, "w":10, "h":10},
//         {"kind": "roundrect", "x":0, "y":0, "w":10, "h":10, "r":3},
//         {"kind": "ellipse", "cx":0, "cy":0, "rx":5, "ry":5},
//         {"kind": "polygon", "points": [x1, y1, x2, y2, ...]},
//         {"kind": "path", "d": "M0 0 L10 0 C ... Z"},
//         {"kind": "text", "x":0, "y":20, "text":"12", "size":24, "bold":true,
//          "align":"left|center|right", "width":100, "field":true}
//         // common: "frames": [from, to] or n, "fill": "#rrggbb[aa]", "stroke": "#rrggbb[aa]",
//         //         "width": stroke width, "opacity": 0..1
//       ],
//       "children": [                     // placements of other symbols, bottom first
//         {"name": "play_btn", "symbol": "button", "frames": [3, 3], "x":0, "y":0,
//          "scale":1, "scaleX":1, "scaleY":1, "rotation":0, "alpha":1, "visible":true,
//          "tint": {"color": "#c62828", "amount": 1}}
//       ] } } }
//
// Shapes filled at opacity 0 are invisible hit areas.
#include "platform/art/artLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace sb {

using json = nlohmann::json;

namespace {

// Multiplied by a radius, this gives the distance from an arc's end to its control point along the
// tangent: 5.52 for radius 10. addEllipse measures from the arc's end; addRoundRect measures from
// the square corner and so uses 1 - kappa.
constexpr double kappa = 0.5522847498307936;  // cubic approximation of a quarter circle

// Four cubics run from the rightmost point through (cx, cy + ry), (cx - rx, cy) and (cx, cy - ry)
// and back. The last ends exactly where the first began, so flatten yields a ring whose first and
// last points coincide.
void addEllipse(std::vector<PathOp>& ops, double cx, double cy, double rx, double ry) {
  double ox = rx * kappa, oy = ry * kappa;
  ops.push_back({PathOp::Move, {cx + rx, cy}, {}, {}});
  ops.push_back({PathOp::Cubic, {cx + rx, cy + oy}, {cx + ox, cy + ry}, {cx, cy + ry}});
  ops.push_back({PathOp::Cubic, {cx - ox, cy + ry}, {cx - rx, cy + oy}, {cx - rx, cy}});
  ops.push_back({PathOp::Cubic, {cx - rx, cy - oy}, {cx - ox, cy - ry}, {cx, cy - ry}});
  ops.push_back({PathOp::Cubic, {cx + ox, cy - ry}, {cx + rx, cy - oy}, {cx + rx, cy}});
  ops.push_back({PathOp::Close, {}, {}, {}});
}

void addRoundRect(std::vector<PathOp>& ops, double x, double y, double w, double h, double r) {
  // Opposite corners may at most meet, so the radius is capped at half the shorter side: w 10, h
  // 6, r 8 gives 3. Without the cap the straight edges would run backwards. A negative radius
  // becomes 0.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  double o = r * (1 - kappa);
  ops.push_back({PathOp::Move, {x + r, y}, {}, {}});
  ops.push_back({PathOp::Line, {x + w - r, y}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + w - o, y}, {x + w, y + o}, {x + w, y + r}});
  ops.push_back({PathOp::Line, {x + w, y + h - r}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + w, y + h - o}, {x + w - o, y + h}, {x + w - r, y + h}});
  ops.push_back({PathOp::Line, {x + r, y + h}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + o, y + h}, {x, y + h - o}, {x, y + h - r}});
  ops.push_back({PathOp::Line, {x, y + r}, {}, {}});
  ops.push_back({PathOp::Cubic, {x, y + o}, {x + o, y}, {x + r, y}});
  ops.push_back({PathOp::Close, {}, {}, {}});
}

// Outline steps into closed rings of points (curves cut into 12 straight pieces).
std::vector<std::vector<Point>> flatten(const std::vector<PathOp>& ops) {
  std::vector<std::vector<Point>> rings;
  Point cur, start;
  for (const auto& op : ops) {
    switch (op.kind) {
      case PathOp::Move:
        rings.push_back({op.p1});
        cur = start = op.p1;
        break;
      case PathOp::Line:
        // Outlines from parseSvgPath begin with a Move, so this serves only op lists that lack
        // one; it keeps rings.back() valid.
        if (rings.empty()) rings.push_back({cur});
        rings.back().push_back(op.p1);
        cur = op.p1;
        break;
      case PathOp::Cubic: {
        if (rings.empty()) rings.push_back({cur});
        // Starts at 1 because the curve's first point is already the ring's last.
        for (int i = 1; i <= 12; ++i) {
          double t = i / 12.0, u = 1 - t;
          // The Bernstein weights of a cubic, which add up to 1. At t = 0.5 they are 0.125, 0.375,
          // 0.375 and 0.125; at t = 1 only d is left, so the piece ends exactly on p3.
          double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          rings.back().push_back({a * cur.x + b * op.p1.x + c * op.p2.x + d * op.p3.x,
                                  a * cur.y + b * op.p1.y + c * op.p2.y + d * op.p3.y});
        }
        cur = op.p3;
        break;
      }
      case PathOp::Close:
        // No point is added for the closing edge: insideRings joins the last point to the first by
        // itself. The pen does go back to where the ring began.
        cur = start;
        break;
    }
  }
  return rings;
}

// Projects p onto the line through a and b, clamps the projection to the segment and measures from
// there. Beyond an end the distance is to that end point, which gives strokes round ends in hit
// tests.
double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero, so it counts as the point a. Such segments do
  // occur: an ellipse's ring ends on the point it started from.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// Non-zero winding rule over all rings, as the painter fills.
bool insideRings(const std::vector<std::vector<Point>>& rings, Point p) {
  // Counts edges that pass to the right of p, one direction as +1 and the other as -1. For the
  // square (0,0) (10,0) (10,10) (0,10), the point (5,5) meets only the right edge and gets 1,
  // inside; (-5,5) meets the right edge (+1) and the left one (-1) and gets 0, outside.
  int winding = 0;
  for (const auto& ring : rings) {
    size_t n = ring.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      Point a = ring[i], b = ring[(i + 1) % n];
      // Each edge includes its end with the smaller y and leaves out the other, so a corner shared
      // by two edges at p's height isn't counted twice, and horizontal edges drop out.
      if (a.y <= p.y) {
        if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
      } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
        --winding;
      }
    }
  }
  return winding != 0;
}

// Checked access to the JSON of one symbol, turning each fault it finds into an ArtError that
// names file and symbol. It holds references only, so both strings must be set before it is made
// and must outlive it.
struct Reader {
  const std::string& file;
  const std::string& symbol;
  [[noreturn]] void fail(const std::string& why) const { throw ArtError(file, symbol, why); }

  // The fallback stands in for an absent key only; a key with the wrong type is an error and is
  // not replaced. 'where' says which shape or child the message is about.
  double number(const json& j, const char* key, double fallback, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) fail(where + ": '" + key + "' is not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) fail(where + ": '" + key + "' is not finite");
    return v;
  }
  // The presence check comes first, so the 0 passed on as a fallback is never used.
  double required(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key)) fail(where + ": '" + key + "' is missing");
    return number(j, key, 0, where);
  }
  // An absent key and an explicit null both mean "no colour", which for a shape means no fill or
  // no stroke. parseColor knows neither file nor symbol, so its exception is caught here and
  // thrown again with them.
  std::optional<Color> color(const json& j, const char* key, const std::string& where) const {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) fail(where + ": '" + key + "' is not a colour string");
    try {
      return parseColor(it->get<std::string>());
    } catch (const std::invalid_argument& e) {
      fail(where + ": '" + key + "': " + e.what());
    }
  }
  // Frames count from 1 and both ends are included. In a symbol of 7 frames, no 'frames' gives
  // 1-7, the number 3 gives 3-3, and [2, 9] is refused, as is a span that runs backwards.
  FrameSpan span(const json& j, int frameCount, const std::string& where) const {
    FrameSpan s{1, frameCount};
    auto it = j.find("frames");
    if (it != j.end()) {
      if (it->is_number_integer()) {
        s.from = s.to = it->get<int>();
      } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer()) {
        s.from = (*it)[0].get<int>();
        s.to = (*it)[1].get<int>();
      } else {
        fail(where + ": 'frames' must be a frame number or [from, to]");
      }
    }
    if (s.from < 1 || s.to > frameCount || s.from > s.to)
      fail(where + ": frame span " + std::to_string(s.from) + "-" + std::to_string(s.to) +
           " lies outside the symbol's frames 1-" + std::to_string(frameCount));
    return s;
  }
};

// Turns one JSON shape into outline steps, then into the rings and bounds that Shape::contains
// tests against. Text has no outline and returns early with estimated bounds. 'frameCount' must be
// the symbol's final count, since the span is checked against it.
Shape readShape(const Reader& rd, const json& j, int frameCount, const std::string& where) {
  if (!j.is_object()) rd.fail(where + ": not an object");
  Shape s;
  s.frames = rd.span(j, frameCount, where);
  if (!j.contains("kind") || !j["kind"].is_string()) rd.fail(where + ": 'kind' is missing");
  std::string kind = j["kind"];
  s.fill = rd.color(j, "fill", where);
  s.stroke = rd.color(j, "stroke", where);
  s.strokeWidth = rd.number(j, "width", s.stroke ? 2 : 0, where);
  s.opacity = rd.number(j, "opacity", 1, where);
  if (s.opacity < 0 || s.opacity > 1) rd.fail(where + ": 'opacity' must lie in 0..1");
  if (kind == "rect" || kind == "roundrect") {
    double x = rd.required(j, "x", where), y = rd.required(j, "y", where);
    double w = rd.required(j, "w", where), h = rd.required(j, "h", where);
    if (w < 0 || h < 0) rd.fail(where + ": negative size");
    double r = kind == "roundrect" ? rd.number(j, "r", 8, where) : 0;
    s.kind = kind == "rect" ? Shape::Rect : Shape::RoundRect;
    // A plain rect has r = 0 and takes the four straight lines, and so does a roundrect whose
    // radius is given as 0 or less; its kind stays RoundRect.
    if (r > 0) {
      addRoundRect(s.ops, x, y, w, h, r);
    } else {
      s.ops = {{PathOp::Move, {x, y}, {}, {}}, {PathOp::Line, {x + w, y}, {}, {}},
               {PathOp::Line, {x + w, y + h}, {}, {}}, {PathOp::Line, {x, y + h}, {}, {}},
               {PathOp::Close, {}, {}, {}}};
    }
  } else if (kind == "ellipse") {
    s.kind = Shape::Ellipse;
    // 'ry' falls back to 'rx', so a circle needs only one radius.
    double rx = rd.required(j, "rx", where), ry = rd.number(j, "ry", rx, where);
    if (rx < 0 || ry < 0) rd.fail(where + ": negative radius");
    addEllipse(s.ops, rd.required(j, "cx", where), rd.required(j, "cy", where), rx, ry);
  } else if (kind == "polygon") {
    s.kind = Shape::Polygon;
    auto it = j.find("points");
    // Four numbers, two points, are the least accepted. Such a polygon has no inside for
    // insideRings, so only its stroke can be hit.
    if (it == j.end() || !it->is_array() || it->size() < 4 || it->size() % 2)
      rd.fail(where + ": 'points' must be a list of x, y pairs");
    for (size_t i = 0; i < it->size(); i += 2) {
      if (!(*it)[i].is_number() || !(*it)[i + 1].is_number()) rd.fail(where + ": 'points' holds a non-number");
      Point p{(*it)[i].get<double>(), (*it)[i + 1].get<double>()};
      s.ops.push_back({i == 0 ? PathOp::Move : PathOp::Line, p, {}, {}});
    }
    s.ops.push_back({PathOp::Close, {}, {}, {}});
  } else if (kind == "path") {
    s.kind = Shape::Path;
    if (!j.contains("d") || !j["d"].is_string()) rd.fail(where + ": 'd' is missing");
    try {
      s.ops = parseSvgPath(j["d"].get<std::string>());
    } catch (const std::invalid_argument& e) {
      rd.fail(where + ": path data: " + e.what());
    }
  } else if (kind == "text") {
    s.kind = Shape::Text;
    s.textPos = {rd.required(j, "x", where), rd.required(j, "y", where)};
    if (j.contains("text") && !j["text"].is_string()) rd.fail(where + ": 'text' is not a string");
    s.textStyle.text = j.value("text", std::string());
    s.textStyle.size = rd.number(j, "size", 24, where);
    s.textStyle.width = rd.number(j, "width", 0, where);
    s.textStyle.bold = j.value("bold", false);
    s.textStyle.field = j.value("field", false);
    std::string align = j.value("align", std::string("left"));
    if (align == "left") s.textStyle.align = TextStyle::Left;
    else if (align == "center") s.textStyle.align = TextStyle::Center;
    else if (align == "right") s.textStyle.align = TextStyle::Right;
    else rd.fail(where + ": unknown text alignment '" + align + "'");
    // Text without a fill colour would have none to be drawn in, so it gets a dark default.
    if (!s.fill) s.fill = Color{0.1, 0.1, 0.18, 1};
    // Bounds for hit tests and layout: an estimate from the font size.
    double w = s.textStyle.width > 0 ? s.textStyle.width
                                     : 0.6 * s.textStyle.size * std::max<size_t>(1, s.textStyle.text.size());
    // A text box of given width starts at x whatever the alignment. Without a width, x is the
    // anchor, and the estimated box is shifted: "12" at size 24 is taken as 0.6 * 24 * 2 = 28.8
    // wide, so centred text starts 14.4 left of x. Empty text counts as one character.
    double left = s.textPos.x;
    if (s.textStyle.width <= 0 && s.textStyle.align == TextStyle::Center) left -= w / 2;
    if (s.textStyle.width <= 0 && s.textStyle.align == TextStyle::Right) left -= w;
    // y is treated as the baseline: the box reaches one font size above it and a quarter below, so
    // size 24 gives a height of 30.
    s.bounds = {left, s.textPos.y - s.textStyle.size, w, s.textStyle.size * 1.25};
    return s;
  } else {
    rd.fail(where + ": unknown shape kind '" + kind + "'");
  }
  if (s.ops.empty()) rd.fail(where + ": empty outline");
  s.rings = flatten(s.ops);
  Rect b;
  // The box starts from the first point, not from a zero rectangle, which would pull the origin
  // into the bounds. Points (10,20) and (30,25) give x 10, y 20, w 20, h 5.
  bool first = true;
  for (const auto& ring : s.rings)
    for (Point p : ring) {
      if (first) {
        b = {p.x, p.y, 0, 0};
        first = false;
      } else {
        double l = std::min(b.x, p.x), t = std::min(b.y, p.y);
        b = {l, t, std::max(b.right(), p.x) - l, std::max(b.bottom(), p.y) - t};
      }
    }
  // A stroke is centred on the outline, so half its width lies outside. contains rejects by bounds
  // first, and without this margin it would miss the outer half.
  double pad = s.stroke ? s.strokeWidth / 2 : 0;
  s.bounds = {b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
  // A straight horizontal or vertical line without a stroke has no extent one way; a tiny size
  // keeps the bounds from being empty.
  if (s.bounds.w <= 0) s.bounds.w = 1e-6;
  if (s.bounds.h <= 0) s.bounds.h = 1e-6;
  return s;
}

// Reads one child placement. The symbol it names isn't looked up here, because it may be defined
// later or in another file; ArtLibrary::validate does that once the files are loaded.
Placement readPlacement(const Reader& rd, const json& j, int frameCount, const std::string& where) {
  if (!j.is_object()) rd.fail(where + ": not an object");
  Placement p;
  if (!j.contains("symbol") || !j["symbol"].is_string()) rd.fail(where + ": 'symbol' is missing");
  p.symbol = j["symbol"];
  if (j.contains("name") && !j["name"].is_string()) rd.fail(where + ": 'name' is not a string");
  p.name = j.value("name", std::string());
  p.frames = rd.span(j, frameCount, where);
  p.x = rd.number(j, "x", 0, where);
  p.y = rd.number(j, "y", 0, where);
  double scale = rd.number(j, "scale", 1, where);
  // 'scale' is only the default for both axes: "scale": 2 with "scaleY": 1 gives 2 across and 1
  // down.
  p.scaleX = rd.number(j, "scaleX", scale, where);
  p.scaleY = rd.number(j, "scaleY", scale, where);
  p.rotation = rd.number(j, "rotation", 0, where);
  p.alpha = rd.number(j, "alpha", 1, where);
  p.visible = j.value("visible", true);
  if (j.contains("tint")) {
    const json& t = j["tint"];
    if (!t.is_object()) rd.fail(where + ": 'tint' is not an object");
    auto c = rd.color(t, "color", where + " tint");
    // A tint needs its colour, so here a missing or null one is an error, unlike a shape's fill or
    // stroke. 'amount' defaults to 1.
    if (!c) rd.fail(where + ": tint has no colour");
    p.tint = Tint{*c, rd.number(t, "amount", 1, where + " tint")};
  }
  return p;
}

// Fills sym in place; its file and name must already be set, as loadText does, because error
// messages use them. The frame count is read first since stops, labels and spans are checked
// against it, and the frame groups come last since they point into the finished shape list.
void readSymbol(Symbol& sym, const json& j) {
  Reader rd{sym.file, sym.name};
  if (!j.is_object()) rd.fail("not an object");
  // A misspelt field is refused here instead of being silently ignored. 'note' is accepted but not
  // read.
  static const std::set<std::string> known = {"frames", "labels", "stops", "shapes", "children", "note"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.count(it.key())) rd.fail("unknown field '" + it.key() + "'");
  double frames = rd.number(j, "frames", 1, "frames");
  // The count is read as a double, so 7.0 passes as 7 while 7.5 fails. The upper limit also bounds
  // the per-frame tables sized from it.
  if (frames < 1 || frames > 100000 || frames != std::floor(frames)) rd.fail("'frames' must be a whole number from 1");
  sym.frameCount = static_cast<int>(frames);
  sym.stops.assign(sym.frameCount, false);
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) rd.fail("'labels' is not an object");
    for (auto it = j["labels"].begin(); it != j["labels"].end(); ++it) {
      if (!it->is_number_integer()) rd.fail("label '" + it.key() + "' is not a frame number");
      int f = it->get<int>();
      if (f < 1 || f > sym.frameCount)
        rd.fail("label '" + it.key() + "' names frame " + std::to_string(f) + ", which the symbol lacks (1-" +
                std::to_string(sym.frameCount) + ")");
      // One label per frame at most, so that labelOfFrame has a single answer.
      for (auto& [other, of] : sym.labels)
        if (of == f) rd.fail("labels '" + other + "' and '" + it.key() + "' name the same frame");
      sym.labels[it.key()] = f;
    }
  }
  if (j.contains("stops")) {
    const json& s = j["stops"];
    if (s.is_string() && s == "all") {
      sym.stops.assign(sym.frameCount, true);
    } else if (s.is_array()) {
      for (const auto& f : s) {
        if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > sym.frameCount)
          rd.fail("'stops' names a frame the symbol lacks");
        // Frames count from 1 but the table from 0, so frame 3 is entry 2.
        sym.stops[f.get<int>() - 1] = true;
      }
    } else {
      rd.fail("'stops' must be a list of frames or \"all\"");
    }
  }
  if (j.contains("shapes")) {
    if (!j["shapes"].is_array()) rd.fail("'shapes' is not a list");
    int i = 0;
    for (const auto& s : j["shapes"]) sym.shapes.push_back(readShape(rd, s, sym.frameCount, "shape " + std::to_string(i++)));
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) rd.fail("'children' is not a list");
    int i = 0;
    for (const auto& c : j["children"]) {
      std::string where = "child " + std::to_string(i++);
      if (c.is_object() && c.contains("name") && c["name"].is_string()) where += " '" + c["name"].get<std::string>() + "'";
      sym.placements.push_back(readPlacement(rd, c, sym.frameCount, where));
    }
  }
  // Group frames by the set of shapes they show.
  std::map<std::vector<size_t>, int> groupIds;
  // Example with three frames, shape 0 on 1-3 and shape 1 on 2 only: frames 1 and 3 show {0} and
  // share group 0, frame 2 shows {0, 1} and gets group 1. Indices are collected in ascending
  // order, so a group keeps the drawing order. Frames without shapes share a group that is empty.
  sym.shapeGroupOfFrame.assign(sym.frameCount, 0);
  for (int f = 1; f <= sym.frameCount; ++f) {
    std::vector<size_t> set;
    for (size_t i = 0; i < sym.shapes.size(); ++i)
      if (sym.shapes[i].frames.holds(f)) set.push_back(i);
    auto [it, fresh] = groupIds.emplace(set, static_cast<int>(sym.shapeGroups.size()));
    if (fresh) {
      std::vector<const Shape*> group;
      // These pointers lead into sym.shapes, so adding to that vector after this point could move
      // the shapes and leave the groups dangling.
      for (size_t i : set) group.push_back(&sym.shapes[i]);
      sym.shapeGroups.push_back(std::move(group));
    }
    sym.shapeGroupOfFrame[f - 1] = it->second;
  }
}

}  // namespace

// Hit test for a point in the shape's own coordinates. Bounds reject most misses cheaply, and for
// text the box is the whole test. A fill only has to be present; its opacity isn't looked at,
// which is what lets invisible areas be hit.
bool Shape::contains(Point p) const {
  if (!bounds.contains(p)) return false;
  if (kind == Text) return true;
  if (fill && insideRings(rings, p)) return true;
  if (stroke && strokeWidth > 0) {
    for (const auto& ring : rings) {
      // A ring of two points is one segment, not the same one there and back; a single point has
      // none. Larger rings also get the edge from last to first.
      size_t n = ring.size(), segments = n > 2 ? n : n - (n > 0);
      for (size_t i = 0; i < segments; ++i)
        if (segmentDistance(p, ring[i], ring[(i + 1) % n]) <= strokeWidth / 2) return true;
    }
  }
  return false;
}

// Returns 0 for an unknown label, which can't be mistaken for a frame because frames start at 1.
int Symbol::frameOfLabel(const std::string& label) const {
  auto it = labels.find(label);
  return it == labels.end() ? 0 : it->second;
}

// Searches the labels for the frame; a frame without one gives an empty string.
std::string Symbol::labelOfFrame(int frame) const {
  for (const auto& [l, f] : labels)
    if (f == frame) return l;
  return {};
}

// The range check comes before the table access, so a frame outside the symbol simply doesn't
// stop.
bool Symbol::stopsAt(int frame) const { return frame >= 1 && frame <= frameCount && stops[frame - 1]; }

// Returns the group built in readSymbol, so frames that show the same shapes return the same
// vector. A frame out of range gets the shared empty list, and the reference is valid in that case
// too.
const std::vector<const Shape*>& Symbol::shapesOn(int frame) const {
  static const std::vector<const Shape*> none;
  if (frame < 1 || frame > frameCount || shapeGroups.empty()) return none;
  return shapeGroups[shapeGroupOfFrame[frame - 1]];
}

// Takes #rrggbb or #rrggbbaa and scales each pair to 0..1: "#f9a825" gives 249/255, 168/255 and
// 37/255 with alpha 1. Short forms such as #fff are refused. The length is checked before a digit
// is read, so hex never indexes past the end.
Color parseColor(const std::string& text) {
  auto hex = [&](size_t i) {
    auto digit = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      // tolower is undefined for negative values, and a plain char may be negative, hence the
      // cast.
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      throw std::invalid_argument("bad colour '" + text + "'");
    };
    return (digit(text[i]) * 16 + digit(text[i + 1])) / 255.0;
  };
  if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("bad colour '" + text + "' (want #rrggbb)");
  if (text[0] != '#') throw std::invalid_argument("bad colour '" + text + "' (want #rrggbb)");
  return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0};
}

// Reads path data from left to right into Move, Line, Cubic and Close steps with absolute
// coordinates; other curves are rewritten as cubics. "M0 0 10 0 l5 5" gives Move (0,0), Line
// (10,0), Line (15,5). Faults throw std::invalid_argument, which readShape reports with file and
// symbol.
std::vector<PathOp> parseSvgPath(const std::string& d) {
  std::vector<PathOp> ops;
  size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  };
  auto atNumber = [&] {
    skip();
    return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' || d[i] == '+' || d[i] == '.');
  };
  auto num = [&]() -> double {
    skip();
    const char* begin = d.c_str() + i;
    char* end = nullptr;
    // strtod stops at the first character that can't continue the number, so "10-5" reads as 10
    // and then -5 with no separator. A value too large for a double comes back infinite and is
    // refused below.
    double v = std::strtod(begin, &end);
    if (end == begin) throw std::invalid_argument("number expected at offset " + std::to_string(i));
    i += static_cast<size_t>(end - begin);
    if (!std::isfinite(v)) throw std::invalid_argument("number out of range");
    return v;
  };
  Point cur, start, lastCtrl;
  char cmd = 0, prev = 0;
  while (true) {
    skip();
    if (i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) {
      // Without a letter here, the previous command is repeated with the next numbers.
      cmd = d[i++];
    } else if (!cmd) {
      throw std::invalid_argument("path must start with a command");
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    // Relative points are offsets from cur, so a command must read its points before it moves cur.
    auto pt = [&] {
      double x = num(), y = num();
      return rel ? Point{cur.x + x, cur.y + y} : Point{x, y};
    };
    switch (up) {
      case 'M':
        cur = start = pt();
        ops.push_back({PathOp::Move, cur, {}, {}});
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        cur = pt();
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      case 'H': {
        double x = num();
        cur.x = rel ? cur.x + x : x;
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      }
      case 'V': {
        double y = num();
        cur.y = rel ? cur.y + y : y;
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      }
      case 'C': {
        // Separate declarators are evaluated in order; as arguments of one function call, the
        // three reads could happen in any order. All three are relative to the point where the
        // curve starts.
        Point a = pt(), b = pt(), e = pt();
        ops.push_back({PathOp::Cubic, a, b, e});
        lastCtrl = b;
        cur = e;
        break;
      }
      case 'S': {
        // The first control point mirrors the previous curve's second one about the current point,
        // for a smooth join: cur (10,0) and lastCtrl (8,4) give (12,-4). After anything but C or S
        // it is the current point itself.
        Point a = (prev == 'C' || prev == 'S') ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
        Point b = pt(), e = pt();
        ops.push_back({PathOp::Cubic, a, b, e});
        lastCtrl = b;
        cur = e;
        break;
      }
      case 'Q': {
        Point q = pt(), e = pt();
        // The same curve as a cubic: each control point lies two thirds of the way from an end to
        // q. From (0,0) with q (3,6) to (6,0), the controls are (2,4) and (4,4).
        ops.push_back({PathOp::Cubic, {cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)},
                       {e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y)}, e});
        cur = e;
        break;
      }
      case 'Z':
        ops.push_back({PathOp::Close, {}, {}, {}});
        cur = start;
        break;
      // The arc command A and the smooth quadratic T end up here as well.
      default:
        throw std::invalid_argument(std::string("unsupported path command '") + cmd + "'");
    }
    // Only the first step can be the sole one in the list, so this tests the opening command once.
    if (ops.size() == 1 && ops[0].kind != PathOp::Move) throw std::invalid_argument("path must start with M");
    prev = up;
    if (up == 'Z') continue;
    if (!atNumber()) cmd = 0;  // a new command letter must follow
  }
  if (ops.empty()) throw std::invalid_argument("empty path");
  return ops;
}

// Adds the symbols of one JSON text to those already loaded. Names are shared between files, so a
// second definition is an error that names the first file. A symbol is stored only after it has
// been read fully, but those stored before a fault remain. Child references are left to validate.
void ArtLibrary::loadText(const std::string& text, const std::string& fileName) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw ArtError(fileName, "-", std::string("bad JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    throw ArtError(fileName, "-", "the file must hold an object with a \"symbols\" object");
  for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
    if (symbols_.count(it.key()))
      throw ArtError(fileName, it.key(), "defined again (first in " + symbols_[it.key()]->file + ")");
    auto sym = std::make_shared<Symbol>();
    sym->name = it.key();
    sym->file = fileName;
    readSymbol(*sym, it.value());
    symbols_[sym->name] = sym;
  }
}

// Doesn't call validate, so a file can be read alone even if it places symbols from another one,
// as artCacheGen does.
void ArtLibrary::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError(path, "-", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  loadText(ss.str(), path);
}

// Loads the folder's own *.art.json files, not those in subfolders, into one library. References
// are validated only after the last file, because a symbol may place one from a file that sorts
// later.
ArtLibrary ArtLibrary::loadFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ArtError(dir, "-", "no such art folder");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    // The suffix is 9 characters long, so a file named just ".art.json" is passed over.
    if (e.is_regular_file() && name.size() > 9 && name.ends_with(".art.json")) files.push_back(e.path().string());
  }
  // Directory order is unspecified; sorting makes the load order, and so which of two duplicates
  // is reported as the first, the same on each run.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw ArtError(dir, "-", "holds no *.art.json file");
  ArtLibrary lib;
  for (const auto& f : files) lib.loadFile(f);
  lib.validate();
  return lib;
}

// Two passes: the first makes sure each placed symbol exists, which the at() in the second relies
// on; the second searches depth first for cycles.
void ArtLibrary::validate() const {
  for (const auto& [name, sym] : symbols_)
    for (const auto& p : sym->placements)
      if (!symbols_.count(p.symbol))
        throw ArtError(sym->file, name, "child '" + p.name + "' places unknown symbol '" + p.symbol + "'");
  // A symbol that contains itself, directly or not, would never finish building.
  std::map<std::string, int> state;  // 1 visiting, 2 done
  std::function<void(const Symbol&)> visit = [&](const Symbol& s) {
    state[s.name] = 1;
    for (const auto& p : s.placements) {
      int st = state[p.symbol];
      // Meeting a symbol still being visited means the path has come back to it. If a places b and
      // b places a, the visit goes a, b, and then finds a at 1. A symbol used by several parents
      // is at 2 by the second time and passes.
      if (st == 1) throw ArtError(s.file, s.name, "places '" + p.symbol + "', which contains '" + s.name + "' again");
      if (st == 0) visit(*symbols_.at(p.symbol));
    }
    state[s.name] = 2;
  };
  for (const auto& [name, sym] : symbols_)
    if (state[name] == 0) visit(*sym);
}

// Null means the name is unknown. The library keeps ownership of the symbol, so the pointer must
// not be deleted.
const Symbol* ArtLibrary::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

}  // namespace sb
