// A monkey in every level: many random touches and waits, aimed half at random points of the
// stage and half at whatever on screen takes touches. Nothing may crash or hang (the sanitizer
// build runs it too), and after every step the level must be in a state its own rules allow:
// an item is in the strip only once it is taken and in one slot only, a taken item's pickup is
// never on screen again, an icon shows only while its item is in hand, the strip's page is one
// of its pages.
#include <iostream>
#include <set>

#include "game/levels/gameLevels.h"
#include "tests/support/monkey.h"

namespace sb {
namespace {

using namespace sb::testing;

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& l : gameLevels()) names.push_back(l.data->room.className);
  return names;
}

class MonkeyIn : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyIn, RandomTouchesAndWaitsKeepTheLevelWithinItsRules) {
  const int steps = 100000;
  for (const auto& l : gameLevels()) {
    if (l.data->room.className != GetParam()) continue;
    RoomDriver r(*l.data);
    r.enterLevel();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Monkey m{r, std::mt19937(20261224u + static_cast<unsigned>(l.data->room.number))};
    std::set<std::string> scenes;
    int inRoom = 0;
    for (int i = 0; i < steps; ++i) {
      m.step();
      m.check(l.data->room.className + " step " + std::to_string(i));
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasFailure()) return;
      // Wandered out of the room (options, the exit dialog, the end): back into it.
      Mainclass& shell = r.main();
      if (auto* level = dynamic_cast<RoomLevel*>(shell.bgClip.get()); level && level->onStage()) {
        ++inRoom;
        scenes.insert(level->frameLabel());
      }
      if (i % 50 == 0 && shell.currentLabel() != "addlevel") {
        shell.lev = l.data->room.number;
        shell.gotoAndStop("addlevel");
        r.cmd("wait 20");
      }
    }
    // The monkey really played: most steps in the room, and it did not stay stuck in one place
    // (many scenes need items a monkey rarely brings, so a quarter of them is plenty).
    EXPECT_GT(inRoom, steps / 2) << l.data->room.className;
    EXPECT_GE(scenes.size(), std::max<size_t>(3, l.data->scenes.size() / 4)) << l.data->room.className;
    std::cout << l.data->room.className << ": " << inRoom << " steps in the room, " << scenes.size() << " scenes seen\n";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MonkeyIn, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
