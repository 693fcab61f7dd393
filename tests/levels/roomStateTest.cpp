// A level's state taken mid-way, written to JSON, read back into a fresh level of a new game
// entered from the level select, and the rest of the walkthrough played from there to the exit.
#include "game/room/roomState.h"
#include "tests/levels/level2Walk.h"
#include "tests/levels/level3Walk.h"
#include "tests/levels/room34Walk.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

// The level's state as the fresh level holds it after the restore, against what was saved: the
// same value, but for the clock, which the new game's shell keeps.
template <class Run>
void restoreInto(Run& fresh, const std::string& saved) {
  RoomLevel& room = fresh.room();
  RoomState state = stateFromJson(nlohmann::json::parse(saved), room.schema(), {.items = room.table().items});
  room.restore(state);
  fresh.wait(1);
  RoomState now = room.state();
  EXPECT_EQ(stateToJson(now, room.schema()).dump(), stateToJson(state, room.schema()).dump());
}

template <class Run>
std::string stateAsJson(Run& r) {
  RoomLevel& room = r.room();
  return stateToJson(room.state(), room.schema()).dump();
}

TEST(RoomState, Level2AfterTheMemoryMatchGoesOnFromJsonInAFreshGame) {
  std::string saved;
  {
    Level2Run r;
    r.enterLevel();
    playUntil(r, level2Way::all, level2Way::cards);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(r.flag("open1"));
    saved = stateAsJson(r);
  }
  Level2Run fresh;
  fresh.enterLevel();
  restoreInto(fresh, saved);
  EXPECT_TRUE(fresh.flag("open1"));
  EXPECT_TRUE(fresh.inHand(10));
  bool after = false;
  for (const Steps* s : level2Way::all) {
    if (after) fresh.run(*s);
    ASSERT_FALSE(HasFatalFailure());
    after = after || s == &level2Way::cards;
  }
  fresh.wait(1200);
  EXPECT_EQ(fresh.scene(), "zoom27");
  expectScoredAndHandedOver(fresh, {.level = 2, .saved = true, .screen = "levelpage"});
}

TEST(RoomState, Level3AfterTheHelicoptersFlightGoesOnFromJsonInAFreshGame) {
  std::string saved;
  {
    Level3Run r;
    r.enterLevel();
    playUntil(r, level3Way::helicopter);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(r.flag("ph13"));
    saved = stateAsJson(r);
  }
  Level3Run fresh;
  fresh.enterLevel();
  restoreInto(fresh, saved);
  EXPECT_TRUE(fresh.flag("ph13"));
  bool after = false;
  for (const Steps* s : level3Order()) {
    if (after) fresh.run(*s);
    ASSERT_FALSE(HasFatalFailure());
    after = after || s == &level3Way::helicopter;
  }
  expectTheDoorOpensOntoItsWall(fresh, "hita3");
  expectScoredAndHandedOver(fresh, {.level = 3, .saved = true, .screen = "levelpage"});
}

}  // namespace
}  // namespace sb
