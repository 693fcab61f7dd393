#pragma once
// Drives the real shell art and code through the headless runner, with a stand-in level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/classes.h"
#include "app/headlessGame.h"
#include "app/runner.h"
#include "shell/mainclass.h"

namespace sb::testing {

// Starts its clock on arrival; its exit button ends it the way a level's exit does.
class StandInLevel : public Clip {
 public:
  explicit StandInLevel(int number) : number_(number) {}
  void construct() override {
    auto& shell = dynamic_cast<Mainclass&>(root());
    shell.child("ophide").hide();
    shell.startClock(number_);
    child("exit_btn").onTap("finish", [this, &shell](PointerEvent&) {
      shell.child("options").hide();
      setTimeout(400, [this, &shell] {
        shell.scoreFunc(number_);
        if (number_ <= 3) shell.incFunc();
        shell.gotoAndStop(number_ <= 3 ? "levelpage" : "escapepage");
      });
    });
  }

 private:
  int number_;
};

using json = nlohmann::ordered_json;

// JSON compared without regard to the order of keys.
inline nlohmann::json unordered(const json& j) { return nlohmann::json(j); }

struct ShellRun {
  std::unique_ptr<HeadlessGame> game;
  std::unique_ptr<Runner> runner;
  std::vector<std::string> logged;

  explicit ShellRun(const std::string& storePath = "", const std::string& architecture = "x86") {
    GameOptions o;
    o.assetsDir = std::string(SNOWBOUND_SOURCE_DIR) + "/assets";
    o.rootSymbol = "Mainclass";
    o.storePath = storePath;
    o.strict = true;
    o.log = [this](const std::string& m) { logged.push_back(m); };
    o.extraArtFiles = {std::string(SNOWBOUND_SOURCE_DIR) + "/tests/shell/testLevel.art.json"};
    game = std::make_unique<HeadlessGame>(o, [](ClassRegistry& r, const ShellSettings& s) {
      registerGameClasses(r, s);
      for (int n = 1; n <= 4; ++n) r.add("level" + std::to_string(n), [n] { return std::make_shared<StandInLevel>(n); });
    });
    game->headless().lifecycle().setArchitecture(architecture);
    runner = std::make_unique<Runner>(*game);
  }

  json cmd(const std::string& line) {
    json a = runner->execute(line);
    EXPECT_TRUE(a.value("ok", false)) << line << " -> " << a.dump();
    return a;
  }
  json refused(const std::string& line) {
    json a = runner->execute(line);
    EXPECT_FALSE(a.value("ok", true)) << line << " -> " << a.dump();
    return a;
  }
  json state() { return cmd("state"); }
  json shell() { return state()["shell"]; }
  std::string screen() { return state()["screen"]["label"]; }
  json clip(const std::string& t) { return cmd("clip " + t); }
  json events() { return cmd("events")["events"]; }
  Mainclass& main() { return dynamic_cast<Mainclass&>(*game->stage().root()); }

  void toTitle() { cmd("wait 4400"); }
  void toLevelSelect() {
    toTitle();
    cmd("tap play_btn");
  }
  // From the level select: slide to the page of level n, press it, wait until it is hosted.
  void enterLevel(int n) {
    int target = n <= 2 ? 1 : n <= 4 ? 2 : 3;
    for (int i = 0; i < 3; ++i) {
      double x = clip("comlevel")["x"];
      int page = x == 60 ? 1 : x == -1000 ? 2 : 3;
      if (page == target) break;
      cmd(page > target ? "press nextlevel" : "press prevlevel");
      cmd("wait 1000");
    }
    cmd("press levl" + std::to_string(n));
    cmd("wait 20");
  }
  // Plays the stand-in level for `seconds` and finishes it.
  void finishLevel(int seconds) {
    cmd("wait " + std::to_string(seconds * 1000));
    cmd("tap exit_btn");
    cmd("wait 500");
  }
};

}  // namespace sb::testing
