#pragma once
// Drives the real shell art and code through the headless runner, with a stand-in level.
#include <memory>
#include <string>

#include "game/shell/mainclass.h"
#include "tests/support/gameRun.h"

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

struct ShellRun : GameRun {
  explicit ShellRun(const std::string& storePath = "", const std::string& architecture = "x86", const std::string& assetsDir = "")
      : GameRun("tests/shell/testLevel.art.json", registerStandIns, storePath, architecture, assetsDir) {}

  static void registerStandIns(ClassRegistry& r) {
    for (int n = 1; n <= 4; ++n)
      r.replace("level" + std::to_string(n), [n] { return std::make_shared<StandInLevel>(n); }, "testLevel" + std::to_string(n));
  }

  void toTitle() { cmd("wait 4400"); }
  void toLevelSelect() {
    toTitle();
    cmd("tap play_btn");
  }
  // From the level select: slide to the page of level n, press it, wait until it is hosted.
  void enterLevel(int n) {
    toLevelPage(n);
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
