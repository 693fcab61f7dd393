// The inventory strip: placing in the first free slot, closing up, paging by five and the arrows.
#include "tests/room/roomFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

struct Arrow {
  bool enabled;
  double alpha;
};

Arrow arrow(RoomRun& run, const std::string& name, const std::string& cover) {
  return {!run.clip(run.v.strip + "." + cover)["visible"].get<bool>(), run.clip(run.v.strip + "." + name)["alpha"].get<double>()};
}
Arrow next(RoomRun& run) { return arrow(run, "next_inv", run.v.nextCover); }
Arrow prev(RoomRun& run) { return arrow(run, "prev_inv", run.v.prevCover); }

std::pair<double, double> where(RoomRun& run, const std::string& target) {
  json c = run.clip(target);
  return {c["x"], c["y"]};
}

const std::pair<double, double> parked{0.45, -428.6};
std::pair<double, double> home(int k) { return {300.0 + 110 * (k - 1), 555.0}; }

class EngineStrip : public ::testing::TestWithParam<Variant> {};

TEST_P(EngineStrip, TheSixthItemEnablesTheNextArrowAndUsingOneOfTheFirstFiveDisablesItAgain) {
  RoomRun run(GetParam());
  run.take({1, 2, 3, 4, 5});
  EXPECT_EQ(run.slots(6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
  EXPECT_FALSE(next(run).enabled);
  run.take({6});
  EXPECT_TRUE(next(run).enabled);
  EXPECT_EQ(next(run).alpha, 1);
  EXPECT_EQ(run.strip()["next"], true);
  EXPECT_EQ(where(run, run.icon(6)), (std::pair<double, double>{1300, 555}));  // slot 6 lies out of view
  run.goTo("z3");
  run.select(1);
  run.useOnPot();
  EXPECT_EQ(run.slots(6), (std::vector<int>{2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(where(run, run.icon(6)), home(5));
  EXPECT_EQ(run.clip(run.icon(1))["visible"], false);
  EXPECT_FALSE(next(run).enabled);
  EXPECT_EQ(next(run).alpha, 0.5);
  EXPECT_EQ(run.strip()["next"], false);
}

// Items in slots 1 to 8; the lever frees items 3 and 4 in one close-up.
void fillEightAndPullTheLever(RoomRun& run) {
  run.take({1, 2, 3, 4, 5, 6, 7, 8});
  run.cmd("press leverHit");
  EXPECT_EQ(run.slots(9), (std::vector<int>{1, 2, 0, 0, 5, 6, 7, 8, 0}));
}

TEST_P(EngineStrip, TwoSlotsReleasedTogetherStayOpenAndTheNextItemTakesTheFirst) {
  RoomRun run(GetParam());
  fillEightAndPullTheLever(run);
  EXPECT_EQ(where(run, run.icon(5)), home(5));
  run.take({9});
  // It lands in slot 3; the close-up after it then closes the one-slot gap that is left.
  EXPECT_EQ(run.slots(9), (std::vector<int>{1, 2, 9, 5, 6, 7, 8, 0, 0}));
  EXPECT_EQ(where(run, run.icon(9)), home(3));
  EXPECT_EQ(where(run, run.icon(5)), home(4));
}

TEST_P(EngineStrip, AnItemTakenOnTheSecondPageIntoAnEarlierSlotIsParkedAtOnce) {
  RoomRun run(GetParam());
  fillEightAndPullTheLever(run);
  run.cmd("press next_inv");
  EXPECT_EQ(run.strip()["page"], 1);
  EXPECT_EQ(where(run, run.icon(6)), home(1));
  EXPECT_EQ(where(run, run.icon(1)), parked);
  EXPECT_EQ(where(run, run.v.strip + ".pos5"), parked);
  EXPECT_TRUE(prev(run).enabled);
  EXPECT_FALSE(next(run).enabled);  // slot 11 is empty
  run.take({9});
  EXPECT_EQ(run.slots(8), (std::vector<int>{1, 2, 9, 5, 6, 7, 8, 0}));
  EXPECT_EQ(where(run, run.icon(9)), parked);
  EXPECT_EQ(where(run, run.icon(6)), parked);  // closed up into slot 5, before this page
  EXPECT_EQ(where(run, run.icon(7)), home(1));
  // Back on the first page: the previous arrow dims to 0.5 and the next one leads on again.
  run.cmd("press prev_inv");
  EXPECT_EQ(run.strip()["page"], 0);
  EXPECT_EQ(where(run, run.icon(9)), home(3));
  EXPECT_EQ(where(run, run.icon(6)), home(5));
  EXPECT_EQ(where(run, run.icon(7)), (std::pair<double, double>{1300, 555}));
  EXPECT_FALSE(prev(run).enabled);
  EXPECT_EQ(prev(run).alpha, 0.5);
  EXPECT_TRUE(next(run).enabled);
  // A press on a disabled arrow lands on its cover and changes nothing.
  EXPECT_EQ(run.cmd("press prev_inv")["hit"], run.clip(run.v.strip + "." + run.v.prevCover)["path"]);
  EXPECT_EQ(run.strip()["page"], 0);
}

INSTANTIATE_TEST_SUITE_P(BothRooms, EngineStrip, ::testing::Values(twoViews, oneView),
                         [](const auto& info) { return info.param.level == 5 ? std::string("TwoViews") : std::string("OneView"); });

TEST(EngineStripPaging, TheNextArrowDimsPerRoomWhenPagingOntoAThirdPageWithNothingAfterIt) {
  struct Case {
    Variant v;
    double dimmedOnPageTwo;
  };
  for (const Case& c : {Case{twoViews, 0.58}, Case{oneView, 0.5}}) {
    RoomRun run(c.v);
    run.take({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    run.cmd("press next_inv");
    EXPECT_TRUE(next(run).enabled) << c.v.level;
    run.cmd("press next_inv");
    EXPECT_EQ(run.strip()["page"], 2);
    EXPECT_FALSE(next(run).enabled);
    EXPECT_EQ(next(run).alpha, c.dimmedOnPageTwo) << c.v.level;
    EXPECT_EQ(where(run, run.icon(11)), home(1));
    EXPECT_EQ(where(run, run.icon(10)), parked);
    // Any later close-up dims it by the ordinary rule.
    run.take({12});
    EXPECT_EQ(where(run, run.icon(12)), home(2));
    EXPECT_FALSE(next(run).enabled);
    EXPECT_EQ(next(run).alpha, 0.5);
  }
}

TEST(EngineStripPaging, TheFirstStartSetsTheArrowsTheRoomsWay) {
  RoomRun two(twoViews);
  EXPECT_EQ(next(two).alpha, 0.5);  // as the art leaves them
  EXPECT_FALSE(next(two).enabled);
  RoomRun one(oneView);
  EXPECT_EQ(next(one).alpha, 0.58);
  EXPECT_EQ(prev(one).alpha, 0.58);
  EXPECT_FALSE(next(one).enabled);
  EXPECT_FALSE(prev(one).enabled);
}

}  // namespace
}  // namespace sb
