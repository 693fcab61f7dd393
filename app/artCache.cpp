#include "app/artCache.h"

#include "runtime/art/outline.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <type_traits>

namespace sb {

namespace fs = std::filesystem;

namespace {

// Every field of the art's structures is written below. Their sizes are checked here so that a
// field added to one of them (on the 64-bit systems the game is built on) cannot be forgotten
// by the cache: the build stops at the line to update.
#if defined(__x86_64__) && defined(__linux__) && defined(__GLIBCXX__)
static_assert(sizeof(Shape) == 280, "Shape changed: write and read its new fields in the art cache, then update this size");
static_assert(sizeof(Placement) == 176, "Placement changed: update the art cache");
static_assert(sizeof(Symbol) == 296, "Symbol changed: update the art cache");
static_assert(sizeof(Gradient) == 104, "Gradient changed: update the art cache");
static_assert(sizeof(TextStyle) == 64, "TextStyle changed: update the art cache");
static_assert(sizeof(PathOp) == 28, "PathOp changed: update the art cache");
#endif

constexpr char magic[8] = {'S', 'B', 'A', 'R', 'T', 'C', '0', '2'};
constexpr std::uint32_t byteOrder = 0x01020304;

// A 64-bit hash, eight bytes at a time.
std::uint64_t hashBytes(const std::string& bytes) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes.size();
  auto mix = [&h](std::uint64_t v) {
    v *= 0xff51afd7ed558ccdull;
    v ^= v >> 33;
    h = (h ^ v) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
  };
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t v;
    std::memcpy(&v, bytes.data() + i, 8);
    mix(v);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  mix(tail ^ 0xa5);
  return h;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(out.data(), size);
  return in.gcount() == size;
}

class Writer {
 public:
  template <class T>
  void put(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    out_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void count(size_t n) { put(static_cast<std::uint32_t>(n)); }
  void text(const std::string& s) {
    count(s.size());
    out_ += s;
  }
  void point(Point p) {
    put(p.x);
    put(p.y);
  }
  void color(const Color& c) {
    put(c.r), put(c.g), put(c.b), put(c.a);
  }
  void rect(const Rect& r) {
    put(r.x), put(r.y), put(r.w), put(r.h);
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote; any read past the end marks the whole as damaged and reads zeros.
class Reader {
 public:
  Reader(const char* data, size_t size) : p_(data), end_(data + size) {}
  template <class T>
  T get() {
    T v{};
    if (static_cast<size_t>(end_ - p_) < sizeof v) {
      bad_ = true;
      p_ = end_;
      return v;
    }
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    return v;
  }
  // A count of items at least `itemBytes` each: never more than what is left could hold.
  size_t count(size_t itemBytes) {
    std::uint32_t n = get<std::uint32_t>();
    if (itemBytes && n > static_cast<size_t>(end_ - p_) / itemBytes) {
      bad_ = true;
      p_ = end_;
      return 0;
    }
    return n;
  }
  std::string text() {
    size_t n = count(1);
    std::string s(p_, n);
    p_ += n;
    return s;
  }
  Point point() {
    double x = get<double>();
    return {x, get<double>()};
  }
  Color color() {
    Color c;
    c.r = get<double>(), c.g = get<double>(), c.b = get<double>(), c.a = get<double>();
    return c;
  }
  Rect rect() {
    Rect r;
    r.x = get<double>(), r.y = get<double>(), r.w = get<double>(), r.h = get<double>();
    return r;
  }
  bool bad() const { return bad_; }
  bool atEnd() const { return p_ == end_; }

 private:
  const char* p_;
  const char* end_;
  bool bad_ = false;
};

void writeShape(Writer& w, const Shape& s) {
  w.put<std::uint8_t>(s.kind);
  w.put<std::int32_t>(s.frames.from), w.put<std::int32_t>(s.frames.to);
  // The outline, each step with only the points it uses; the rings for hit tests are
  // flattened from it when a shape is first tested, as for art read from JSON.
  w.count(s.ops.size());
  for (const PathOp& op : s.ops) {
    w.put<std::uint8_t>(op.kind);
    if (op.kind == PathOp::Close) continue;
    w.point(op.p1);
    if (op.kind == PathOp::Cubic) w.point(op.p2), w.point(op.p3);
  }
  w.put<std::uint8_t>(s.fill.has_value());
  if (s.fill) w.color(*s.fill);
  w.put<std::uint8_t>(s.gradient != nullptr);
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
  w.put<std::uint8_t>(s.stroke.has_value());
  if (s.stroke) w.color(*s.stroke);
  w.put(s.strokeWidth), w.put(s.opacity);
  w.point(s.textPos);
  const TextStyle& t = s.textStyle;
  w.text(t.text);
  w.put(t.size);
  w.put<std::uint8_t>(t.bold);
  w.put<std::uint8_t>(t.align);
  w.put(t.width);
  w.put<std::uint8_t>(t.field);
  w.rect(s.bounds);
}

Shape readShape(Reader& r) {
  Shape s;
  s.kind = static_cast<Shape::Kind>(r.get<std::uint8_t>());
  s.frames.from = r.get<std::int32_t>(), s.frames.to = r.get<std::int32_t>();
  s.ops.resize(r.count(1));
  for (PathOp& op : s.ops) {
    op.kind = static_cast<PathOp::Kind>(r.get<std::uint8_t>());
    if (op.kind == PathOp::Close) continue;
    op.p1 = r.point();
    if (op.kind == PathOp::Cubic) op.p2 = r.point(), op.p3 = r.point();
  }
  if (r.get<std::uint8_t>()) s.fill = r.color();
  if (r.get<std::uint8_t>()) {
    Gradient g;
    g.kind = static_cast<Gradient::Kind>(r.get<std::uint8_t>());
    g.from = r.point(), g.to = r.point(), g.center = r.point(), g.focus = r.point();
    g.radius = r.get<double>();
    g.stops.resize(r.count(40));
    for (auto& stop : g.stops) {
      stop.offset = r.get<double>();
      stop.color = r.color();
    }
    s.gradient = std::make_shared<const Gradient>(std::move(g));
  }
  if (r.get<std::uint8_t>()) s.stroke = r.color();
  s.strokeWidth = r.get<double>(), s.opacity = r.get<double>();
  s.textPos = r.point();
  TextStyle& t = s.textStyle;
  t.text = r.text();
  t.size = r.get<double>();
  t.bold = r.get<std::uint8_t>() != 0;
  t.align = static_cast<TextStyle::Align>(r.get<std::uint8_t>());
  t.width = r.get<double>();
  t.field = r.get<std::uint8_t>() != 0;
  s.bounds = r.rect();
  return s;
}

void writePlacement(Writer& w, const Placement& p) {
  w.text(p.name), w.text(p.symbol);
  w.put<std::int32_t>(p.frames.from), w.put<std::int32_t>(p.frames.to);
  for (double v : {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha}) w.put(v);
  w.put<std::uint8_t>(p.visible);
  w.put<std::uint8_t>(p.tint.has_value());
  if (p.tint) {
    w.color(p.tint->color);
    w.put(p.tint->amount);
  }
}

Placement readPlacement(Reader& r) {
  Placement p;
  p.name = r.text(), p.symbol = r.text();
  p.frames.from = r.get<std::int32_t>(), p.frames.to = r.get<std::int32_t>();
  for (double* v : {&p.x, &p.y, &p.scaleX, &p.scaleY, &p.rotation, &p.alpha}) *v = r.get<double>();
  p.visible = r.get<std::uint8_t>() != 0;
  if (r.get<std::uint8_t>()) {
    Tint t;
    t.color = r.color();
    t.amount = r.get<double>();
    p.tint = t;
  }
  return p;
}

void writeSymbol(Writer& w, const Symbol& s) {
  w.text(s.name);
  w.put<std::int32_t>(s.frameCount);
  w.count(s.labels.size());
  for (const auto& [label, frame] : s.labels) w.text(label), w.put<std::int32_t>(frame);
  w.count(s.frameLabels.size());
  for (const auto& [frame, label] : s.frameLabels) w.put<std::int32_t>(frame), w.text(label);
  w.count(s.stopFrames.size());
  for (int f : s.stopFrames) w.put<std::int32_t>(f);
  w.put<std::uint8_t>(s.stopsEverywhere);
  w.count(s.placements.size());
  for (const auto& p : s.placements) writePlacement(w, p);
  w.count(s.shapes.size());
  for (const auto& shape : s.shapes) writeShape(w, shape);
  w.count(s.shapeRuns.size());
  for (const auto& run : s.shapeRuns) w.put<std::int32_t>(run.from), w.put<std::int32_t>(run.group);
  w.count(s.shapeGroups.size());
  for (const auto& group : s.shapeGroups) {
    w.count(group.size());
    for (const Shape* shape : group) w.count(static_cast<size_t>(shape - s.shapes.data()));
  }
}

std::shared_ptr<Symbol> readSymbol(Reader& r, const std::string& file) {
  auto s = std::make_shared<Symbol>();
  s->name = r.text();
  s->file = file;
  s->frameCount = r.get<std::int32_t>();
  for (size_t i = 0, n = r.count(8); i < n; ++i) {
    std::string label = r.text();
    s->labels[label] = r.get<std::int32_t>();
  }
  for (size_t i = 0, n = r.count(8); i < n; ++i) {
    int frame = r.get<std::int32_t>();
    s->frameLabels[frame] = r.text();
  }
  s->stopFrames.resize(r.count(4));
  for (int& f : s->stopFrames) f = r.get<std::int32_t>();
  s->stopsEverywhere = r.get<std::uint8_t>() != 0;
  size_t placements = r.count(8);
  s->placements.reserve(placements);
  for (size_t i = 0; i < placements && !r.bad(); ++i) s->placements.push_back(readPlacement(r));
  size_t shapes = r.count(8);
  s->shapes.reserve(shapes);
  for (size_t i = 0; i < shapes && !r.bad(); ++i) s->shapes.push_back(readShape(r));
  s->shapeRuns.resize(r.count(8));
  for (auto& run : s->shapeRuns) run.from = r.get<std::int32_t>(), run.group = r.get<std::int32_t>();
  s->shapeGroups.resize(r.count(4));
  for (auto& group : s->shapeGroups) {
    group.resize(r.count(4));
    for (const Shape*& shape : group) {
      std::uint32_t at = r.get<std::uint32_t>();
      if (at >= s->shapes.size()) {
        // A group naming a shape the symbol lacks: the cache is no cache of ours.
        shape = nullptr;
        return nullptr;
      }
      shape = &s->shapes[at];
    }
  }
  for (const auto& run : s->shapeRuns)
    if (run.group < 0 || static_cast<size_t>(run.group) >= s->shapeGroups.size()) return nullptr;
  return s;
}

// What a cache's header says of the JSON it was made from.
struct Origin {
  std::uint64_t size = 0, hash = 0;
};

}  // namespace

std::string artCachePathOf(const std::string& jsonPath) {
  std::string p = jsonPath;
  const std::string json = ".json";
  if (p.size() > json.size() && p.compare(p.size() - json.size(), json.size(), json) == 0) p.erase(p.size() - json.size());
  return p + ".cache";
}

bool writeArtCache(const ArtLibrary& fileArt, const std::string& jsonPath, const std::string& cachePath, std::string& error) {
  std::string json;
  if (!readFile(jsonPath, json)) {
    error = "cannot read " + jsonPath;
    return false;
  }
  Writer w;
  w.bytes().append(magic, sizeof magic);
  w.put(byteOrder);
  w.put<std::uint64_t>(json.size());
  w.put(hashBytes(json));
  w.count(fileArt.symbols().size());
  for (const auto& [name, symbol] : fileArt.symbols()) writeSymbol(w, *symbol);
  w.put(hashBytes(w.bytes()));
  // Written beside and renamed over, so that a reader never sees half a cache.
  std::string part = cachePath + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(w.bytes().data(), static_cast<std::streamsize>(w.bytes().size()));
    if (!out) {
      error = "cannot write " + part;
      return false;
    }
  }
  std::error_code ec;
  fs::rename(part, cachePath, ec);
  if (ec) {
    error = "cannot rename " + part + " to " + cachePath + ": " + ec.message();
    return false;
  }
  return true;
}

ArtCacheRead readArtCache(ArtLibrary& into, const std::string& jsonPath, const std::string& cachePath) {
  std::string cache;
  if (!readFile(cachePath, cache) || cache.size() < sizeof magic + 4 + 16 + 8 ||
      std::memcmp(cache.data(), magic, sizeof magic) != 0)
    return ArtCacheRead::Missing;
  Reader header(cache.data() + sizeof magic, cache.size() - sizeof magic);
  if (header.get<std::uint32_t>() != byteOrder) return ArtCacheRead::Missing;
  Origin made{header.get<std::uint64_t>(), header.get<std::uint64_t>()};
  std::string json;
  if (!readFile(jsonPath, json) || json.size() != made.size || hashBytes(json) != made.hash) return ArtCacheRead::Missing;
  // Made from this very file: from here on, anything amiss is damage.
  std::uint64_t sum;
  std::memcpy(&sum, cache.data() + cache.size() - 8, 8);
  cache.resize(cache.size() - 8);
  if (hashBytes(cache) != sum) return ArtCacheRead::Damaged;
  size_t bodyAt = sizeof magic + 4 + 16;
  Reader r(cache.data() + bodyAt, cache.size() - bodyAt);
  std::vector<std::shared_ptr<Symbol>> symbols;
  for (size_t i = 0, n = r.count(8); i < n && !r.bad(); ++i) {
    auto s = readSymbol(r, jsonPath);
    if (!s) return ArtCacheRead::Damaged;
    symbols.push_back(std::move(s));
  }
  if (r.bad() || !r.atEnd()) return ArtCacheRead::Damaged;
  for (auto& s : symbols) into.add(std::move(s));
  return ArtCacheRead::Read;
}

ArtLibrary loadArtFolder(const std::string& dir, const std::function<void(const std::string&)>& messages) {
  ArtLibrary lib;
  for (const auto& f : ArtLibrary::artFilesIn(dir)) {
    std::string cache = artCachePathOf(f);
    ArtCacheRead got = readArtCache(lib, f, cache);
    if (got == ArtCacheRead::Read) continue;
    if (got == ArtCacheRead::Damaged && messages) messages("art cache " + cache + " is damaged; reading " + f + " instead");
    lib.loadFile(f);
  }
  lib.validate();
  return lib;
}

}  // namespace sb
