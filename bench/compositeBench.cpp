// Compositing a full stage from warm layer caches: a room background and 29 props, 200
// shapes in all (rects, round rects, ellipses, polygons, paths and a little text; a third of
// the outlines and the wall filled with linear or radial gradients), at 1x and 2x, with and
// without one clip moving between frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "runtime/art/artLibrary.h"
#include "runtime/display/clip.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo/renderer.h"

namespace {

using nlohmann::json;

// Deterministic numbers, so every run composites the same picture.
struct Lcg {
  unsigned state = 12345;
  int next(int lo, int hi) {
    state = state * 1103515245u + 12345u;
    return lo + static_cast<int>((state >> 8) % static_cast<unsigned>(hi - lo + 1));
  }
};

const char* palette[] = {"#2e4a62", "#c62828", "#f5f5f5", "#8d6e63", "#43a047", "#fbc02d", "#5c6bc0", "#90a4ae"};

// One shape of a kind within a size x size square whose corner is (ox, oy).
json shape(Lcg& rnd, int kind, int size, int ox = 0, int oy = 0) {
  std::string fill = palette[rnd.next(0, 7)];
  int x = ox + rnd.next(0, size / 2), y = oy + rnd.next(0, size / 2), w = rnd.next(size / 4, size / 2), h = rnd.next(size / 4, size / 2);
  json s;
  switch (kind % 6) {
    case 0: s = {{"kind", "rect"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}}; break;
    case 1: s = {{"kind", "roundrect"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"r", 8}}; break;
    case 2: s = {{"kind", "ellipse"}, {"cx", x + w / 2}, {"cy", y + h / 2}, {"rx", w / 2}, {"ry", h / 2}}; break;
    case 3: s = {{"kind", "polygon"}, {"points", {x, y + h, x + w / 2, y, x + w, y + h, x + w / 3, y + h / 2}}}; break;
    case 4:
      s = {{"kind", "path"},
           {"d", "M" + std::to_string(x) + " " + std::to_string(y + h) + " C " + std::to_string(x) + " " +
                     std::to_string(y) + " " + std::to_string(x + w) + " " + std::to_string(y) + " " +
                     std::to_string(x + w) + " " + std::to_string(y + h) + " Z"}};
      break;
    case 5:
      s = {{"kind", "text"}, {"x", x}, {"y", y + 20}, {"text", "12"}, {"size", 20}, {"width", w}, {"align", "center"},
           {"bold", true}, {"field", kind == 5}};
      fill = "#1a1a2e";
      break;
  }
  s["fill"] = fill;
  // Every third outline is lit: a linear shading across it or a radial glow from its middle.
  if (kind % 6 != 5 && rnd.next(0, 2) == 0) {
    std::string other = palette[rnd.next(0, 7)];
    if (rnd.next(0, 1))
      s["fill"] = {{"linear", {x, y, x + w, y + h}}, {"stops", {{0, fill}, {1, other, 0.8}}}};
    else
      s["fill"] = {{"radial", {x + w / 2, y + h / 2, std::max(w, h) / 2 + 1}},
                   {"stops", {{0, "#fff8e1", 0.9}, {0.5, fill}, {1, other}}}};
  }
  if (kind % 3 == 0 && kind % 6 != 5) {
    s["stroke"] = "#1a1a2e";
    s["width"] = 2;
  }
  return s;
}

struct BenchScene {
  sb::ArtLibrary art;
  sb::ClassRegistry registry;
  std::unique_ptr<sb::Stage> stage;
  sb::ClipPtr root;
  int shapes = 0, clips = 0, gradients = 0;

  BenchScene() {
    Lcg rnd;
    json symbols;
    // The room: a wall over the whole stage and 19 shapes spread over it, no text.
    json room = json::array();
    room.push_back({{"kind", "rect"}, {"x", 0}, {"y", 0}, {"w", 1096}, {"h", 658},
                    {"fill", {{"linear", {0, 0, 0, 658}}, {"stops", {{0, "#1c2f5a"}, {1, "#263238"}}}}}});
    for (int i = 0; i < 19; ++i) room.push_back(shape(rnd, i % 5, 300, rnd.next(0, 780), rnd.next(0, 340)));
    symbols["room"] = {{"shapes", room}};
    // Ten props; the ninth and tenth are busier. Props 0 and 5 carry text.
    for (int p = 0; p < 10; ++p) {
      json list = json::array();
      int count = p == 9 ? 9 : 6;
      for (int i = 0; i < count; ++i) list.push_back(shape(rnd, (p == 0 || p == 5) ? i : i % 5, 120));
      symbols["prop" + std::to_string(p)] = {{"shapes", list}};
    }
    json children = json::array();
    children.push_back({{"name", "room"}, {"symbol", "room"}});
    for (int i = 0; i < 29; ++i) {
      json c = {{"name", "prop" + std::to_string(i)}, {"symbol", "prop" + std::to_string(i % 10)},
                {"x", 20 + (i % 8) * 130}, {"y", 20 + (i / 8) * 150}};
      if (i == 7) c["scale"] = 1.5;      // scaled props sit on whole raster steps
      if (i == 13) c["scale"] = 0.75;
      if (i == 21) c["rotation"] = 15;   // one drawn through a rotated transform
      children.push_back(c);
    }
    symbols["root"] = {{"children", children}};
    json doc = {{"symbols", symbols}};
    art.loadText(doc.dump(), "bench.art.json");
    art.validate();
    stage = std::make_unique<sb::Stage>(art, registry);
    root = stage->create("root");
    stage->setRoot(root);
    for (const auto& c : root->children()) {
      ++clips;
      shapes += static_cast<int>(c->currentShapes().size());
      for (const sb::Shape* sh : c->currentShapes()) gradients += sh->gradient ? 1 : 0;
    }
    if (shapes != 200 || clips != 30) throw std::logic_error("the bench scene should hold 200 shapes over 30 clips");
  }
};

BenchScene& scene() {
  static BenchScene s;
  return s;
}

void report(benchmark::State& st, const sb::Renderer& r, std::uint64_t missesBefore) {
  BenchScene& s = scene();
  st.counters["shapes"] = s.shapes;
  st.counters["clips"] = s.clips;
  st.counters["gradients"] = s.gradients;
  st.counters["coldLayers"] = static_cast<double>(r.cacheStats().misses - missesBefore);
}

// The whole stage composited again from warm caches (what a full redraw costs).
void BM_CompositeWarm(benchmark::State& st) {
  BenchScene& s = scene();
  sb::Renderer r(static_cast<double>(st.range(0)));
  s.stage->markDirty();
  r.render(*s.stage);  // fills the caches
  auto misses = r.cacheStats().misses;
  for (auto _ : st) {
    r.invalidate();
    if (!r.render(*s.stage)) st.SkipWithError("render skipped an invalidated image");
  }
  report(st, r, misses);
}

// One clip moves: only its old and new places are composited again.
void BM_MoveOneClip(benchmark::State& st) {
  BenchScene& s = scene();
  sb::Renderer r(static_cast<double>(st.range(0)));
  sb::Clip& moving = s.root->child("prop3");
  double x0 = moving.x();
  s.stage->markDirty();
  r.render(*s.stage);
  auto misses = r.cacheStats().misses;
  int i = 0;
  for (auto _ : st) {
    moving.setX(x0 + (++i % 40));
    if (!r.render(*s.stage)) st.SkipWithError("a moved clip did not redraw");
  }
  moving.setX(x0);
  report(st, r, misses);
}

// For comparison: every layer rasterised again each frame.
void BM_CompositeCold(benchmark::State& st) {
  BenchScene& s = scene();
  sb::Renderer r(static_cast<double>(st.range(0)));
  for (auto _ : st) {
    r.clearCache();
    r.render(*s.stage);
  }
  report(st, r, 0);
}

void BM_Unchanged(benchmark::State& st) {
  BenchScene& s = scene();
  sb::Renderer r(1);
  s.stage->markDirty();
  r.render(*s.stage);
  for (auto _ : st) benchmark::DoNotOptimize(r.render(*s.stage));
}

BENCHMARK(BM_CompositeWarm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveOneClip)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompositeCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Unchanged)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
