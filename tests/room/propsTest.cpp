// The prop kinds: timed sequences, openers, step-through, pictures, mirrors and twins.
#include "tests/room/roomFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// Each case runs once per room. Both rooms declare the flag lit and share the stove, and RoomRun
// turns moves into the room's own gesture and names, so one body serves both.
class EngineProps : public ::testing::TestWithParam<Variant> {};

// The use sends the pot to frame 2 and each 300 ms adds a frame: 3 at 300, 4 at 600, 5 at 900 and
// 6 at 1200.
TEST_P(EngineProps, AFourStepSequenceAt300msShowsItsLastFrame1200msAfterTheUse) {
  RoomRun run(GetParam());
  run.take({1});
  run.goTo("z3");
  run.select(1);
  run.useOnPot();
  EXPECT_EQ(run.clip("pot")["frame"], 2);
  EXPECT_EQ(run.clip("stop_mc")["visible"], true);
  // The blocker takes every touch aimed at the room beneath it.
  EXPECT_EQ(run.cmd("tap link1")["hit"], run.clip("stop_mc")["path"]);
  EXPECT_EQ(run.scene(), "z3");
  run.cmd("wait 299");
  EXPECT_EQ(run.clip("pot")["frame"], 2);
  run.cmd("wait 1");
  EXPECT_EQ(run.clip("pot")["frame"], 3);
  // 299 + 1 + 899 makes 1199 ms, one short of the last step, so the pot still shows 5 and lit is
  // unset.
  run.cmd("wait 899");
  EXPECT_EQ(run.clip("pot")["frame"], 5);
  EXPECT_EQ(run.flags()["lit"], false);
  run.cmd("wait 1");
  EXPECT_EQ(run.clip("pot")["frame"], 6);
  EXPECT_EQ(run.clip("stop_mc")["visible"], false);
  EXPECT_EQ(run.flags()["lit"], true);
  run.cmd("wait 1000");
  EXPECT_EQ(run.clip("pot")["frame"], 6);
  // Entering again shows the end at once; so does the one-view room's picture of the stove in
  // its main view, which reads the flag as the room is first built.
  run.home();
  if (run.v.level == 6) {
    EXPECT_EQ(run.clip("pot")["frame"], 6);
  }
  run.goTo("z3");
  EXPECT_EQ(run.clip("pot")["frame"], 6);
}

// The box's opener stores a flag (a7 or gap1) that its first frame reads on the next entry, while
// the lid's opener stores none and falls back to frame 1.
TEST_P(EngineProps, OpenersKeepTheirLookOnlyThroughAFlagAndAnEmptiedContainerStaysEmpty) {
  RoomRun run(GetParam());
  run.goTo("z2");
  run.cmd("press boxHit");
  run.cmd("press lidHit");
  EXPECT_EQ(run.clip("box")["frame"], 2);
  EXPECT_EQ(run.clip("lid")["frame"], 2);
  run.act(run.v.pickup + "10");
  run.home();
  run.goTo("z2");
  EXPECT_EQ(run.clip("box")["frame"], 2);
  EXPECT_EQ(run.clip("lid")["frame"], 1);
  EXPECT_EQ(run.clip("box." + run.v.pickup + "10")["visible"], false);
  EXPECT_EQ(run.slots(2), (std::vector<int>{10, 0}));
}

INSTANTIATE_TEST_SUITE_P(BothRooms, EngineProps, ::testing::Values(twoViews, oneView),
                         [](const auto& info) { return info.param.level == 5 ? std::string("TwoViews") : std::string("OneView"); });

// The 400 ms wait passes only the first step, at 300 ms. Frame 6 is what sets lit and lifts the
// blocker, and the pot never gets there, however long the wait after leaving.
TEST(EnginePropsLeaving, ASequenceWhoseSceneIsLeftChangesNothingMore) {
  RoomRun run(twoViews);
  run.take({1});
  run.goTo("z3");
  run.select(1);
  run.useOnPot();
  run.cmd("wait 400");
  run.cmd("tap back_btn");  // the back button lies above the blocker
  EXPECT_EQ(run.scene(), "s1");
  run.cmd("wait 2000");
  EXPECT_EQ(run.flags()["lit"], false);
  EXPECT_EQ(run.clip("stop_mc")["visible"], true);
  EXPECT_EQ(run.flags()["a1"], true);  // what the use itself did stays
}

// Only page3 sets a10, the one flag the book reads on entry. Leaving at frame 2 therefore loses
// the progress, while leaving at frame 4 keeps it.
TEST(EnginePropsLeaving, AStepThroughRestartsUnlessItsLastStepWasReached) {
  RoomRun run(twoViews);
  run.goTo("z5");
  run.cmd("press page1");
  EXPECT_EQ(run.clip("book")["frame"], 2);
  run.home();
  run.goTo("z5");
  EXPECT_EQ(run.clip("book")["frame"], 1);
  run.cmds({"press page1", "press page2", "press page3"});
  EXPECT_EQ(run.clip("book")["frame"], 4);
  EXPECT_EQ(run.flags()["a10"], true);
  run.home();
  run.goTo("z5");
  EXPECT_EQ(run.clip("book")["frame"], 4);
}

TEST(EnginePropsPictures, AFixedPictureAndAStateMirrorShowTheirFrames) {
  RoomRun two(twoViews);
  two.goTo("z5");
  std::vector<int> shown;
  for (int i = 1; i <= 4; ++i) shown.push_back(two.clip("picture.s" + std::to_string(i))["frame"]);
  EXPECT_EQ(shown, (std::vector<int>{3, 1, 4, 2}));

  // Dealing stores 5 - n in i1 to i4, so i1 is 4 and i4 is 1, and clip s1 shows frame 4. The
  // second reading, after leaving and coming back, shows that the numbers outlive the scene.
  RoomRun one(oneView);
  one.goTo("z5");
  one.cmd("press deal");
  auto mirrored = [&] {
    std::vector<int> f;
    for (int i = 1; i <= 4; ++i) f.push_back(one.clip("cards.s" + std::to_string(i))["frame"]);
    return f;
  };
  EXPECT_EQ(mirrored(), (std::vector<int>{4, 3, 2, 1}));
  one.home();
  one.goTo("z5");
  EXPECT_EQ(one.clip("cards")["frame"], 2);
  EXPECT_EQ(mirrored(), (std::vector<int>{4, 3, 2, 1}));
}

// The holder shows thing6 in bg1 as a twin, so a press there must leave both th6 and the first
// slot untouched. Only the pickup in z1 takes the item, and the twin then hides.
TEST(EnginePropsPictures, ATwinInTheMainViewShowsThePickupUntilTakenAndTakesNothing) {
  RoomRun run(oneView);
  EXPECT_EQ(run.clip("holder.thing6")["visible"], true);
  run.cmd("press holder.thing6");
  EXPECT_EQ(run.flags()["th6"], false);
  EXPECT_EQ(run.slots(1)[0], 0);
  run.take({6});
  run.home();
  EXPECT_EQ(run.clip("holder.thing6")["visible"], false);
}

}  // namespace
}  // namespace sb
