// Level 1 from the level select to its exit, as a player plays it.
#include <filesystem>
#include <functional>

#include "app/resumeFile.h"
#include "tests/levels/level1Walk.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

// Every item display (sobjN_mc) on view, anywhere in the scene, is hidden once its item is
// taken: at the end of the level every one of them.
void expectNoItemDisplayShown(Level1Run& r) {
  int seen = 0;
  std::function<void(Clip&)> visit = [&](Clip& c) {
    const std::string& n = c.name();
    if (n.rfind("sobj", 0) == 0 && n.size() > 7 && n.compare(n.size() - 3, 3, "_mc") == 0) {
      ++seen;
      EXPECT_FALSE(c.visible()) << c.path() << " in " << r.scene();
    }
    for (const auto& child : c.children()) visit(*child);
  };
  visit(r.room());
  EXPECT_GT(seen, 0) << r.scene();
}

// The main views show the room as the player left it.
void expectMainViewsShowEverythingDone(Level1Run& r) {
  r.go("s1");
  const std::vector<std::pair<std::string, int>> s1{
      {"s_mc", 2},  {"tab_mc", 2},         {"cap_mc", 2},         {"ss", 2},       {"pot_mc", 2},
      {"balon_mc", 6}, {"draw2_mc", 2}, {"btab2_mc.dor_mc", 2}, {"btab2_mc.num_mc", 2}, {"lbox2_mc", 4}};
  for (const auto& [clip, frame] : s1) EXPECT_EQ(r.frameOf(clip), frame) << clip;
  EXPECT_FALSE(r.visible("zhit2"));  // item 24 is taken
  expectNoItemDisplayShown(r);
  r.go("s2");
  const std::vector<std::pair<std::string, int>> s2{
      {"gif_mc", 2},      {"yac_mc", 6},     {"gbot_mc", 2},         {"bas_mc", 2},          {"firebox_mc", 9},
      {"ctree2_mc", 5},   {"pclose2_mc", 3}, {"pgiftRoom_mc.gd1", 2}, {"pgiftRoom_mc.gd2", 2}, {"pgiftRoom_mc.gd3", 2},
      {"pgiftRoom_mc.pgift2_mc", 2}};
  for (const auto& [clip, frame] : s2) EXPECT_EQ(r.frameOf(clip), frame) << clip;
  EXPECT_FALSE(r.visible("thinks16"));
  expectNoItemDisplayShown(r);
}

TEST(Level1Playthrough, FromTheLevelSelectToTheExitWithTheScoreSaved) {
  std::string store = ::testing::TempDir() + "level1Playthrough.store";
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
  Level1Run r(store);
  r.enterLevel();
  Level1Walk w{r};
  w.untilItem27();
  w.candle();
  w.grid();
  w.fire();
  EXPECT_FALSE(r.inHand(27));
  w.numberLock();
  w.bigLock();
  w.closet();
  w.pot();
  w.slotBox();
  EXPECT_EQ(r.held(), std::vector<int>{30});
  expectMainViewsShowEverythingDone(r);

  // The way out: the door opens in two steps of 500 ms, its last frame closes the room and
  // 400 ms later the level is scored and saved; the banner comes and goes and the level select
  // follows.
  w.door();
  EXPECT_FALSE(r.visible("back_btn"));
  EXPECT_FALSE(r.inHand(30));
  r.wait(999);
  EXPECT_EQ(r.frameOf("fdoor_mc"), 3);
  EXPECT_TRUE(r.visible("options"));
  r.wait(1);
  EXPECT_EQ(r.frameOf("fdoor_mc"), 4);
  EXPECT_FALSE(r.visible("options"));
  EXPECT_TRUE(r.visible("stop_mc"));
  expectScoredAndHandedOver(r, {.level = 1, .saved = true, .screen = "levelpage"});
  std::filesystem::remove(store);
  std::filesystem::remove(resumePathBeside(store));
}

}  // namespace
}  // namespace sb
