// Level 2 from the level select to its exit and back, as a player plays it.
#include <filesystem>

#include "app/resumeFile.h"
#include "tests/levels/level2Walk.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(Level2Playthrough, FromTheLevelSelectToTheExitWithTheScoreSaved) {
  std::string store = ::testing::TempDir() + "level2Playthrough.store";
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
  Level2Run r(store);
  r.enterLevel();
  r.events();
  r.recordAdverts = true;
  playBefore(r, level2Way::all, level2Way::door);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.held(), std::vector<int>{24});
  // The interstitials the room asked for, and what the player had just done: the drum, the
  // finished tree, the full board (its last card), the toy box (the video unit), the coin, the
  // green box, the fourth battery, the dial.
  ASSERT_EQ(r.adverts.size(), 8u);
  EXPECT_EQ(r.adverts[2].after.rfind("s", 0), 0u) << r.adverts[2].after;
  r.adverts[2].after = "card";
  const std::vector<AdvertMoment> asked{{"hitstobj1", 0, "A"}, {"wait", 0, "A"}, {"card", 0, "A"}, {"s5", 0, "B"},
                                        {"hitstobj8", 0, "A"}, {"s4", 0, "A"},  {"wait", 0, "A"}, {"wait", 0, "A"}};
  EXPECT_EQ(r.adverts, asked);

  // The way out: the key turns in three steps of 300 ms, the door's view follows 300 ms after
  // the last, where the door stands open and the room closes; 400 ms later the level is scored
  // and saved; the banner comes and goes and the level select follows.
  r.run(level2Way::door);
  EXPECT_EQ(r.adverts.back(), (AdvertMoment{"hitstobj14", 0, "A"}));
  EXPECT_FALSE(r.visible("back_btn"));
  EXPECT_FALSE(r.inHand(24));
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(1199);
  EXPECT_EQ(r.scene(), "zoom28");
  EXPECT_TRUE(r.visible("options"));
  r.wait(1);
  EXPECT_EQ(r.scene(), "zoom27");
  EXPECT_EQ(r.frameOf("door1"), 7);
  EXPECT_FALSE(r.visible("options"));
  EXPECT_FALSE(r.visible("back_btn"));
  EXPECT_EQ(r.clip("back_btn")["alpha"], 0.0);
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_TRUE(r.visible("panel_stop_mc"));
  expectScoredAndHandedOver(r, {.level = 2, .saved = true, .screen = "levelpage"});
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

}  // namespace
}  // namespace sb
