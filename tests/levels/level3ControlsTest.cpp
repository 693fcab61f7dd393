// Every control a player can touch in level 3, in every scene and at every step of the way
// through it, as the art draws it: a finger wide (at least 60 by 60 stage pixels on view), its
// own (its centre, and a finger's width round it, land on it and on nothing above it), and
// clear of the tray, the back and options buttons and the advert band
// (RoomDriver::controlProblems).
#include <set>

#include "tests/levels/level3Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level3Controls, EveryControlOfEverySceneAndOfEveryStepOnTheWayIsAFingerWideAndItsOwn) {
  Level3Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.controlProblemsOnTheWay(level3Order()), std::set<std::string>{});
}

}  // namespace
}  // namespace sb
