// Every control a player can touch in level 4, in every scene and at every step of the way
// through it, as the art draws it: a finger wide, its own, and clear of the tray, the back and
// options buttons and the advert band (RoomDriver::controlProblems).
#include <set>

#include "tests/levels/level4Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level4Controls, EveryControlOfEverySceneAndOfEveryStepOnTheWayIsAFingerWideAndItsOwn) {
  Level4Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::set<std::string> problems;
  auto check = [&] {
    for (const auto& p : r.controlProblems()) problems.insert(p);
  };
  // Every scene as it first looks (its lock wires its cells after a moment).
  for (const auto& label : r.scenes()) {
    r.room().showScene(label);
    r.wait(300);
    check();
  }
  r.room().showScene("bg1");
  r.wait(1);
  // Every step of the way, every look it brings, and every panel as it opens.
  for (const Steps* stretch : level4Order()) {
    for (const auto& line : *stretch) {
      SCOPED_TRACE(line);
      r.step(line);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      check();
    }
  }
  EXPECT_EQ(problems, std::set<std::string>{});
}

}  // namespace
}  // namespace sb
