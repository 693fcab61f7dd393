#pragma once
// What the desktop tests share: a scoped environment variable, and the fixture scene in SDL's
// window-less dummy driver, driven by the desktop loop on a clock the test moves.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headlessGame.h"
#include "backends/desktop/desktopLoop.h"
#include "app/desktopGameServices.h"
#include "backends/desktop/desktopWindow.h"

namespace sb::testing {

inline const std::string fixtureDir = std::string(SNOWBOUND_SOURCE_DIR) + "/tests/fixture";

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

struct Seen {
  PointerKind kind;
  Point at;
};

class FixtureWindowTest : public ::testing::Test {
 protected:
  // Opens the window and the fixture game, records what reaches the stage and the back key,
  // and starts the loop; skips the test where SDL's dummy video driver is missing.
  void open(LoopOptions lo, std::optional<PresentationChoice> presentation = std::nullopt) {
    try {
      video_ = std::make_unique<SdlVideo>();
      window_ = presentation ? std::make_unique<DesktopWindow>("Snowbound", false, *presentation)
                             : std::make_unique<DesktopWindow>("Snowbound", false);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "SDL's dummy video driver is not available: " << e.what();
    }
    GameOptions o;
    o.assetsDir = fixtureDir;
    o.rootSymbol = "fixtureRoot";
    o.log = [](const std::string&) {};
    game_ = std::make_unique<HeadlessGame>(o, nullptr);
    Clip& root = *game_->stage().root();
    auto record = [this](PointerEvent& e) { seen_.push_back({e.kind, e.stagePos}); };
    game_->stage().stagePress.subscribe(root, "probe", record);
    game_->stage().stageMove.subscribe(root, "probe", record);
    game_->stage().stageRelease.subscribe(root, "probe", record);
    lifecycle_.keyDown().subscribe("probe", [this](const std::string& k) {
      keys_.push_back(k);
      return false;
    });
    lo.clock = [this] { return clockMs_; };
    loop_ = std::make_unique<DesktopLoop>(game_->stage(), game_->renderer(), *window_, lifecycle_, lo);
    loop_->turn(0);
  }
  void TearDown() override {
    loop_.reset();
    window_.reset();
    video_.reset();
  }

  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<HeadlessGame> game_;
  DesktopLifecycle lifecycle_;
  std::unique_ptr<DesktopLoop> loop_;
  std::uint64_t clockMs_ = 5000;
  std::vector<Seen> seen_;
  std::vector<std::string> keys_;

 private:
  EnvVar videoDriver_{"SDL_VIDEODRIVER", "dummy"};
};

}  // namespace sb::testing
