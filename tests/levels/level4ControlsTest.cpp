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
  EXPECT_EQ(r.controlProblemsOnTheWay(level4Order()), std::set<std::string>{});
}

}  // namespace
}  // namespace sb
