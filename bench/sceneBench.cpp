// Drawing the real game's scenes: every screen of the shell and every scene of every level the
// game has (the levels from the game's level list, their scenes from the labels of each level's
// symbol, so levels added later are measured too), at 1x and 2x:
//
//   cold    the first draw with the layer cache empty: every layer rasterised
//   entry   the scene shown from the state a player reaches it in: the player looked at a
//           scene one touch away from it (its way back, a view whose hot spot leads to it, the
//           level select for a level's first scene) long enough for the pauses between frames
//           to draw ahead what a touch may show next, then touched; a scene no other leads to
//           is entered from the one before it (marked *)
//   warm    a full redraw of the scene from a warm cache
//   frame   one frame tick of the scene (1/30 s) and the redraw of what changed: what a scene
//           costs while it is shown, 0 for a still one
//   cache   the layer cache's pixel memory after the scene (with the desktop program's cache)
//
// then the start-up in one process: the art loaded and checked, the game set up, its first
// frame; with the game's own art and with as much art as four levels of level 1's size, read
// from the art files themselves and from their caches (app/artCache.h).
//
//   build/release/bench/sceneBench [repeats]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/artCache.h"
#include "app/classes.h"
#include "app/dataFolder.h"
#include "app/desktopGame.h"
#include "app/gameAssembly.h"
#include "app/headlessGame.h"
#include "game/room/roomLevel.h"
#include "game/levels/gameLevels.h"
#include "game/puzzles/puzzleHost.h"
#include "game/shell/mainclass.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const std::string assetsDir = std::string(SNOWBOUND_SOURCE_DIR) + "/assets";

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Row {
  std::string scene;
  double cold = 0, entry = 0, warm = 0, frame = 0;
  double cacheMb = 0;
  bool entryFromBefore = false;  // no scene leads to it: entered from the one before
};

struct Goals {
  int coldOver = 0, warmOver = 0, rows = 0;
  double worstCold = 0, worstWarm = 0;
  int entryOver = 0, entryRows = 0;
  double worstEntry = 0;
};

sb::GameOptions gameOptions(const std::string& assets) {
  sb::GameOptions o;
  o.assetsDir = assets;
  o.rootSymbol = "Mainclass";
  o.log = [](const std::string&) {};
  return o;
}

// The pauses between frames while a player looks at the scene on view: everything a touch may
// show next drawn ahead.
void lookAround(sb::HeadlessGame& game) {
  game.renderer().render(game.stage());
  while (game.renderer().drawAhead(game.stage(), 1000)) {
  }
}

// Whether a touch on the scene on view may show the frame.
bool oneTouchAway(sb::Stage& stage, const sb::Clip& clip, int frame) {
  sb::FramesAhead ahead;
  if (stage.framesAhead) stage.framesAhead(ahead);
  for (const auto& f : ahead)
    if (f.clip == &clip && f.frame == frame && f.symbol.empty()) return true;
  return false;
}

// Draws one scene the ways the table shows; `before` puts the scene a player comes from on the
// stage (nothing when none leads there), `show` the scene itself.
Row measure(sb::HeadlessGame& game, const std::string& name, const std::function<void()>& before,
            const std::function<void()>& show, int repeats) {
  sb::Stage& stage = game.stage();
  sb::Renderer& r = game.renderer();
  Row row;
  row.scene = name;
  row.entryFromBefore = !before;
  if (before) {
    before();
    lookAround(game);
  }
  show();
  auto t = Clock::now();
  r.render(stage);
  row.entry = msSince(t);
  std::vector<double> cold, warm, frame;
  for (int i = 0; i < repeats; ++i) {
    r.clearCache();
    t = Clock::now();
    r.render(stage);
    cold.push_back(msSince(t));
  }
  for (int i = 0; i < repeats; ++i) {
    r.invalidate();
    t = Clock::now();
    r.render(stage);
    warm.push_back(msSince(t));
  }
  for (int i = 0; i < repeats; ++i) {
    t = Clock::now();
    stage.advance(34);
    r.render(stage);
    frame.push_back(msSince(t));
  }
  row.cold = median(cold);
  row.warm = median(warm);
  row.frame = median(frame);
  row.cacheMb = r.cacheStats().bytes / 1048576.0;
  return row;
}

void print(const std::vector<Row>& rows, double scale, Goals& goals) {
  std::printf("\nscale %gx                          cold ms  entry ms   warm ms  frame ms  cache MB\n", scale);
  for (const auto& r : rows) {
    std::printf("  %-30s %8.2f  %8.2f%s %8.3f  %8.3f  %8.1f\n", r.scene.c_str(), r.cold, r.entry,
                r.entryFromBefore ? "*" : " ", r.warm, r.frame, r.cacheMb);
    if (scale == 2) {
      ++goals.entryRows;
      goals.entryOver += r.entry > 16;
      goals.worstEntry = std::max(goals.worstEntry, r.entry);
    }
    if (scale == 1) {
      ++goals.rows;
      goals.coldOver += r.cold > 16;
      goals.warmOver += r.warm > 1;
      goals.worstCold = std::max(goals.worstCold, r.cold);
      goals.worstWarm = std::max(goals.worstWarm, r.warm);
    }
  }
}

std::vector<Row> allScenes(double scale, int repeats) {
  sb::HeadlessGame game(gameOptions(assetsDir), sb::registerGameClasses);
  game.renderer().setScale(scale);
  // The desktop program's cache, which decides how much it can draw ahead.
  game.renderer().scene().setImagesCached(sb::DesktopGame::desktopImagesCached);
  sb::Stage& stage = game.stage();
  auto& main = dynamic_cast<sb::Mainclass&>(*stage.root());
  std::vector<Row> rows;
  stage.advance(4600);  // past the loading screen's wait
  // The shell's screens: the root's frames, each by its label (or number).
  const sb::Symbol& shell = *main.symbol();
  auto showScreen = [&](int f) {
    main.gotoAndStop(f);
    stage.advance(0);
  };
  for (int f = 1; f <= shell.frameCount; ++f) {
    std::string label = shell.labelOfFrame(f);
    if (label == "addlevel") continue;  // the level host: measured with each level below
    std::function<void()> before;
    for (int from = 1; from <= shell.frameCount && !before; ++from) {
      if (from == f || shell.labelOfFrame(from) == "addlevel") continue;
      showScreen(from);
      if (oneTouchAway(stage, main, f)) before = [&, from] { showScreen(from); };
    }
    rows.push_back(measure(game, "shell " + (label.empty() ? "frame " + std::to_string(f) : label), before,
                           [&, f] { showScreen(f); }, repeats));
  }
  // Every level the game has, entered as the level select enters it, then each of its scenes.
  for (const auto& level : sb::gameLevels()) {
    const std::string& className = level.data->room.className;
    const sb::Symbol* symbol = stage.art().find(className);
    if (!symbol) {
      std::printf("  (%s: no art in %s)\n", className.c_str(), assetsDir.c_str());
      continue;
    }
    int number = std::stoi(className.substr(className.find_first_of("0123456789")));
    main.lev = number;
    // The level select with the level's tile on view (two to a page of the strip), then the tile.
    auto select = [&] {
      main.gotoAndStop("levelpage");
      stage.advance(0);
      if (sb::Clip* strip = sb::findAt(main, "coml.comlevel")) strip->setX(60 - 1000 * ((number - 1) / 2));
    };
    auto enter = [&] {
      main.gotoAndStop("addlevel");
      stage.advance(100);
    };
    enter();
    sb::Clip* room = main.bgClip.get();
    if (!room) {
      std::printf("  (%s: the shell did not host it)\n", className.c_str());
      continue;
    }
    std::vector<std::pair<int, std::string>> scenes;
    for (const auto& [label, frame] : symbol->labels) scenes.push_back({frame, label});
    std::sort(scenes.begin(), scenes.end());
    auto showScene = [&](const std::string& label) {
      room->gotoAndStop(label);
      stage.advance(0);
    };
    // Which scene a player comes to each scene from: the first that leads there in one touch.
    std::map<int, std::string> cameFrom;
    for (const auto& [frame, label] : scenes) {
      showScene(label);
      for (const auto& [to, other] : scenes)
        if (!cameFrom.count(to) && oneTouchAway(stage, *room, to)) cameFrom[to] = label;
    }
    bool first = true;
    for (const auto& [frame, label] : scenes) {
      if (first) {
        // The first scene opens with the level, from the level select.
        first = false;
        main.gotoAndStop("levelpage");
        stage.advance(100);
        rows.push_back(measure(game, className + " " + label, select, [&] {
          enter();
          room = main.bgClip.get();
        }, repeats));
        continue;
      }
      std::function<void()> before;
      if (auto from = cameFrom.find(frame); from != cameFrom.end()) before = [&, l = from->second] { showScene(l); };
      rows.push_back(measure(game, className + " " + label, before, [&, l = label] { showScene(l); }, repeats));
    }
    main.gotoAndStop("levelpage");
    stage.advance(100);
  }
  return rows;
}

// A folder holding the game's assets and, for levels the game has no art for yet, copies of
// level 1's art under their names: the art of a four-level game, for timing its start.
std::string fourLevelAssets() {
  fs::path dir = fs::temp_directory_path() / ("snowbound-bench-fourlevels-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(assetsDir))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
  std::ifstream in(assetsDir + "/level1.art.json");
  nlohmann::json one = nlohmann::json::parse(in);
  for (int n = 2; n <= 4; ++n) {
    fs::path file = dir / ("level" + std::to_string(n) + ".art.json");
    if (fs::exists(file)) continue;
    // Every symbol renamed, and every placement of one: the copy cannot clash with the original.
    auto renamed = [n](const std::string& name) {
      return name.rfind("level1", 0) == 0 ? "level" + std::to_string(n) + name.substr(6) : "copy" + std::to_string(n) + "_" + name;
    };
    nlohmann::json copy = {{"symbols", nlohmann::json::object()}};
    for (auto it = one["symbols"].begin(); it != one["symbols"].end(); ++it) {
      nlohmann::json symbol = it.value();
      if (symbol.contains("children"))
        for (auto& child : symbol["children"]) child["symbol"] = renamed(child["symbol"].get<std::string>());
      copy["symbols"][renamed(it.key())] = symbol;
    }
    std::ofstream(file) << copy.dump();
  }
  // And every art file's cache beside it, as the build makes them.
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (!name.ends_with(".art.json")) continue;
    sb::ArtLibrary art;
    art.loadFile(e.path().string());
    std::string error;
    if (!sb::writeArtCache(art, e.path().string(), sb::artCachePathOf(e.path().string()), error)) std::printf("  (%s)\n", error.c_str());
  }
  return dir.string();
}

void startUp(const std::string& what, const std::string& assets, int repeats) {
  std::vector<double> art, setUp, first;
  for (int i = 0; i < repeats; ++i) {
    auto t = Clock::now();
    sb::ArtLibrary lib = sb::loadGameArt(gameOptions(assets));
    art.push_back(msSince(t));
    t = Clock::now();
    sb::HeadlessGame game(gameOptions(assets), sb::registerGameClasses);
    setUp.push_back(msSince(t));
    t = Clock::now();
    game.renderer().render(game.stage());
    first.push_back(msSince(t));
  }
  std::printf("  %-44s art %6.1f ms   game set up (art included) %6.1f ms   first frame %5.1f ms\n", what.c_str(),
              median(art), median(setUp), median(first));
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::printf("scenes of the real game, median of %d (build/release, this machine)\n", repeats);
  Goals goals;
  for (double scale : {1.0, 2.0}) print(allScenes(scale, repeats), scale, goals);
  std::printf("\nat 1x: %d of %d scenes over 16 ms cold (worst %.1f ms), %d over 1 ms warm (worst %.2f ms)\n", goals.coldOver,
              goals.rows, goals.worstCold, goals.warmOver, goals.worstWarm);
  std::printf("at 2x: %d of %d scene entries over 16 ms (worst %.1f ms)\n", goals.entryOver, goals.entryRows, goals.worstEntry);
  std::printf("\nstart-up in one process (headless), median of %d:\n", repeats);
  startUp("the game's art, from its JSON", assetsDir, repeats);
  startUp("the game's art, from its caches", sb::dataFolderOf(SNOWBOUND_BINARY), repeats);
  std::string four = fourLevelAssets();
  startUp("four levels of level 1's size, from caches", four, repeats);
  for (const auto& e : fs::directory_iterator(four))
    if (e.path().extension() == ".cache") fs::remove(e.path());
  startUp("four levels of level 1's size, from JSON", four, repeats);
  fs::remove_all(four);
  return 0;
}
