// Level 2's data against damaged copies of its art: each fault of the kinds level 2 brings (a
// board's card, the dial's needle and zones, a panel's control, the count on the battery pack) is
// named in one line.
#include "game/room/levelCheck.h"
#include "game/levels/gameLevels.h"
#include "tests/levels/level2Walk.h"
#include "tests/support/damagedArt.h"

namespace sb {
namespace {

using namespace sb::testing;

class Level2Damage : public ::testing::TestWithParam<Damage> {};

TEST_P(Level2Damage, IsNamedInOneLine) {
  const Damage& d = GetParam();
  ArtLibrary art = damagedArt(sourcePath("assets/level2.art.json"), d, false);  // the first occurrence
  auto level = std::make_shared<level2>();
  std::vector<std::string> faults = checkLevel(level2Data(), *level, art);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), d.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Level2, Level2Damage,
    ::testing::Values(
        Damage{"a card of the board missing", R"({"name": "s16", "symbol": "l2Card", "x")", R"({"name": "s17", "symbol": "l2Card", "x")",
               "level 'level2': board 'joy1': 's16' is not placed on frame 1"},
        Damage{"a card with too few faces", R"({"name": "s16", "symbol": "l2Card", "x")", R"({"name": "s16", "symbol": "l2DialLamp", "x")",
               "level 'level2': board 'joy1': 's16' has 1 frames for faces up to 9"},
        Damage{"the needle without its tip", R"({"name": "kit1", "symbol": "l2NeedleTip")", R"({"name": "kit2", "symbol": "l2NeedleTip")",
               "level 'level2': dial 'joy4': 'kit1' is not placed in the needle"},
        Damage{"a zone of the dial missing", R"({"name": "hit11", "symbol": "l2DialZone")", R"({"name": "hit12", "symbol": "l2DialZone")",
               "level 'level2': dial 'joy4': 'hit11' is not placed on frame 1"},
        Damage{"a panel clip's control renamed", R"({"name": "pp", "symbol": "l2HotSpot")", R"({"name": "p1", "symbol": "l2HotSpot")",
               "level 'level2': prop 'l2_obj2': 'pp' is not placed on frame 1"},
        Damage{"the battery pack without its count", R"({"name": "battery_txt")", R"({"name": "battery")",
               "level 'level2': strip 'storagedevice': 'battery_txt' is not placed in the counted item's icon"}),
    damageName);

}  // namespace
}  // namespace sb
