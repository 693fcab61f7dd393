// Level 3 from the level select to its exit, as a player plays it: at the end the level is
// scored and saved, and the unlock counter reaches level 4.
#include <filesystem>

#include "tests/levels/level3Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// The main view shows the room as the player left it.
void expectTheRoomShowsEverythingDone(Level3Run& r) {
  r.go("bg1");
  const std::vector<std::pair<std::string, int>> done{
      {"pillow", 2}, {"wood", 5},     {"balloon", 5},  {"ripbox", 2},     {"cupboard", 2}, {"giftbox", 11},
      {"teddy", 4},  {"startree", 4}, {"clrcups", 2},  {"helicoptor", 46}, {"soffa", 4}};
  for (const auto& [clip, frame] : done) EXPECT_EQ(r.frameOf(clip), frame) << clip;
  EXPECT_FALSE(r.visible("hit12"));
  for (const char* picture : {"pic4_mc", "pic10_mc"}) EXPECT_FALSE(r.visible(picture)) << picture;
}

TEST(Level3Playthrough, FromTheLevelSelectToTheExitWithTheScoreSavedAndLevel4Unlocked) {
  std::string store = ::testing::TempDir() + "level3Playthrough.store";
  std::filesystem::remove(store);
  Level3Run r(store);
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.state()["shell"]["clocks"], json::array({3}));
  playUntil(r, level3Way::tin);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.held(), std::vector<int>{12});
  expectTheRoomShowsEverythingDone(r);

  // The way out: the door opens in steps of 300 ms and hands over to the wall, whose last
  // frame closes the room; 400 ms later the level is scored and saved; the banner comes and
  // goes and the level select follows.
  r.run(level3Way::door);
  EXPECT_FALSE(r.inHand(12));
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(1199);
  EXPECT_EQ(r.scene(), "s31");
  EXPECT_TRUE(r.visible("options"));
  r.wait(1);
  EXPECT_EQ(r.scene(), "s30");
  EXPECT_EQ(r.frameOf("escapeway"), 6);
  EXPECT_FALSE(r.visible("backbtn"));
  EXPECT_FALSE(r.visible("hita3"));
  EXPECT_FALSE(r.visible("options"));
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(399);
  EXPECT_EQ(r.state()["shell"]["gameScore3"], 0);
  r.wait(1);
  json s = r.state();
  int seconds = s["shell"]["timeCount3"];
  ASSERT_GT(seconds, 0);
  EXPECT_EQ(s["shell"]["gameScore3"], 5000000 / seconds);
  EXPECT_EQ(s["shell"]["clocks"], json::array());
  EXPECT_EQ(s["store"]["gameScore3"], 5000000 / seconds);
  EXPECT_EQ(s["store"]["timeCount3"], seconds);
  EXPECT_EQ(s["store"]["selectCnt"], 4);
  EXPECT_EQ(s["shell"]["selectCnt"], 4);
  EXPECT_EQ(r.clip("levelCompleted3")["y"], -330);
  r.wait(1000);
  EXPECT_EQ(r.clip("levelCompleted3")["y"], 330);
  r.wait(1799);
  EXPECT_EQ(r.screen(), "addlevel");
  r.wait(1);
  EXPECT_EQ(r.screen(), "levelpage");
  EXPECT_EQ(r.state()["level"], nullptr);
  std::cout << "level 3 played in " << seconds << " s, score " << 5000000 / seconds << "\n";
  std::filesystem::remove(store);
}

}  // namespace
}  // namespace sb
