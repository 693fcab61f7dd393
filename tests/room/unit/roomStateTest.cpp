// A level's state as a plain value: it goes to JSON and back unchanged, and reading refuses,
// with a line naming the field, whatever does not fit the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/room/roomRules.h"
#include "game/room/roomState.h"

namespace sb {
namespace {

RoomSchema schema() {
  RoomSchema s;
  s.add("a1", RoomSchema::Kind::Boolean);
  s.add("gcout", RoomSchema::Kind::Number);
  s.add(".started", RoomSchema::Kind::Boolean, false);
  return s;
}

RoomState sample() {
  RoomState s;
  s.flags = {1, 3, 1};
  s.slots[1] = 4;
  s.slots[2] = 9;
  s.page = 1;
  s.selected = 9;
  s.panel = "pan1_mc";
  s.scene = "z3";
  s.backStack = {"s1"};
  s.nextStack = {"s2"};
  s.looks = {{"invantory.obj9", 2}};
  s.puzzles["puzzle1"] = {.cells = {2, 3, 1}, .progress = {}, .solved = false};
  s.clockSeconds = 41;
  return s;
}

TEST(RoomStateValue, GoesToJsonAndBackUnchanged) {
  RoomSchema sch = schema();
  RoomState s = sample();
  std::string text = stateToJson(s, sch).dump();
  RoomState back = stateFromJson(nlohmann::json::parse(text), sch, {.items = 12});
  EXPECT_EQ(back, s);
  // The runner's list shows the level's own flags only, Booleans as such.
  EXPECT_EQ(sch.flagsJson(s).dump(), R"({"a1":true,"gcout":3})");
}

TEST(RoomStateValue, ReadingRefusesWhatDoesNotFitTheLevel) {
  RoomSchema sch = schema();
  struct Case {
    const char* what;
    std::string path;  // a JSON pointer into the good state
    nlohmann::json value;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"a flag the level does not declare", "/flags/b7", true, "flag 'b7' is not one the level declares"},
      {"a number for a Boolean", "/flags/a1", 1, "flag 'a1' is not true or false"},
      {"a Boolean for a number", "/flags/gcout", true, "number 'gcout' is not a whole number"},
      {"an item past the level's last", "/slots/3", 13, "slot 4 is 13, outside 0..12"},
      {"an item in two slots", "/slots/3", 4, "item 4 is in two slots"},
      {"a page past the last", "/page", 9, "'page' is 9, outside 0..5"},
      {"a selection that is no item", "/selected", -1, "'selected' is -1, outside 0..12"},
      {"a scene that is no text", "/scene", 5, "'scene' is not a text"},
      {"a puzzle without its cells", "/puzzles/puzzle1", nlohmann::json::object({{"progress", {}}, {"solved", false}}),
       "'cells' is missing"},
      {"a negative clock", "/clockSeconds", -3, "'clockSeconds' is -3, outside 0..2147483647"},
  };
  for (const auto& c : cases) {
    nlohmann::json j = stateToJson(sample(), sch);
    j[nlohmann::json::json_pointer(c.path)] = c.value;
    try {
      stateFromJson(j, sch, {.items = 12});
      ADD_FAILURE() << c.what << ": read without a word";
    } catch (const RoomStateError& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.what;
    }
  }
  EXPECT_THROW(stateFromJson(nlohmann::json::array(), sch, {.items = 12}), RoomStateError);
}

// The strip's rules on a state alone: the first free slot, one close-up after a release of
// two, and the arrows.
TEST(RoomRules, TheStripClosesUpAfterSingleGapsAndLeavesDoubleOnes) {
  RoomState s;
  RoomTable t;
  t.lastPage = 4;
  for (int item = 1; item <= 8; ++item) ASSERT_TRUE(roomRules::place(s, item, 12));
  EXPECT_TRUE(roomRules::nextEnabled(s, t));
  roomRules::release(s, {3, 4});
  EXPECT_EQ(std::vector<int>(s.slots.begin() + 1, s.slots.begin() + 9), (std::vector<int>{1, 2, 0, 0, 5, 6, 7, 8}));
  // Placing fills the lowest gap, and the close-up after it closes the single gap left.
  roomRules::place(s, 9, 12);
  EXPECT_EQ(std::vector<int>(s.slots.begin() + 1, s.slots.begin() + 9), (std::vector<int>{1, 2, 9, 5, 6, 7, 8, 0}));
  EXPECT_TRUE(roomRules::nextEnabled(s, t));
  roomRules::release(s, {1});
  EXPECT_EQ(std::vector<int>(s.slots.begin() + 1, s.slots.begin() + 9), (std::vector<int>{2, 9, 5, 6, 7, 8, 0, 0}));
  roomRules::release(s, {8});
  EXPECT_FALSE(roomRules::nextEnabled(s, t));  // slot 6 is empty now
  roomRules::nextPage(s, t);
  EXPECT_EQ(s.page, 1);
  EXPECT_TRUE(roomRules::prevEnabled(s));
  EXPECT_TRUE(roomRules::parked(s, 5));
  EXPECT_EQ(roomRules::homeOf(s, 6), 1);
  // What lies either way of the page on view: the five before it, and nothing after.
  EXPECT_EQ(roomRules::inHandBefore(s), 5);
  EXPECT_EQ(roomRules::inHandAfter(s), 0);
  roomRules::place(s, 10, 12);
  roomRules::place(s, 11, 12);
  roomRules::place(s, 12, 12);
  roomRules::place(s, 1, 12);
  roomRules::place(s, 3, 12);  // the page on view is full
  EXPECT_EQ(roomRules::inHandAfter(s), 0);
  roomRules::place(s, 4, 12);  // slot 11: one on the page after
  EXPECT_EQ(roomRules::inHandAfter(s), 1);
  roomRules::prevPage(s);
  EXPECT_EQ(roomRules::inHandBefore(s), 0);
  EXPECT_EQ(roomRules::inHandAfter(s), 6);
}

}  // namespace
}  // namespace sb
