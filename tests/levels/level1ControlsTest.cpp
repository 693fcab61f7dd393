// Every control a player can touch in level 1, in every scene and at every step of the way
// through it up to the door, as the art draws it: a finger wide, its own, and clear of the
// tray, the back and options buttons and the advert band (RoomDriver::controlProblems).
#include <set>

#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level1Controls, EveryControlOfEverySceneAndOfEveryStepOnTheWayIsAFingerWideAndItsOwn) {
  using namespace level1Way;
  // The stretches in the order Level1Walk::untilTheDoor plays them.
  const std::vector<const Steps*> way{&starters, &openers,  &book,  &tree,   &drawer, &littleBox, &sack,      &star,
                                      &yac,      &bottle,   &balloon, &panelBox, &gift, &bear,     &candle,    &grid,
                                      &fire,     &numberLock, &bigLock, &closet, &pot,  &slotBox};
  Level1Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.controlProblemsOnTheWay(way), std::set<std::string>{});
}

}  // namespace
}  // namespace sb
