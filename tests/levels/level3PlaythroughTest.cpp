// Level 3 from the level select to its exit, as a player plays it: at the end the level is
// scored and saved, and the unlock counter reaches level 4.
#include <filesystem>

#include "app/resumeFile.h"
#include "tests/levels/level3Walk.h"
#include "tests/levels/room34Walk.h"
#include "tests/support/levelScore.h"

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
  std::filesystem::remove(resumePathBeside(store));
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
  expectTheDoorOpensOntoItsWall(r, "hita3");
  json s = expectScoredAndHandedOver(r, {.level = 3, .saved = true, .screen = "levelpage"});
  EXPECT_EQ(s["store"]["selectCnt"], 4);
  EXPECT_EQ(s["shell"]["selectCnt"], 4);
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

}  // namespace
}  // namespace sb
