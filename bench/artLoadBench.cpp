// Loading art: the game's own assets folder, and synthetic symbols at the edge of the art
// format's limits, where loading must stay linear in the file's size (frames by the hundred
// thousand, shapes and labels by the ten thousand, chains of placements 64 deep).
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/art/artLibrary.h"

namespace {

// Each iteration loads the folder anew, so reading the files is part of the measured time.
void BM_LoadAssets(benchmark::State& st) {
  std::string dir = std::string(SNOWBOUND_SOURCE_DIR) + "/assets";
  for (auto _ : st) {
    auto lib = sb::ArtLibrary::loadFolder(dir);
    benchmark::DoNotOptimize(lib.find("Mainclass"));
  }
}

// Joins n copies of `item` with commas, as the inside of a JSON array: "x" and 3 give "x,x,x", and
// 0 gives an empty string.
std::string list(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (i) out += ',';
    out += item;
  }
  return out;
}

const std::string rect = R"({"kind":"rect","x":0,"y":0,"w":1,"h":1})";

std::string manyLabels() {
  std::string labels;
  for (int i = 0; i < 10000; ++i) {
    if (i) labels += ',';
    // Labels stand ten frames apart: l0 on frame 1, l9999 on frame 99991, within the symbol's
    // 100000 frames.
    labels += "\"l" + std::to_string(i) + "\":" + std::to_string(i * 10 + 1);
  }
  return R"({"symbols":{"a":{"frames":100000,"labels":{)" + labels + "}}}}";
}

// No shape here names its frames, unlike those of manyShapesOneFrameEach().
std::string manyShapesEverywhere() {
  return R"({"symbols":{"a":{"frames":100000,"shapes":[)" + list(rect, 20000) + "]}}}";
}

// 20000 shapes, each on a frame of its own: 40000 runs of frames.
std::string manyShapesOneFrameEach() {
  std::string shapes;
  for (int i = 0; i < 20000; ++i) {
    if (i) shapes += ',';
    // Shape 0 is on frame 1, shape 1 on frame 6 and the last on 99996, so four frames without a
    // shape follow each one.
    shapes += R"({"kind":"rect","x":0,"y":0,"w":1,"h":1,"frames":)" + std::to_string(i * 5 + 1) + "}";
  }
  return R"({"symbols":{"a":{"frames":100000,"shapes":[)" + shapes + "]}}}";
}

// Builds 100 separate chains of 65 symbols: c0s0 places c0s1, and so on to c0s64, which is empty.
// The links can all end in a comma because the empty end symbols are written after them.
std::string deepChains() {
  std::string art = R"({"symbols":{)";
  auto name = [](int chain, int link) { return "\"c" + std::to_string(chain) + "s" + std::to_string(link) + "\""; };
  for (int c = 0; c < 100; ++c)
    for (int i = 0; i < 64; ++i) {
      art += name(c, i);
      art += R"(:{"children":[{"symbol":)";
      art += name(c, i + 1);
      art += "}]},";
    }
  for (int c = 0; c < 100; ++c) {
    if (c) art += ',';
    art += name(c, 64);
    art += ":{}";
  }
  return art + "}}";
}

// The caller builds the text once, outside the timed loop; each iteration parses and validates it
// into a new library, so nothing carries over.
void loadText(benchmark::State& st, const std::string& text) {
  for (auto _ : st) {
    sb::ArtLibrary lib;
    lib.loadText(text, "bench.art.json");
    lib.validate();
    benchmark::DoNotOptimize(lib.find("a"));
  }
  // Reports bytes per second, which lets texts of different sizes be compared.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_TenThousandLabels(benchmark::State& st) { loadText(st, manyLabels()); }
void BM_TwentyThousandShapesOnEveryFrame(benchmark::State& st) { loadText(st, manyShapesEverywhere()); }
void BM_TwentyThousandShapesOneFrameEach(benchmark::State& st) { loadText(st, manyShapesOneFrameEach()); }
void BM_HundredChains64Deep(benchmark::State& st) { loadText(st, deepChains()); }

// The ten repetitions are reported as aggregates such as mean and deviation, not one by one.
BENCHMARK(BM_LoadAssets)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TenThousandLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyThousandShapesOnEveryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyThousandShapesOneFrameEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredChains64Deep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
