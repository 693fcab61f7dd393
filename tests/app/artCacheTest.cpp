// The art's caches: read from its cache, every art file of the game gives exactly the symbols
// its JSON gives; a cache made from other content is passed over for the JSON, and a damaged
// one is named and passed over, whatever the damage.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/artCache.h"
#include "tests/app/runProgram.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, which matters because the tests cut and alter them by offset.
// A file that cannot be opened gives an empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
// bytes can be read back as soon as this returns.
void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Where two symbols differ, or empty.
std::string difference(const Symbol& a, const Symbol& b) {
  // Numbers are compared with ==, without tolerance: a value that went through the cache must come
  // back exactly as the JSON gave it.
  auto same = [](const Color& x, const Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  auto samePoint = [](Point x, Point y) { return x.x == y.x && x.y == y.y; };
  auto sameRect = [](const Rect& x, const Rect& y) { return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h; };
  if (a.name != b.name || a.file != b.file || a.frameCount != b.frameCount) return "name, file or frames";
  if (a.labels != b.labels || a.frameLabels != b.frameLabels) return "labels";
  if (a.stopFrames != b.stopFrames || a.stopsEverywhere != b.stopsEverywhere) return "stops";
  // Sizes are compared before elements, here and for each list below, because the loops index both
  // sides by the first one's size.
  if (a.placements.size() != b.placements.size()) return "placement count";
  for (size_t i = 0; i < a.placements.size(); ++i) {
    const Placement &p = a.placements[i], &q = b.placements[i];
    // The tint's presence is compared before its content, so when p has a tint, q is known to have
    // one as well by the time it is dereferenced.
    if (p.name != q.name || p.symbol != q.symbol || p.frames.from != q.frames.from || p.frames.to != q.frames.to ||
        p.x != q.x || p.y != q.y || p.scaleX != q.scaleX || p.scaleY != q.scaleY || p.rotation != q.rotation ||
        p.alpha != q.alpha || p.visible != q.visible || p.tint.has_value() != q.tint.has_value() ||
        (p.tint && (!same(p.tint->color, q.tint->color) || p.tint->amount != q.tint->amount)))
      return "placement " + std::to_string(i);
  }
  if (a.shapes.size() != b.shapes.size()) return "shape count";
  for (size_t i = 0; i < a.shapes.size(); ++i) {
    const Shape &s = a.shapes[i], &t = b.shapes[i];
    std::string at = "shape " + std::to_string(i) + ": ";
    if (s.kind != t.kind || s.frames.from != t.frames.from || s.frames.to != t.frames.to) return at + "kind or frames";
    if (s.ops.size() != t.ops.size()) return at + "outline";
    for (size_t k = 0; k < s.ops.size(); ++k) {
      const PathOp &o = s.ops[k], &p = t.ops[k];
      if (o.kind != p.kind) return at + "outline step kind";
      // Points are compared only where the step's kind calls for them: a Close has none to
      // compare, and the second and third matter just for a Cubic.
      if (o.kind != PathOp::Close && !samePoint(o.p1, p.p1)) return at + "outline point";
      if (o.kind == PathOp::Cubic && (!samePoint(o.p2, p.p2) || !samePoint(o.p3, p.p3))) return at + "curve points";
    }
    if (s.rings().size() != t.rings().size()) return at + "rings";
    for (size_t k = 0; k < s.rings().size(); ++k) {
      if (s.rings()[k].size() != t.rings()[k].size()) return at + "ring size";
      for (size_t m = 0; m < s.rings()[k].size(); ++m)
        if (!samePoint(s.rings()[k][m], t.rings()[k][m])) return at + "ring point";
    }
    if (s.fill.has_value() != t.fill.has_value() || (s.fill && !same(*s.fill, *t.fill))) return at + "fill";
    if (s.stroke.has_value() != t.stroke.has_value() || (s.stroke && !same(*s.stroke, *t.stroke))) return at + "stroke";
    // The gradient is held by pointer, and two loads need not share one, so the pointers are
    // compared for presence and the content by value.
    if ((s.gradient != nullptr) != (t.gradient != nullptr)) return at + "gradient";
    if (s.gradient) {
      const Gradient &g = *s.gradient, &h = *t.gradient;
      if (g.kind != h.kind || !samePoint(g.from, h.from) || !samePoint(g.to, h.to) || !samePoint(g.center, h.center) ||
          !samePoint(g.focus, h.focus) || g.radius != h.radius || g.stops.size() != h.stops.size())
        return at + "gradient";
      for (size_t k = 0; k < g.stops.size(); ++k)
        if (g.stops[k].offset != h.stops[k].offset || !same(g.stops[k].color, h.stops[k].color)) return at + "gradient stop";
    }
    if (s.strokeWidth != t.strokeWidth || s.opacity != t.opacity || !samePoint(s.textPos, t.textPos)) return at + "stroke width, opacity or text place";
    const TextStyle &x = s.textStyle, &y = t.textStyle;
    if (x.text != y.text || x.size != y.size || x.bold != y.bold || x.align != y.align || x.width != y.width || x.field != y.field)
      return at + "text";
    if (!sameRect(s.bounds, t.bounds)) return at + "bounds";
  }
  if (a.shapeRuns.size() != b.shapeRuns.size()) return "shape runs";
  for (size_t i = 0; i < a.shapeRuns.size(); ++i)
    if (a.shapeRuns[i].from != b.shapeRuns[i].from || a.shapeRuns[i].group != b.shapeRuns[i].group) return "shape run";
  if (a.shapeGroups.size() != b.shapeGroups.size()) return "shape groups";
  for (size_t i = 0; i < a.shapeGroups.size(); ++i) {
    if (a.shapeGroups[i].size() != b.shapeGroups[i].size()) return "shape group size";
    // Group members are pointers into their own symbol's shapes, so the addresses differ between
    // two libraries. Subtracting the start of each list gives an index, which must match.
    for (size_t k = 0; k < a.shapeGroups[i].size(); ++k)
      if (a.shapeGroups[i][k] - a.shapes.data() != b.shapeGroups[i][k] - b.shapes.data()) return "shape group member";
  }
  return {};
}

// Equal counts, with every wanted name found, mean that neither side has a symbol the other lacks.
// An ASSERT failing here leaves only this helper; the calling test goes on.
void expectSameArt(const ArtLibrary& got, const ArtLibrary& want) {
  ASSERT_EQ(got.symbols().size(), want.symbols().size());
  for (const auto& [name, symbol] : want.symbols()) {
    const Symbol* other = got.find(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_EQ(difference(*other, *symbol), "") << name;
  }
}

// Gives each test a private copy of the assets folder with a fresh cache for every art file, so
// that a test may overwrite or delete files without touching the source tree. json_ is the
// reference the loaded art is measured against.
class ArtCache : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Within one process the name is the same for each test, so SetUp clears it first.
    dir_ = fs::path(testing::tempPath("artCache-" + std::to_string(::getpid())));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& e : fs::directory_iterator(fs::path(SNOWBOUND_SOURCE_DIR) / "assets"))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / e.path().filename());
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (!e.path().string().ends_with(".art.json")) continue;
      ArtLibrary art;
      art.loadFile(e.path().string());
      std::string error;
      // A fatal failure in SetUp keeps the test body from running, so no test goes on with a cache
      // missing.
      ASSERT_TRUE(writeArtCache(art, e.path().string(), artCachePathOf(e.path().string()), error)) << error;
    }
    // Loaded through ArtLibrary itself, not through loadArtFolder, which is the function under
    // test.
    json_ = ArtLibrary::loadFolder(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The folder's art as the game reads it, and what it said of the caches.
  ArtLibrary load(std::vector<std::string>& said) {
    // Messages are appended and the vector is not cleared, so a caller that counts them must pass
    // an empty one.
    return loadArtFolder(dir_.string(), [&](const std::string& m) { said.push_back(m); });
  }

  fs::path dir_;
  ArtLibrary json_;
};

TEST_F(ArtCache, EveryArtFileReadFromItsCacheGivesWhatItsJsonGives) {
  for (const auto& e : fs::directory_iterator(dir_)) {
    if (!e.path().string().ends_with(".art.json")) continue;
    ArtLibrary fromCache;
    // Each cache is read directly first, because loadArtFolder falls back to the JSON without a
    // word when a cache does not fit. Equal art alone would not prove that the caches were used.
    EXPECT_EQ(readArtCache(fromCache, e.path().string(), artCachePathOf(e.path().string())).status, ArtCacheRead::Read) << e.path();
  }
  std::vector<std::string> said;
  ArtLibrary art = load(said);
  expectSameArt(art, json_);
  EXPECT_TRUE(said.empty());
}

// A cache that does not belong to the JSON beside it is an ordinary event, not damage: the status
// is Missing, nothing is added to the library, no message is given, and the art still comes out
// right.
TEST_F(ArtCache, ACacheOfOtherContentIsPassedOverForTheJson) {
  fs::path level = dir_ / "level1.art.json";
  std::string cache = artCachePathOf(level.string());
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Taken before any case runs, since the cases overwrite or remove both files.
  const std::string original = readAll(level), originalCache = readAll(cache);
  const Case cases[] = {
      {"the JSON changed by a byte", [&] { writeAll(level, original + " "); }},
      {"the JSON changed, its size kept", [&] {
         std::string t = original;
         size_t at = t.find_first_of(" \n");
         // Swaps one whitespace byte for another, so the length stays the same and a comparison of
         // sizes alone would miss the change. The file must contain a space or a newline for this
         // to work.
         t[at] = t[at] == ' ' ? '\n' : ' ';
         writeAll(level, t);
       }},
      {"no cache", [&] { fs::remove(cache); }},
      {"a cache of another format", [&] {
         std::string c = originalCache;
         // Changes one byte near the start and leaves the rest intact. The expected result is
         // Missing, as for a stale cache, and not a report of damage.
         c[7] = '9';
         writeAll(cache, c);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are put back before each change, so the cases do not build on one another and may
    // be reordered.
    writeAll(level, original);
    writeAll(cache, originalCache);
    c.change();
    ArtLibrary only;
    EXPECT_EQ(readArtCache(only, level.string(), cache).status, ArtCacheRead::Missing);
    EXPECT_TRUE(only.symbols().empty());
    std::vector<std::string> said;
    ArtLibrary art = load(said);
    // The streamed part is evaluated only when the expectation fails, which means there is a
    // message, so front() is not called on an empty vector.
    EXPECT_TRUE(said.empty()) << said.front();
    // Loaded again after the change instead of using json_, so both sides come from the files as
    // they stand now.
    ArtLibrary want = ArtLibrary::loadFolder(dir_.string());
    expectSameArt(art, want);
  }
}

// Unlike a stale cache, a damaged one must be reported. Whatever was done to it, no symbol from it
// may remain in the library, and the folder's art must equal the reference.
TEST_F(ArtCache, ADamagedCacheIsNamedAndPassedOverWhateverTheDamage) {
  fs::path level = dir_ / "level1.art.json";
  std::string cache = artCachePathOf(level.string());
  const std::string good = readAll(cache);
  std::vector<std::pair<std::string, std::string>> damages;
  // Cut short at the end, in the middle and just after the header.
  for (size_t keep : {good.size() - 1, good.size() / 2, size_t(40)}) damages.push_back({"cut to " + std::to_string(keep), good.substr(0, keep)});
  // One byte changed anywhere past the header, the trailing sum included.
  for (size_t at : {size_t(36), size_t(37), size_t(100), good.size() / 3, good.size() / 2 + 7, good.size() - 9, good.size() - 1}) {
    std::string d = good;
    // XOR with a nonzero value alters the byte whatever it held; writing a fixed value could
    // happen to match and change nothing.
    d[at] = static_cast<char>(d[at] ^ 0x5a);
    damages.push_back({"byte " + std::to_string(at) + " changed", d});
  }
  // Every original byte is still in place here, so the cache can be told from a good one only by
  // what follows its end.
  damages.push_back({"bytes added", good + "more"});
  for (const auto& [what, bytes] : damages) {
    SCOPED_TRACE(what);
    writeAll(cache, bytes);
    ArtLibrary only;
    EXPECT_NE(readArtCache(only, level.string(), cache).status, ArtCacheRead::Read);
    // Guards against a reader that adds symbols as it goes and then finds the damage further on.
    EXPECT_TRUE(only.symbols().empty());
    std::vector<std::string> said;
    ArtLibrary art = load(said);
    expectSameArt(art, json_);
    // The message is checked only for caches of at least 40 bytes. For anything shorter the test
    // asks just for the right art.
    if (bytes.size() >= 40) {
      // Must be fatal, as the lines below index said[0]. It ends the whole test, so the damages
      // after a failing one are not tried.
      ASSERT_EQ(said.size(), 1u);
      // rfind with position 0 can match only at the start, so this tests a prefix. Together with
      // the ending below it fixes both paths in the message and leaves the reason between the
      // parentheses free.
      EXPECT_EQ(said[0].rfind("art cache " + cache + " is damaged (", 0), 0u) << said[0];
      EXPECT_TRUE(said[0].ends_with("); reading " + level.string() + " instead")) << said[0];
    }
  }
}

TEST_F(ArtCache, TheProgramReadsTheCachesBesideItsOwnData) {
  // The build made caches beside the program's data; they fit the assets they were made from.
  fs::path data = fs::path(SNOWBOUND_BINARY).parent_path() / "../share/snowbound";
  // The names come from the source assets, but the JSON and the cache are both read from the
  // program's data folder. An asset added without rebuilding therefore fails here, as does one
  // whose cache no longer fits.
  for (const auto& e : fs::directory_iterator(fs::path(SNOWBOUND_SOURCE_DIR) / "assets")) {
    std::string name = e.path().filename().string();
    if (!name.ends_with(".art.json")) continue;
    ArtLibrary fromCache;
    EXPECT_EQ(readArtCache(fromCache, (data / name).string(), artCachePathOf((data / name).string())).status, ArtCacheRead::Read)
        << name << ": rebuild to make its cache again";
  }
}

}  // namespace
}  // namespace sb
