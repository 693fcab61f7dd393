#pragma once
// A stand-in shell and level for puzzle tests: the shell records advert requests, the level
// keeps flags by name and what each puzzle keeps, records the scenes and operations it is asked
// for and the clips it is asked to say 'not yet' with, and tells its puzzles when it arms them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/stage.h"
#include "game/host/levelHost.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleHost.h"
#include "tests/puzzles/lockFixtures.h"
#include "tests/runtime/stageFixture.h"

namespace sb::testing {

class FakeShell : public Clip, public LevelHost {
 public:
  std::vector<std::string> adverts;
  ClipPtr level;
  void interAdFun() override { adverts.push_back("inter"); }
  void videoAdFun() override { adverts.push_back("video"); }
  void startClock(int) override {}
  void stopClock(int) override {}
  void finishLevel(int, bool) override {}
  void showScreen(const std::string&) override {}
  void setCover(bool) override {}
  void setOptionsVisible(bool) override {}
};

class FakeLevel : public Clip, public PuzzleLevel {
 public:
  std::map<std::string, bool> flags;
  std::vector<std::string> calls;  // "scene:s4", "op:freefun2", "flag:open2"
  Clip& levelClip() override { return *this; }
  bool levelFlag(const std::string& n) const override {
    auto it = flags.find(n);
    return it != flags.end() && it->second;
  }
  void setLevelFlag(const std::string& n, bool v) override {
    flags[n] = v;
    calls.push_back("flag:" + n);
  }
  void showScene(const std::string& l) override { calls.push_back("scene:" + l); }
  void runOperation(const std::string& n) override { calls.push_back("op:" + n); }

  std::map<std::string, PuzzleState> kept;  // by the puzzle's class name
  PuzzleState* puzzleState(const std::string& c) override {
    auto it = kept.find(c);
    return it == kept.end() ? nullptr : &it->second;
  }
  void setPuzzleState(const std::string& c, PuzzleState s) override { kept[c] = std::move(s); }

  std::vector<std::string> notYets;  // the names of the clips that said 'not yet'
  void notYet(Clip& shown) override { notYets.push_back(shown.name()); }

  // The flag rises, and the puzzles in the level hear of it as a room's puzzles do.
  void arm(const std::string& flag) {
    flags[flag] = true;
    std::vector<Clip*> todo{this};
    std::vector<PuzzleClip*> puzzles;
    while (!todo.empty()) {
      Clip* c = todo.back();
      todo.pop_back();
      if (auto* p = dynamic_cast<PuzzleClip*>(c)) puzzles.push_back(p);
      for (const auto& k : c->children()) todo.push_back(k.get());
    }
    for (PuzzleClip* p : puzzles) p->armingChanged();
  }
};

// A stage whose root is a fake shell holding a fake level, for puzzles to be placed in.
struct PuzzleStage : StageFixture {
  FakeShell* shell = nullptr;
  FakeLevel* level = nullptr;
  // What a puzzle placed in the level is handed as it is made: the shell and the level.
  std::shared_ptr<LevelContext> inLevel = std::make_shared<LevelContext>();

  using StageFixture::StageFixture;
  // Registers the fakes, makes the stage (with the random seed, if one is given) and puts the
  // level in the shell. Register the puzzles first.
  void startLevel(std::optional<std::uint64_t> seed = {}) {
    registry.add<FakeShell>("fakeShell");
    registry.add<FakeLevel>("fakeLevel");
    stage = std::make_unique<Stage>(art, registry);
    stage->strict = true;
    if (seed) stage->random.reseed(*seed);
    shell = &dynamic_cast<FakeShell&>(stage->createRoot("fakeShell"));
    auto made = stage->create("fakeLevel", "level");
    level = dynamic_cast<FakeLevel*>(made.get());
    shell->level = made;
    shell->addChild(made);
    inLevel->host = shell;
    inLevel->level = made;
  }
};

// Art for every lock member and the grid, plus a level holding the children they open.
std::string puzzleArt();

struct PuzzleRun : PuzzleStage {

  PuzzleRun() : PuzzleStage(puzzleArt()) {
    for (const auto& [name, rules] : lockMembers()) registerPuzzle(registry, lockKind(), name, rules);
    registerPuzzle(registry, gridKind(), "puzzle3", gridFixture());
    startLevel();
  }
  // A lock placed in the level, as a scene would hold it.
  Clip& place(const std::string& member) {
    auto lock = stage->create(member, member, inLevel);
    level->addChild(lock);
    return *lock;
  }
  void remove(Clip& lock) { level->removeChild(lock); }
  // Down (and up, if `release`) at a point of the clip given as a fraction of its height.
  void pointAt(Clip& c, bool release, double fy = 0.5) {
    Rect b = c.bounds();
    Point p{b.x + b.w / 2, b.y + b.h * fy};
    stage->pointerDown(p);
    if (release) stage->pointerUp(p);
  }
  void tap(Clip& c) { pointAt(c, true); }
  void press(Clip& c) {
    pointAt(c, false);
    Rect b = c.bounds();
    stage->pointerUp({b.x + b.w / 2, b.y + b.h / 2});
  }
};

}  // namespace sb::testing
