/*
 * Encodes symbols as a plain run of values without tags or padding, and decodes them with a check
 * on each value. Each write function has a read function that must take the same fields in the
 * same order and width, since nothing in the bytes tells one field from another. Writer gathers
 * the bytes; Reader walks them once from front to back and throws a Refusal at the first bad
 * value, which decodeArtSymbols turns into false and a message. What can be derived, such as the
 * frame-to-label table and the grouping of shapes, is not stored but made again on reading.
 */
#include "app/artCacheCodec.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "runtime/art/artRanges.h"
#include "runtime/services/utf8.h"

namespace sb {

namespace {

using namespace artRanges;

// Every field of the art's structures is written below. Their sizes are checked here so that a
// field added to one of them (on the 64-bit systems the game is built on) cannot be forgotten
// by the cache: the build stops at the line to update.
#if defined(__x86_64__) && defined(__linux__) && defined(__GLIBCXX__)
static_assert(sizeof(Shape) == 280, "Shape changed: write, read and check its new fields in the art cache, then update this size");
static_assert(sizeof(Placement) == 176, "Placement changed: update the art cache");
static_assert(sizeof(Symbol) == 296, "Symbol changed: update the art cache");
static_assert(sizeof(Gradient) == 104, "Gradient changed: update the art cache");
static_assert(sizeof(TextStyle) == 64, "TextStyle changed: update the art cache");
static_assert(sizeof(PathOp) == 28, "PathOp changed: update the art cache");
#endif

// Appends values in the machine's own byte order; the cache's header carries the mark by which a
// reader on another kind of machine turns the bytes down.
class Writer {
 public:
  template <class T>
  void put(T v) {
    // A type that owns memory, such as a string, would be written as its pointers, so the build
    // refuses it here.
    static_assert(std::is_trivially_copyable_v<T>);
    out_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void flag(bool v) { put<std::uint8_t>(v ? 1 : 0); }
  // Counts take 32 bits, so `n` must fit in them.
  void count(size_t n) { put(static_cast<std::uint32_t>(n)); }
  // The length, then the bytes without a terminator: "door" takes 4 + 4 = 8 bytes.
  void text(const std::string& s) {
    count(s.size());
    out_ += s;
  }
  void point(Point p) {
    put(p.x);
    put(p.y);
  }
  // Outline points are read back as two floats, 8 bytes, where a Point is two doubles, 16 bytes.
  void outlinePoint(OutlinePoint p) {
    put(p.x);
    put(p.y);
  }
  // The comma operator runs left to right, so the order of the parts is fixed.
  void color(const Color& c) { put(c.r), put(c.g), put(c.b), put(c.a); }
  void rect(const Rect& r) { put(r.x), put(r.y), put(r.w), put(r.h); }
  // Gives a reference that can be changed, so that encodeArtSymbols can move the bytes out.
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// A refusal while reading: what is wrong, where.
struct Refusal {
  std::string why;
};

// Reads what Writer wrote, every value checked as it is read; the first thing amiss throws a
// Refusal naming it. `where` names the part being read ("symbol 'door' shape 3").
class Reader {
 public:
  // Keeps pointers into the caller's bytes and copies nothing, so those bytes must outlive the
  // Reader.
  explicit Reader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  std::string where;

  // Never returns, so the code after a failed check may rely on the value being good.
  [[noreturn]] void refuse(const std::string& what) const { throw Refusal{where.empty() ? what : where + ": " + what}; }

  template <class T>
  T get() {
    T v{};
    // Compares with what is left before moving, so `p_` never passes `end_`.
    if (static_cast<size_t>(end_ - p_) < sizeof v) refuse("the cache ends early");
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    return v;
  }
  bool flag(const char* what) {
    auto v = get<std::uint8_t>();
    if (v > 1) refuse(std::string(what) + " is " + std::to_string(v) + ", not 0 or 1");
    return v == 1;
  }
  // A count of at most `limit` items of at least `itemBytes` each: never more than what is
  // left could hold.
  size_t count(const char* what, size_t limit, size_t itemBytes) {
    // The bound is tested before a caller sets memory aside: with 10 bytes left and items of 8, a
    // count of 2 is refused because 10 / 8 gives 1. Dividing what is left, rather than multiplying
    // the count, cannot overflow. An `itemBytes` of 0 skips this second test.
    std::uint32_t n = get<std::uint32_t>();
    if (n > limit) refuse(std::string(what) + ": " + std::to_string(n) + ", more than the " + std::to_string(limit) + " allowed");
    if (itemBytes && n > static_cast<size_t>(end_ - p_) / itemBytes) refuse(std::string(what) + ": more than the cache holds");
    return n;
  }
  // Text as JSON gives it: well-formed UTF-8.
  std::string text(const char* what) {
    // The limit is taken before the count's own 4 bytes are read and so is 4 too high; the test
    // with items of 1 byte is the one that holds `n` to what is left.
    size_t n = count(what, static_cast<size_t>(end_ - p_), 1);
    std::string_view s(p_, n);
    p_ += n;
    char32_t codePoint;
    for (size_t i = 0; i < s.size();) {
      // A size of 0 marks a malformed sequence; it must be refused, as the loop would otherwise
      // stand still.
      size_t k = utf8Size(s, i, codePoint);
      if (k == 0) refuse(std::string(what) + " is not UTF-8");
      i += k;
    }
    return std::string(s);
  }
  double number(const char* what, Range range) {
    double v = get<double>();
    if (!range.holds(v)) refuse(std::string(what) + " is " + showNumber(v) + ", outside " + showNumber(range.lo) + " to " + showNumber(range.hi));
    return v;
  }
  Point point(const char* what, Range range) {
    double x = number(what, range);
    return {x, number(what, range)};
  }
  OutlinePoint outlinePoint(Range range) {
    float x = get<float>(), y = get<float>();
    if (!range.holds(x) || !range.holds(y))
      refuse("the outline reaches (" + showNumber(x) + ", " + showNumber(y) + "), outside " + showNumber(range.lo) + " to " + showNumber(range.hi));
    OutlinePoint p;
    p.x = x, p.y = y;
    return p;
  }
  Color color(const char* what) {
    Color c;
    c.r = number(what, unit), c.g = number(what, unit), c.b = number(what, unit), c.a = number(what, unit);
    return c;
  }
  FrameSpan span(int frameCount) {
    FrameSpan s;
    s.from = get<std::int32_t>(), s.to = get<std::int32_t>();
    // Frames count from 1 and both ends belong to the span: of 10 frames, 3-10 and 4-4 pass, while
    // 0-4, 5-11 and 7-6 are refused.
    if (s.from < 1 || s.to > frameCount || s.from > s.to)
      refuse("frame span " + std::to_string(s.from) + "-" + std::to_string(s.to) + " lies outside the symbol's frames 1-" +
             std::to_string(frameCount));
    return s;
  }
  bool atEnd() const { return p_ == end_; }

 private:
  const char* p_;
  const char* end_;
};

// ---- shapes

void writeShape(Writer& w, const Shape& s) {
  // The reader needs the kind first, because it decides which range the outline must keep to and
  // whether there may be an outline at all.
  w.put<std::uint8_t>(s.kind);
  w.put<std::int32_t>(s.frames.from), w.put<std::int32_t>(s.frames.to);
  // The outline, each step with only the points it uses; the rings for hit tests are
  // flattened from it when a shape is first tested, as for art read from JSON.
  w.count(s.ops.size());
  for (const PathOp& op : s.ops) {
    w.put<std::uint8_t>(op.kind);
    // A close is its kind byte alone; a cubic takes 1 + 3 * 8 = 25 bytes and the other steps 1 + 8
    // = 9.
    if (op.kind == PathOp::Close) continue;
    w.outlinePoint(op.p1);
    if (op.kind == PathOp::Cubic) w.outlinePoint(op.p2), w.outlinePoint(op.p3);
  }
  // Each optional part follows a flag of its own, so an absent one costs a single byte.
  w.flag(s.fill.has_value());
  if (s.fill) w.color(*s.fill);
  w.flag(s.gradient != nullptr);
  if (const auto& g = s.gradient) {
    w.put<std::uint8_t>(g->kind);
    w.point(g->from), w.point(g->to), w.point(g->center), w.point(g->focus);
    w.put(g->radius);
    w.count(g->stops.size());
    for (const auto& stop : g->stops) {
      w.put(stop.offset);
      w.color(stop.color);
    }
  }
  w.flag(s.stroke.has_value());
  if (s.stroke) w.color(*s.stroke);
  w.put(s.strokeWidth), w.put(s.opacity);
  w.point(s.textPos);
  // The text fields are written for every kind of shape, not just for texts, which keeps the
  // layout the same for all.
  const TextStyle& t = s.textStyle;
  w.text(t.text);
  w.put(t.size);
  w.flag(t.bold);
  w.put<std::uint8_t>(t.align);
  w.put(t.width);
  w.flag(t.field);
  // The bounds are stored as they are; the reader tests them for plausibility but does not work
  // them out again from the outline.
  w.rect(s.bounds);
}

std::shared_ptr<const Gradient> readGradient(Reader& r) {
  Gradient g;
  auto kind = r.get<std::uint8_t>();
  // The number is tested before the cast, which relies on Radial being the last kind; a kind added
  // after it needs this line changed.
  if (kind > Gradient::Radial) r.refuse("gradient kind " + std::to_string(kind) + " is none the art knows");
  g.kind = static_cast<Gradient::Kind>(kind);
  g.from = r.point("a gradient point", coordinate), g.to = r.point("a gradient point", coordinate);
  g.center = r.point("a gradient centre", coordinate), g.focus = r.point("a gradient focus", coordinate);
  g.radius = r.number("a gradient radius", size);
  // Both kinds store all the fields, so those that a kind does not use must be zero.
  auto origin = [](Point p) { return p.x == 0 && p.y == 0; };
  if (g.kind == Gradient::Linear) {
    if (g.from.x == g.to.x && g.from.y == g.to.y) r.refuse("a linear gradient needs two different points");
    if (!origin(g.center) || !origin(g.focus) || g.radius != 0) r.refuse("a linear gradient has a centre, focus or radius");
  } else {
    // Written as a negated comparison so that a NaN is refused too.
    if (!(g.radius > 0)) r.refuse("a radial gradient's radius must lie above 0");
    if (!origin(g.from) || !origin(g.to)) r.refuse("a radial gradient has the points of a linear one");
    // A focus on the circle itself passes: with centre (0, 0) and radius 5, (3, 4) lies at exactly
    // 5 and is taken, (4, 4) at about 5.66 is not.
    if (std::hypot(g.focus.x - g.center.x, g.focus.y - g.center.y) > g.radius) r.refuse("a gradient's focus lies outside its circle");
  }
  // A stop is an offset and four colour parts, five doubles, hence 40 bytes.
  size_t stops = r.count("gradient stops", artLimits::gradientStops, 40);
  if (stops < 2) r.refuse("a gradient has " + std::to_string(stops) + " stops, fewer than 2");
  g.stops.resize(stops);
  for (size_t i = 0; i < stops; ++i) {
    g.stops[i].offset = r.number("a gradient stop's offset", unit);
    g.stops[i].color = r.color("a gradient stop's colour");
    // Equal offsets are allowed: 0, 0.5, 0.5, 1 passes, and 0, 0.6, 0.5 does not.
    if (i > 0 && g.stops[i].offset < g.stops[i - 1].offset) r.refuse("gradient stop offsets do not ascend");
  }
  return std::make_shared<const Gradient>(std::move(g));
}

Shape readShape(Reader& r, int frameCount) {
  Shape s;
  auto kind = r.get<std::uint8_t>();
  if (kind > Shape::Text) r.refuse("shape kind " + std::to_string(kind) + " is none the art knows");
  s.kind = static_cast<Shape::Kind>(kind);
  s.frames = r.span(frameCount);
  // Paths and polygons keep within the coordinates; rectangles and ellipses reach a size
  // beyond their corner or centre.
  const Range outline = s.kind == Shape::Path || s.kind == Shape::Polygon ? coordinate : boxOutline;
  // The steps have no limit of their own; as each takes at least its kind byte, their number
  // cannot exceed the bytes left.
  s.ops.resize(r.count("outline steps", SIZE_MAX, 1));
  // A text must have no steps, and every other kind at least one.
  if (s.kind == Shape::Text ? !s.ops.empty() : s.ops.empty())
    r.refuse(s.kind == Shape::Text ? "a text has an outline" : "an empty outline");
  for (PathOp& op : s.ops) {
    auto step = r.get<std::uint8_t>();
    if (step > PathOp::Close) r.refuse("outline step " + std::to_string(step) + " is none the art knows");
    op.kind = static_cast<PathOp::Kind>(step);
    // The address tells the first step from the rest.
    if (&op == &s.ops.front() && op.kind != PathOp::Move) r.refuse("an outline that does not start with a move");
    // The points of a close keep their default values, as none were stored.
    if (op.kind == PathOp::Close) continue;
    op.p1 = r.outlinePoint(outline);
    if (op.kind == PathOp::Cubic) op.p2 = r.outlinePoint(outline), op.p3 = r.outlinePoint(outline);
  }
  if (r.flag("the fill flag")) s.fill = r.color("the fill colour");
  if (r.flag("the gradient flag")) {
    // A shape is filled by a colour or a gradient, not both; a text takes only a colour and, by
    // the test further down, must have one.
    if (s.fill) r.refuse("both a colour and a gradient fill");
    if (s.kind == Shape::Text) r.refuse("a text filled with a gradient");
    s.gradient = readGradient(r);
  }
  if (s.kind == Shape::Text && !s.fill) r.refuse("a text without a colour");
  if (r.flag("the stroke flag")) s.stroke = r.color("the stroke colour");
  s.strokeWidth = r.number("the stroke width", strokeWidth);
  s.opacity = r.number("the opacity", unit);
  s.textPos = r.point("the text's place", coordinate);
  // These fields are there for every kind, so a path too must carry a text size above 0 and values
  // within range.
  TextStyle& t = s.textStyle;
  t.text = r.text("the text");
  t.size = r.number("the text size", textSize);
  if (!(t.size > 0)) r.refuse("the text size must lie above 0");
  t.bold = r.flag("the bold flag");
  auto align = r.get<std::uint8_t>();
  if (align > TextStyle::Right) r.refuse("text alignment " + std::to_string(align) + " is none the art knows");
  t.align = static_cast<TextStyle::Align>(align);
  t.width = r.number("the text width", size);
  t.field = r.flag("the text field flag");
  // Braces evaluate their parts left to right, so this reads x, y, w, h as written; the arguments
  // of an ordinary call would have no fixed order.
  s.bounds = {r.get<double>(), r.get<double>(), r.get<double>(), r.get<double>()};
  const Rect& b = s.bounds;
  // Bounds without width or height are refused, and the negated comparisons catch a NaN as well.
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.right()) || !std::isfinite(b.bottom()) || !(b.w > 0) || !(b.h > 0))
    r.refuse("bounds " + showNumber(b.x) + ", " + showNumber(b.y) + ", " + showNumber(b.w) + ", " + showNumber(b.h) +
             " are not those of a shape");
  return s;
}

// ---- placements

void writePlacement(Writer& w, const Placement& p) {
  w.text(p.name), w.text(p.symbol);
  w.put<std::int32_t>(p.frames.from), w.put<std::int32_t>(p.frames.to);
  // The order of this list is the format: readPlacement takes the six numbers one by one in the
  // same order.
  for (double v : {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha}) w.put(v);
  w.flag(p.visible);
  w.flag(p.tint.has_value());
  if (p.tint) {
    w.color(p.tint->color);
    w.put(p.tint->amount);
  }
}

// Reads one child; `frameCount` is that of the symbol holding it, which its span must keep within.
// The name of the child's own symbol is read as text and not looked up here.
Placement readPlacement(Reader& r, int frameCount) {
  Placement p;
  p.name = r.text("a child's name");
  p.symbol = r.text("a child's symbol");
  p.frames = r.span(frameCount);
  p.x = r.number("a child's x", coordinate);
  p.y = r.number("a child's y", coordinate);
  p.scaleX = r.number("a child's scaleX", scale);
  p.scaleY = r.number("a child's scaleY", scale);
  p.rotation = r.number("a child's rotation", rotation);
  p.alpha = r.number("a child's alpha", unit);
  p.visible = r.flag("a child's visible flag");
  if (r.flag("a child's tint flag")) {
    Tint t;
    t.color = r.color("a child's tint colour");
    t.amount = r.number("a child's tint amount", unit);
    p.tint = t;
  }
  return p;
}

// ---- symbols

void writeSymbol(Writer& w, const Symbol& s) {
  // The frame count goes before the labels, stops, children and shapes, because the reader checks
  // their frames against it. The file's path is not stored: the reader is given it.
  w.text(s.name);
  w.put<std::int32_t>(s.frameCount);
  w.count(s.labels.size());
  for (const auto& [label, frame] : s.labels) w.text(label), w.put<std::int32_t>(frame);
  w.count(s.stopFrames.size());
  for (int f : s.stopFrames) w.put<std::int32_t>(f);
  w.flag(s.stopsEverywhere);
  w.count(s.placements.size());
  for (const auto& p : s.placements) writePlacement(w, p);
  w.count(s.shapes.size());
  for (const auto& shape : s.shapes) writeShape(w, shape);
}

// Reads one symbol and checks it against itself and the one before. `previous` is the name of that
// symbol, or null for the first.
std::shared_ptr<Symbol> readSymbol(Reader& r, const std::string& file, const std::string* previous) {
  auto s = std::make_shared<Symbol>();
  // Until the new name is read, a refusal must not put the blame on the symbol before.
  r.where.clear();
  s->name = r.text("a symbol's name");
  s->file = file;
  r.where = "symbol '" + escapeForMessage(s->name) + "'";
  // Strictly ascending names rule out duplicates as well as a wrong order.
  if (previous && !(*previous < s->name)) r.refuse("symbols out of order");
  s->frameCount = r.get<std::int32_t>();
  // Tested before anything below uses it as a limit for frames, spans and the number of stops.
  if (s->frameCount < 1 || s->frameCount > artLimits::frames)
    r.refuse("frames: " + std::to_string(s->frameCount) + "; a symbol has 1 to " + std::to_string(artLimits::frames));
  const std::string* lastLabel = nullptr;
  // A label takes at least 8 bytes: 4 for its length and 4 for its frame.
  for (size_t i = 0, n = r.count("labels", artLimits::labels, 8); i < n; ++i) {
    std::string label = r.text("a label");
    int frame = r.get<std::int32_t>();
    if (lastLabel && !(*lastLabel < label)) r.refuse("labels out of order");
    if (frame < 1 || frame > s->frameCount) r.refuse("a label names frame " + std::to_string(frame) + ", which the symbol lacks");
    // Builds the table from frame to label, which is not stored; a frame can carry just one label.
    if (!s->frameLabels.emplace(frame, label).second) r.refuse("two labels name frame " + std::to_string(frame));
    // `label` is moved into the map and ends with this turn, so the next comparison points at the
    // map's key instead.
    lastLabel = &s->labels.emplace(std::move(label), frame).first->first;
  }
  // Stops are distinct frames in ascending order, so there can be no more of them than frames.
  s->stopFrames.resize(r.count("stop frames", static_cast<size_t>(s->frameCount), 4));
  for (size_t i = 0; i < s->stopFrames.size(); ++i) {
    int f = s->stopFrames[i] = r.get<std::int32_t>();
    if (f < 1 || f > s->frameCount) r.refuse("a stop names frame " + std::to_string(f) + ", which the symbol lacks");
    if (i > 0 && f <= s->stopFrames[i - 1]) r.refuse("stop frames out of order");
  }
  s->stopsEverywhere = r.flag("the stops-everywhere flag");
  // A symbol that stops everywhere lists no single stops, so there is one way to write it.
  if (s->stopsEverywhere && !s->stopFrames.empty()) r.refuse("stops on every frame and on some");
  // The 8 bytes are the lengths of a child's two texts, a low floor that still keeps the reserve
  // below in proportion to the bytes left.
  size_t placements = r.count("children", artLimits::children, 8);
  s->placements.reserve(placements);
  // The symbol's own place is kept, so that each child and shape adds to it and not to the one
  // before, and it is put back after each loop.
  const std::string where = r.where;
  for (size_t i = 0; i < placements; ++i) {
    r.where = where + " child " + std::to_string(i);
    s->placements.push_back(readPlacement(r, s->frameCount));
  }
  r.where = where;
  size_t shapes = r.count("shapes", artLimits::shapes, 8);
  s->shapes.reserve(shapes);
  for (size_t i = 0; i < shapes; ++i) {
    r.where = where + " shape " + std::to_string(i);
    s->shapes.push_back(readShape(r, s->frameCount));
  }
  r.where = where;
  try {
    // Runs once all shapes are in, since it groups the symbol's frames by them. Its ArtError
    // becomes a Refusal, so that the cache is reported as unreadable and the error does not leave
    // decodeArtSymbols.
    groupShapes(*s);
  } catch (const ArtError&) {
    r.refuse("its frames show more than " + std::to_string(artLimits::shownShapes) + " shapes in all");
  }
  return s;
}

}  // namespace

// Writes the number of symbols and then each one; the reader insists on ascending names, so the
// library must give them in that order.
std::string encodeArtSymbols(const ArtLibrary& fileArt) {
  Writer w;
  w.count(fileArt.symbols().size());
  for (const auto& [name, symbol] : fileArt.symbols()) writeSymbol(w, *symbol);
  return std::move(w.bytes());
}

// Decodes into a list of its own and replaces `symbols` only at the end, so a refusal leaves the
// caller's list untouched. Only a Refusal is caught; other exceptions pass through.
bool decodeArtSymbols(std::string_view body, const std::string& file, std::vector<std::shared_ptr<Symbol>>& symbols,
                      std::string& why) {
  Reader r(body);
  std::vector<std::shared_ptr<Symbol>> read;
  try {
    size_t n = r.count("symbols", SIZE_MAX, 8);
    // The symbols live on the heap, so the pointer to the last name stays good when the list
    // grows.
    for (size_t i = 0; i < n; ++i) read.push_back(readSymbol(r, file, read.empty() ? nullptr : &read.back()->name));
    r.where.clear();
    // Left-over bytes are refused, since encoding the same symbols again would not give them back.
    if (!r.atEnd()) r.refuse("bytes follow the last symbol");
  } catch (const Refusal& refusal) {
    why = escapeForMessage(refusal.why, 300);
    return false;
  }
  symbols = std::move(read);
  return true;
}

}  // namespace sb
