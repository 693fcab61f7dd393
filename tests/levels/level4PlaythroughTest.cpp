// Level 4 from the level select to its exit, as a player plays it: at the end the level is
// scored but nothing is saved, and the escape screen follows.
#include <filesystem>

#include "tests/levels/level4Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// The main view shows the room as the player left it.
void expectTheRoomShowsEverythingDone(Level4Run& r) {
  r.go("bg1");
  const std::vector<std::pair<std::string, int>> done{{"starball", 3},  {"rosepuz", 3},     {"bluebox", 7},   {"merry", 2},
                                                      {"merry.h", 2},   {"merry.i", 2},     {"merry.aa", 2},  {"toys", 2},
                                                      {"toys.stick1", 2}, {"toys.stick2", 2}, {"escapeway", 1}};
  for (const auto& [clip, frame] : done) EXPECT_EQ(r.frameOf(clip), frame) << clip;
  for (const char* picture : {"pic1_mc", "pic6_mc"}) EXPECT_FALSE(r.visible(picture)) << picture;
  EXPECT_TRUE(r.cmd("find puzzleddraw")["paths"].empty());
}

TEST(Level4Playthrough, FromTheLevelSelectToTheEscapeScreenWithTheScoreSetAndNothingSaved) {
  std::string store = ::testing::TempDir() + "level4Playthrough.store";
  std::filesystem::remove(store);
  Level4Run r(store);
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.state()["shell"]["clocks"], json::array({4}));
  playUntil(r, level4Way::snowman);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.held(), std::vector<int>{13});
  expectTheRoomShowsEverythingDone(r);

  // The way out: the door opens in steps of 300 ms and hands over to its wall, whose last
  // frame closes the room; 400 ms later the level is scored but not saved; the banner comes
  // and goes and the escape screen follows.
  r.run(level4Way::door);
  EXPECT_FALSE(r.inHand(13));
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(1199);
  EXPECT_EQ(r.scene(), "s31");
  EXPECT_TRUE(r.visible("options"));
  r.wait(1);
  EXPECT_EQ(r.scene(), "s30");
  EXPECT_EQ(r.frameOf("escapeway"), 6);
  EXPECT_FALSE(r.visible("backbtn"));
  EXPECT_FALSE(r.visible("hita"));
  EXPECT_FALSE(r.visible("options"));
  EXPECT_TRUE(r.visible("stop_mc"));  // still up from the door's use
  r.wait(399);
  EXPECT_EQ(r.state()["shell"]["gameScore4"], 0);
  r.wait(1);
  json s = r.state();
  int seconds = s["shell"]["timeCount4"];
  ASSERT_GT(seconds, 0);
  EXPECT_EQ(s["shell"]["gameScore4"], 5000000 / seconds);
  EXPECT_EQ(s["shell"]["clocks"], json::array());
  EXPECT_EQ(s["shell"]["selectCnt"], 4);
  EXPECT_EQ(s["store"], json::object());  // nothing saved
  EXPECT_EQ(r.clip("levelCompleted4")["y"], -330);
  r.wait(1000);
  EXPECT_EQ(r.clip("levelCompleted4")["y"], 330);
  r.wait(1799);
  EXPECT_EQ(r.screen(), "addlevel");
  r.wait(1);
  EXPECT_EQ(r.screen(), "escapepage");
  EXPECT_EQ(r.state()["level"], nullptr);
  EXPECT_EQ(r.state()["store"], json::object());
  std::cout << "level 4 played in " << seconds << " s, score " << 5000000 / seconds << "\n";
  std::filesystem::remove(store);
}

}  // namespace
}  // namespace sb
