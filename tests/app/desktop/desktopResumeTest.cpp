// The desktop game in SDL's dummy video driver, on the real assets: a level in progress is
// written beside the store's file at once when the window loses the focus and when it is
// closed, so that the next run finds it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>

#include "app/classes.h"
#include "app/desktopGame.h"
#include "tests/app/desktop/windowFixture.h"
#include "tests/support/gameFolder.h"

namespace sb {
namespace {

using namespace sb::testing;

// The clip of that instance name anywhere below `c`.
Clip* named(Clip& c, const std::string& name) {
  if (c.name() == name) return &c;
  for (const auto& k : c.children())
    if (Clip* found = named(*k, name)) return found;
  return nullptr;
}

struct DesktopResume : ::testing::Test {
  EnvVar video{"SDL_VIDEODRIVER", "dummy"};
  EnvVar audio{"SDL_AUDIODRIVER", "dummy"};
  GameFolder files;
  std::unique_ptr<DesktopGame> game;

  void SetUp() override {
    GameOptions o;
    o.assetsDir = SNOWBOUND_DATA_DIR;
    o.rootSymbol = "Mainclass";
    o.storePath = files.store;
    o.log = [](const std::string&) {};
    try {
      game = std::make_unique<DesktopGame>(o, true, registerGameClasses);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "SDL's dummy video driver is not available: " << e.what();
    }
  }
  // A finger on a clip, on the stage (the loop's own pointer routing has tests of its own).
  void touch(const std::string& name) {
    Clip* c = named(*game->stage().root(), name);
    ASSERT_NE(c, nullptr) << name;
    Rect b = c->bounds();
    Point p{b.x + b.w / 2, b.y + b.h / 2};
    game->stage().pointerDown(p);
    game->stage().pointerUp(p);
  }
  void wait(int ms) { game->stage().advance(ms); }
  // Into level 1 with item 16 taken, in the main view that shows it.
  void takeItem16() {
    wait(4400);
    touch("play_btn");
    wait(100);
    touch("nextlevel");
    wait(1100);
    touch("levl1");
    wait(100);
    touch("next_btn");
    wait(100);
    touch("thinks16");
  }
  void expectItem16Recorded() {
    auto text = files.recordText();
    ASSERT_TRUE(text) << files.record;
    nlohmann::json record = nlohmann::json::parse(*text);
    EXPECT_EQ(record["level"], 1);
    EXPECT_EQ(record["state"]["slots"][0], 16);
    EXPECT_EQ(record["state"]["scene"], "s2");
  }
  SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = game->window().id();
    e.window.event = what;
    return e;
  }
};

TEST_F(DesktopResume, ClosingTheWindowWritesTheLevelInProgressBesideTheStore) {
  takeItem16();
  EXPECT_FALSE(files.recordText()) << "not yet: a moment after the touch";
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(game->loop().turn(0));
  expectItem16Recorded();
  EXPECT_EQ(files.record, files.dir.string() + "/Dediz.resume.json");
}

TEST_F(DesktopResume, LosingTheFocusWritesItAtOnce) {
  takeItem16();
  game->loop().handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  expectItem16Recorded();
}

}  // namespace
}  // namespace sb
