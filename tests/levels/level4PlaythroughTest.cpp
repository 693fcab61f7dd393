// Level 4 from the level select to its exit, as a player plays it: at the end the level is
// scored but nothing is saved, and the escape screen follows.
#include <filesystem>

#include "app/resumeFile.h"
#include "tests/levels/level4Walk.h"
#include "tests/levels/room34Walk.h"
#include "tests/support/levelScore.h"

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
  std::filesystem::remove(resumePathBeside(store));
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
  expectTheDoorOpensOntoItsWall(r, "hita");
  json s = expectScoredAndHandedOver(r, {.level = 4, .saved = false, .screen = "escapepage"});
  EXPECT_EQ(s["shell"]["selectCnt"], 4);
  EXPECT_EQ(s["store"], json::object());  // nothing saved
  EXPECT_EQ(r.state()["store"], json::object());
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

}  // namespace
}  // namespace sb
