#pragma once
// The real game (shell art and code) in-process on the headless backends, driven through the
// runner's commands as a player drives it. Test programs add their own art and classes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/classes.h"
#include "app/headlessGame.h"
#include "app/runner.h"
#include "game/shell/mainclass.h"

namespace sb::testing {

using json = nlohmann::ordered_json;

// JSON compared without regard to the order of keys.
inline nlohmann::json unordered(const json& j) { return nlohmann::json(j); }

struct GameRun {
  std::unique_ptr<HeadlessGame> game;
  std::unique_ptr<Runner> runner;
  std::vector<std::string> logged;

  // `artFile` (relative to the source folder, or empty for none) adds art beside the game's;
  // `addClasses` runs after the game's own classes are registered; `assetsDir`, when given,
  // is read in place of the build's data folder; `plain` plays without the looks and sounds over
  // the game (the runner's --plain).
  GameRun(const std::string& artFile, const std::function<void(ClassRegistry&)>& addClasses,
          const std::string& storePath = "", const std::string& architecture = "x86", const std::string& assetsDir = "",
          bool plain = false) {
    GameOptions o;
    // The build's data folder: the assets with each art file's parsed form beside it, which
    // loads many times faster than the JSON (and gives the same art, as the cache's tests show).
    o.assetsDir = assetsDir.empty() ? std::string(SNOWBOUND_DATA_DIR) : assetsDir;
    o.rootSymbol = "Mainclass";
    o.storePath = storePath;
    o.strict = true;
    o.plain = plain;
    o.log = [this](const std::string& m) { logged.push_back(m); };
    if (!artFile.empty()) o.extraArtFiles = {std::string(SNOWBOUND_SOURCE_DIR) + "/" + artFile};
    game = std::make_unique<HeadlessGame>(o, [&addClasses](ClassRegistry& r, const ShellSettings& s) {
      registerGameClasses(r, s);
      if (addClasses) addClasses(r);
    });
    game->headless().lifecycle().setArchitecture(architecture);
    runner = std::make_unique<Runner>(*game);
  }

  // Called after each command given through cmd(), with its line (a test that keeps a
  // transcript of what a walkthrough did).
  std::function<void(const std::string&)> afterCommand;

  json cmd(const std::string& line) {
    json a = runner->execute(line);
    EXPECT_TRUE(a.value("ok", false)) << line << " -> " << a.dump();
    if (afterCommand) afterCommand(line);
    return a;
  }
  json refused(const std::string& line) {
    json a = runner->execute(line);
    EXPECT_FALSE(a.value("ok", true)) << line << " -> " << a.dump();
    return a;
  }
  void cmds(const std::vector<std::string>& lines) {
    for (const auto& l : lines) cmd(l);
  }
  json state() { return cmd("state"); }
  json shell() { return state()["shell"]; }
  std::string screen() { return state()["screen"]["label"]; }
  json clip(const std::string& t) { return cmd("clip " + t); }
  json events() { return cmd("events")["events"]; }
  Mainclass& main() { return dynamic_cast<Mainclass&>(*game->stage().root()); }

  // On the level select: slides the strip to the page that holds level n's button.
  void toLevelPage(int n) {
    int target = n <= 2 ? 1 : n <= 4 ? 2 : 3;
    for (int i = 0; i < 3; ++i) {
      double x = clip("comlevel")["x"];
      int page = x == 60 ? 1 : x == -1000 ? 2 : 3;
      if (page == target) break;
      cmd(page > target ? "press nextlevel" : "press prevlevel");
      cmd("wait 1000");
    }
  }
};

}  // namespace sb::testing
