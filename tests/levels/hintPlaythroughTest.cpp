// Every level played by its hints alone, from its first scene to the screen after it: the player
// presses the hint button (up to three times) and does exactly what the hint marks.
#include <iostream>

#include "game/levels/gameLevels.h"
#include "tests/support/hintPlayer.h"

namespace sb {
namespace {

using namespace sb::testing;

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& l : gameLevels()) names.push_back(l.data->room.className);
  return names;
}

class HintsAloneFinish : public ::testing::TestWithParam<std::string> {};

TEST_P(HintsAloneFinish, FromTheFirstSceneToTheScreenAfterTheLevel) {
  for (const auto& l : gameLevels()) {
    if (l.data->room.className != GetParam()) continue;
    RoomDriver r(*l.data);
    r.enterLevel();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HintPlayer player(r);
    std::string stuck = player.play();
    std::string steps;
    if (!stuck.empty())
      for (const auto& line : r.room().hints().planner().steps(r.room())) steps += "  " + line + "\n";
    EXPECT_EQ(stuck, "") << player.tail(20) << "steps seen:\n" << steps;
    std::cout << GetParam() << ": " << player.log().size() << " hints followed, " << player.presses() << " presses\n";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintsAloneFinish, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
