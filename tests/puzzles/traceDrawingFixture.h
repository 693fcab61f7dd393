#pragma once
// The trace drawing on a stand-in shell and level (puzzleFixture.h), with small art of its
// own: a 60 by 60 marker drawn about its origin, checkpoints and forbidden areas 40 by 40, and
// a level holding the three-frame `rosepuz` the drawing opens. The drawing stands at (100, 50)
// on the stage, so that its coordinates and the stage's differ.
//
// In the drawing's coordinates (each box's top left corner):
//   r1 (100, 100)   r2 (150, 100)   r3 (100, 300)   r4 (300, 300)
//   a1 (500, 100)   a2 (500, 300)   a3 (700, 100)   a4 (700, 300)
// r1 and r2 stand 10 apart: the marker at (145, 120) touches both, at (120, 120) only r1 and
// at (180, 120) only r2.
#include <map>
#include <sstream>

#include "game/puzzles/traceDrawing.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb::testing {

inline const TraceSettings& traceFixture() {
  static const TraceSettings drawing{.path = {1, 2, 1, 4, 1, 3}, .forbidden = 4, .homeX = 10, .homeY = 20,
                                 .precondition = "ph3", .flag = "opendraw", .operation = "freefun1",
                                 .child = "rosepuz", .frame = 3};
  return drawing;
}

inline std::string traceArt() {
  std::ostringstream a;
  auto box = [&](const std::string& name, int x, int y) {
    a << R"({"name":")" << name << R"(","symbol":"box","x":)" << x << R"(,"y":)" << y << "},";
  };
  a << R"({"symbols":{"fakeShell":{},
    "box":{"shapes":[)" << square(40) << R"(]},
    "marker":{"shapes":[{"kind":"rect","x":-30,"y":-30,"w":60,"h":60,"fill":"#a0522d"}]},
    "dot":{"shapes":[)" << square(8, "#ff0000") << R"(]},
    "surface":{},
    "three":{"frames":3,"stops":"all","shapes":[)" << square(20) << R"(]},
    "puzzleddraw":{"children":[)";
  for (const auto& [name, at] : std::map<std::string, std::pair<int, int>>{
           {"r1", {100, 100}}, {"r2", {150, 100}}, {"r3", {100, 300}}, {"r4", {300, 300}},
           {"a1", {500, 100}}, {"a2", {500, 300}}, {"a3", {700, 100}}, {"a4", {700, 300}}})
    box(name, at.first, at.second);
  a << R"({"name":"mc","symbol":"surface"},{"name":"ball","symbol":"dot","x":6,"y":16},
      {"name":"man","symbol":"marker","x":10,"y":20}]},
    "fakeLevel":{"children":[{"name":"rosepuz","symbol":"three","x":1000,"y":600}]}}})";
  return a.str();
}

struct TraceRun : PuzzleStage {
  puzzleddraw* drawing = nullptr;
  static constexpr double atX = 100, atY = 50;  // where the drawing stands on the stage

  TraceRun() : PuzzleStage(traceArt()) {
    registerPuzzle(registry, traceKind(), "puzzleddraw", traceFixture());
    startLevel();
    place();
  }
  // The drawing shown in the level, as its holder shows it.
  void place() {
    auto d = stage->create("puzzleddraw", "puzzleddraw", inLevel);
    d->setPosition(atX, atY);
    level->addChild(d);
    drawing = dynamic_cast<puzzleddraw*>(d.get());
  }
  void arm(bool on = true) { level->flags["ph3"] = on; }
  Clip& man() { return drawing->child("man"); }
  // A point of the drawing's own coordinates on the stage.
  static Point at(double x, double y) { return {atX + x, atY + y}; }
  // Where the marker's centre must be to touch what a name says.
  static Point spot(const std::string& name) {
    static const std::map<std::string, Point> spots{
        {"r1", {120, 120}}, {"r2", {180, 120}}, {"r1r2", {145, 120}}, {"r3", {120, 320}}, {"r4", {320, 320}},
        {"a1", {520, 120}}, {"a2", {520, 320}}, {"a3", {720, 120}}, {"a4", {720, 320}}, {"none", {230, 200}}};
    Point p = spots.at(name);
    return at(p.x, p.y);
  }
  Point manCentre() {
    Rect b = man().bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  void pressMan() { stage->pointerDown(manCentre()); }
  void moveTo(const std::string& name) { stage->pointerMove(spot(name)); }
  void release(Point p = at(240, 420)) { stage->pointerUp(p); }
  int adverts() const { return static_cast<int>(shell->adverts.size()); }
  int rosepuz() { return level->child("rosepuz").currentFrame(); }
};

}  // namespace sb::testing
