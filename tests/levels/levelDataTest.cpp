// Every level's data against its art: the real art passes, damaged copies are refused with one
// line naming the level, where, the name and the fault, and every scene can be entered with
// strict child lookups.
#include <fstream>

#include "game/room/levelCheck.h"
#include "game/levels/gameLevels.h"
#include "tests/support/damagedArt.h"
#include "tests/support/roomDriver.h"

namespace sb {
namespace {

using namespace sb::testing;

std::vector<std::string> faultsOf(const GameLevel& l, const ArtLibrary& art) {
  auto level = std::dynamic_pointer_cast<RoomLevel>(l.make());
  return checkLevel(*l.data, *level, art);
}

TEST(LevelData, EveryLevelMatchesTheGamesArt) {
  ArtLibrary art = ArtLibrary::loadFolder(sourcePath("assets"));
  for (const auto& l : gameLevels()) {
    ASSERT_TRUE(art.find(l.data->room.className)) << l.data->room.className;
    EXPECT_EQ(faultsOf(l, art), std::vector<std::string>{}) << l.data->room.className;
  }
}

// Level 1's art with one thing broken, and the line that names it.
class LevelDataDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(LevelDataDamage, IsNamedInOneLine) {
  const Damage& d = GetParam();
  ArtLibrary art = damagedArt(sourcePath("assets/level1.art.json"), d, true);  // every occurrence
  std::vector<std::string> faults = faultsOf(gameLevels().front(), art);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), d.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, LevelDataDamage,
    ::testing::Values(
        Damage{"a scene child renamed", R"({"name": "fpot_mc", "symbol": "l1_fpot_mc")", R"({"name": "fpot2_mc", "symbol": "l1_fpot_mc")",
               "level 'level1': scene 's3': 'fpot_mc' is not placed on this scene's frame (4)"},  // seen there, it leads to "s5"
        Damage{"a scene label removed", R"("s14": 15, )", "",
               "level 'level1': scene 's14': scene 's14' is not a label of the level's art"},
        Damage{"a hit zone missing", R"({"name": "hit7", )", R"({"name": "hit7x", )",
               "level 'level1': scene 's1': 'hit7' is not placed on frame 2"},
        Damage{"a panel without its close button", R"({"name": "close2_mc")", R"({"name": "closeX_mc")",
               "level 'level1': panel 'pan2_mc': 'close2_mc' is not placed in the panel"},
        Damage{"a child of a prop renamed", R"({"name": "kkk")", R"({"name": "kk")",
               "level 'level1': prop 'l1_balon_mc': 'kkk' is not placed on frame 6"},
        Damage{"a lock cell with fewer symbols than the code needs", R"({"name": "n1", "symbol": "l1CellB")",
               R"({"name": "n1", "symbol": "l1CellA")", "level 'level1': lock 'puzzle1': 'n1' has 3 frames for a cell of 4"},
        Damage{"a prop symbol missing", "l1_tbear_mc", "l1_tbearX_mc", "level 'level1': props: 'l1_tbear_mc' has no art symbol"},
        Damage{"the hint button missing", R"({"name": "hint_btn", )", R"({"name": "hint_x", )",
               "level 'level1': scene 's1': 'hint_btn' is not placed on this scene's frame (2)"}),
    damageName);

// A damaged copy of the assets stops the program at start-up with that line.
TEST(LevelData, TheProgramRefusesDamagedLevelArtAtStartUp) {
  std::string dir = ::testing::TempDir() + "damagedAssets";
  std::filesystem::remove_all(dir);
  std::filesystem::copy(sourcePath("assets"), dir, std::filesystem::copy_options::recursive);
  std::string text = readText(dir + "/level1.art.json");
  const std::string from = R"({"name": "cand_mc")";
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), R"({"name": "candle_mc")");
  std::ofstream(dir + "/level1.art.json") << text;
  std::string out = ::testing::TempDir() + "damagedAssets.err";
  std::string command = std::string(SNOWBOUND_BINARY) + " --headless --assets " + dir + " < /dev/null 2> " + out;
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(readText(out), "snowbound: level error: level 'level1': scene 's28': 'lbox_mc.cand_mc' is not placed on this scene's frame (29)\n");
}

// With strict lookups, a scene that names a child its frame lacks throws as it is entered.
TEST(LevelData, EverySceneOfEveryLevelCanBeEnteredStrictly) {
  for (const auto& l : gameLevels()) {
    RoomDriver r(*l.data);
    r.enterLevel();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (const auto& label : r.scenes()) {
      EXPECT_NO_THROW(r.room().showScene(label)) << l.data->room.className << " " << label;
      EXPECT_EQ(r.scene(), label);
    }
    EXPECT_TRUE(r.logged.empty()) << r.logged.front();
  }
}

}  // namespace
}  // namespace sb
