// Scenes, hit zones, the back stack and the main-view buttons, as a player walks the rooms.
#include "tests/room/roomFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

json stack(RoomRun& run) { return run.level()["backStack"]; }

TEST(EngineNavigation, TwoMainViewsShowOnlyTheirOwnButtonAndSwitchThroughTheSecondStack) {
  RoomRun run(twoViews);
  auto buttons = [&] {
    return std::vector<bool>{run.clip("next_btn")["visible"], run.clip("prev_btn")["visible"], run.clip("back_btn")["visible"]};
  };
  using B = std::vector<bool>;
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(run.scene(), "s1");
    EXPECT_EQ(buttons(), (B{true, false, false}));
    run.cmd("tap next_btn");
    EXPECT_EQ(run.scene(), "s2");
    EXPECT_EQ(buttons(), (B{false, true, false}));
    run.cmd("tap prev_btn");
  }
  // Each main view pushes the other at every entry and the button pops it.
  EXPECT_EQ(run.level()["stacks"]["nextArray"], json({"s2"}));
  run.cmd("press next_btn");  // the button reacts on tap only
  EXPECT_EQ(run.scene(), "s1");
  run.cmd("tap next_btn");
  run.cmd("press hit4");
  EXPECT_EQ(run.scene(), "z5");
  EXPECT_EQ(buttons(), (B{false, false, true}));
  run.cmd("tap back_btn");
  EXPECT_EQ(run.scene(), "s2");
  EXPECT_TRUE(stack(run).empty());
}

TEST(EngineNavigation, BackLeadsToTheParentThroughNestedCloseUps) {
  RoomRun run(twoViews);
  run.cmd("press hit3");
  EXPECT_EQ(stack(run), json({"s1"}));
  run.cmd("tap link1");
  EXPECT_EQ(run.scene(), "z4");
  EXPECT_EQ(stack(run), json({"s1", "z3"}));
  run.cmd("tap back_btn");
  EXPECT_EQ(run.scene(), "z3");
  // Coming back into z3 pushes its parent again; the entry below the top is never read.
  EXPECT_EQ(stack(run), json({"s1", "s1"}));
  run.cmd("tap link1");
  run.cmd("tap back_btn");
  run.cmd("tap back_btn");
  EXPECT_EQ(run.scene(), "s1");
  EXPECT_EQ(stack(run), json({"s1", "s1"}));
  EXPECT_EQ(run.level()["stacks"]["backArray"], stack(run));
}

TEST(EngineNavigation, HitZonesReactOnPressAndLeadThroughTheRoomsTable) {
  RoomRun run(oneView);
  EXPECT_EQ(run.clip("back_btn")["visible"], false);
  for (auto [zone, target] : std::vector<std::pair<int, std::string>>{{1, "z1"}, {2, "z2"}, {3, "z3"}, {4, "z5"}, {5, "z3"}}) {
    run.cmd("press hit" + std::to_string(zone));
    EXPECT_EQ(run.scene(), target) << "hit" << zone;
    EXPECT_EQ(run.clip("back_btn")["visible"], true);
    run.cmd("press back_btn");
    EXPECT_EQ(run.scene(), "bg1");
    EXPECT_EQ(run.clip("back_btn")["visible"], false);
  }
  EXPECT_EQ(run.level()["stacks"]["backarray"], json::array());
}

TEST(EngineNavigation, APropThatShowsAnotherSceneAsItArrivesLeavesTheStackAsThatScenesEntry) {
  RoomRun run(oneView);
  run.take({7, 8});
  run.goTo("z4");
  for (int n : {7, 8}) {
    run.select(n);
    run.cmd("press hitstobj" + std::to_string(n - 4));
  }
  run.cmd("wait 200");
  EXPECT_EQ(run.flags()["open1"], true);
  run.cmd("press back_btn");
  json before = stack(run);
  EXPECT_EQ(before.back(), "bg1");
  // The open chest's close-up sends the room straight back to z3, whose own entry pushes its
  // parent; the close-up's entry, never completed, pushes nothing.
  run.cmd("tap link1");
  EXPECT_EQ(run.scene(), "z3");
  before.push_back("bg1");
  EXPECT_EQ(stack(run), before);
  run.cmd("press back_btn");
  EXPECT_EQ(run.scene(), "bg1");
}

}  // namespace
}  // namespace sb
