// The rules of level 2 that a player runs into: the ways between its scenes, the battery pack,
// the panels' close rules, the group panel, uses that do not apply, the sequences behind the
// blocker, the locks and the dial, and the way out, which leaves no way back.
#include "tests/levels/level2Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// Plays the walkthrough up to (not including) a stretch.
void upTo(Level2Run& r, const Steps& stop) { playBefore(r, level2Way::all, stop); }

// ---------------------------------------------------------------- scenes and back

TEST(Level2Scenes, EveryHitZoneLeadsToItsSceneAndBackLeadsHome) {
  Level2Run r;
  r.enterLevel();
  const RoomTable& t = r.table();
  EXPECT_FALSE(r.visible("back_btn"));
  for (int n = 1; n <= 16; ++n) {
    r.press(numbered("hit", n));
    EXPECT_EQ(r.scene(), t.hitTargets[static_cast<size_t>(n)]) << "hit" << n;
    EXPECT_TRUE(r.visible("back_btn")) << "hit" << n;
    r.press("back_btn");
    EXPECT_EQ(r.scene(), "bg1");
    EXPECT_FALSE(r.visible("back_btn"));
  }
  EXPECT_EQ(t.hitTargets[7], "zoom2");
  EXPECT_EQ(t.hitTargets[12], "zoom2");
}

// Each deeper close-up returns to the one it is reached from; the door's lock returns to the room.
TEST(Level2Scenes, BackFromADeeperCloseUpLeadsToItsOwnParent) {
  Level2Run r;
  r.enterLevel();
  const std::vector<std::tuple<std::string, std::string, std::string>> deeper{
      {"zoom9", "zoom10", "zoom9"},  {"zoom13", "zoom14", "zoom13"}, {"zoom16", "zoom15", "zoom16"},
      {"zoom19", "zoom20", "zoom19"}, {"zoom23", "zoom24", "zoom23"}, {"zoom25", "zoom26", "zoom25"},
      {"zoom27", "zoom28", "bg1"}};
  for (const auto& [from, to, back] : deeper) {
    r.go(from);
    r.go(to);
    r.press("back_btn");
    EXPECT_EQ(r.scene(), back) << to;
    r.go("bg1");
  }
  // Trips through nested close-ups leave older entries below the top; back still goes home.
  r.go("zoom10");
  r.go("zoom9");
  r.go("zoom10");
  r.press("back_btn");
  r.press("back_btn");
  EXPECT_EQ(r.scene(), "bg1");
}

TEST(Level2Scenes, TheOpenTreeLeadsIntoItsPresentFromTheRoomToo) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::present);
  r.go("bg1");
  EXPECT_EQ(r.frameOf("tree"), 2);
  r.tap("rr");
  EXPECT_EQ(r.scene(), "zoom11");
  r.press("back_btn");
  EXPECT_EQ(r.scene(), "zoom9");
  EXPECT_FALSE(r.visible("ccc1"));
}

TEST(Level2Scenes, EveryVisitToTheRoomRunsTheStartButTheClockStartsOnce) {
  Level2Run r;
  r.enterLevel();
  r.run({"fetch 1", "select 1", "go bg1"});
  r.wait(10);
  // The glows go on every visit; the selection itself is cleared by the first start only.
  EXPECT_EQ(r.level()["selected"], 1);
  EXPECT_FALSE(r.room().iconClip(1).glow().has_value());
  EXPECT_FALSE(r.room().marker(1).glow().has_value());
  EXPECT_EQ(r.shell()["clocks"], json::array({2}));
  EXPECT_EQ(r.held(), std::vector<int>{1});
  int before = r.shell()["timeCount2"];
  r.wait(3000);
  EXPECT_EQ(r.shell()["timeCount2"].get<int>(), before + 3);  // one clock, one second a second
}

// ---------------------------------------------------------------- items and panels

TEST(Level2Items, TheBatteryPackTakesOneSlotAndCountsItsBatteries) {
  Level2Run r;
  r.enterLevel();
  r.run({"fetchPiece 18"});
  EXPECT_EQ(r.held(), std::vector<int>{16});
  EXPECT_EQ(r.room().iconClip(16).child("battery_txt").text(), std::optional<std::string>("1"));
  r.run({"fetch 1", "fetchPiece 19"});
  EXPECT_EQ(r.held(), (std::vector<int>{16, 1}));
  EXPECT_EQ(r.room().iconClip(16).child("battery_txt").text(), std::optional<std::string>("2"));
  EXPECT_FALSE(r.flag("gvar"));
  // Not all four: a battery place takes nothing, and the selection ends.
  r.use(16, "hitstobj9");
  EXPECT_FALSE(r.flag("use9"));
  EXPECT_TRUE(r.level()["selected"].is_null());
  EXPECT_EQ(r.flags()["gcout"], 2);
}

// The card box shuts on a match begun; opened again it shows the same board, dealt once.
TEST(Level2Items, TheCardBoxClosedBeforeItsMatchIsSolvedKeepsItsBoard) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::cards);
  r.run({"open 8", "tap bb", "wait 300"});
  EXPECT_TRUE(r.flag("gap31"));
  EXPECT_EQ(r.frameOf("obj8"), 2);
  auto deal = [&] {
    auto& board = dynamic_cast<MemoryMatch&>(r.runner->resolve("joy1"));
    std::vector<int> faces;
    for (int k = 1; k <= 16; ++k) faces.push_back(board.prob(k));
    return faces;
  };
  const std::vector<int> first = deal();
  r.run({"close"});
  EXPECT_EQ(r.frameOf("obj8"), 1);
  EXPECT_EQ(r.frameOf("stobj8"), 1);
  EXPECT_TRUE(r.visible("stobj8"));
  r.run({"open 8", "tap bb", "wait 300"});
  EXPECT_EQ(deal(), first);
  // Solved, the board goes to the level and the box shows it; the icon shows it too.
  r.solve("joy1");
  for (int k = 1; k <= 16; ++k) {
    int face = r.flags()[numbered("i", k)];
    EXPECT_EQ(r.frameOf(numbered("obj8.s", k)), face);
    EXPECT_TRUE(face >= 2 && face <= 9);
  }
  r.run({"close"});
  EXPECT_EQ(r.frameOf("stobj8"), 2);  // item 10 still inside: the box stays in hand
  EXPECT_TRUE(r.inHand(8));
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(r.frameOf(numbered("stobj8.s", k)), r.flags()[numbered("i", k)].get<int>());
  // Taking the envelope and closing lets the box go; what came after it moves down a slot.
  std::vector<int> held = r.held();
  r.run({"open 8", "take 10", "close"});
  EXPECT_FALSE(r.inHand(8));
  held.erase(std::find(held.begin(), held.end(), 8));
  held.push_back(10);
  EXPECT_EQ(r.held(), held);
}

// The capsule holds two things; it goes at the first close after both are out.
TEST(Level2Items, TheCapsuleStaysUntilBothOfItsThingsAreOut) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::capsule);
  r.run({"open 14", "tap kl", "take 15", "close"});
  EXPECT_TRUE(r.inHand(14));
  EXPECT_EQ(r.frameOf("stobj14"), 2);  // open, the star's picture gone, the battery's still there
  EXPECT_FALSE(r.visible("stobj14.pic15"));
  EXPECT_TRUE(r.visible("stobj14.pic16"));
  r.run({"open 14", "takePiece 16", "close"});
  EXPECT_FALSE(r.inHand(14));
  EXPECT_TRUE(r.flag("a14"));
}

TEST(Level2Items, TheFiveGemsOpenTheirPanelOnlyOnceAllAreInHand) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::robot);
  r.run({"use 16 hitstobj9", "use 16 hitstobj10", "use 16 hitstobj11", "use 16 hitstobj12", "wait 300", "take 20", "take 21"});
  r.select(20);  // not all five yet: only selected
  EXPECT_TRUE(r.level()["panel"].is_null());
  EXPECT_FALSE(r.flag("gap39"));
  r.run({"take 22", "take 23", "take 25"});
  for (int opener : {25, 20, 21, 22, 23}) {  // item 25 answers a press like every other icon
    r.open(opener);
    EXPECT_EQ(r.level()["panel"], "panel22");
    EXPECT_TRUE(r.flag("gap39"));
    for (int n : {20, 21, 22, 23, 25}) EXPECT_FALSE(r.visible(numbered("stobj", n))) << opener << " " << n;
    r.closePanel();
    for (int n : {20, 21, 22, 23, 25}) EXPECT_TRUE(r.visible(numbered("stobj", n))) << opener << " " << n;
  }
}

// ---------------------------------------------------------------- uses

TEST(Level2Uses, AWrongItemEndsTheSelectionAndTheRightTargetThenWantsItSelectedAgain) {
  Level2Run r;
  r.enterLevel();
  r.run({"fetch 1", "fetch 3", "go zoom2"});
  r.use(3, "press", "hitstobj1");
  EXPECT_FALSE(r.flag("use1"));
  EXPECT_TRUE(r.level()["selected"].is_null());
  EXPECT_FALSE(r.room().iconClip(3).glow().has_value());
  r.press("hitstobj1");
  EXPECT_FALSE(r.flag("use1"));
  // A decoration before the tin of hooks is open goes nowhere.
  r.use(3, "hitstobj2");
  EXPECT_FALSE(r.flag("use2"));
  EXPECT_TRUE(r.inHand(3));
}

// The drum plays behind the blocker: nothing in the scene can be touched until it has opened.
TEST(Level2Uses, TheDrumOffersTheTinAfterFourBeatsAndTakesNoTouchMeanwhile) {
  Level2Run r;
  r.enterLevel();
  r.run({"fetch 1", "go zoom2", "wait 20", "use 1 hitstobj1"});
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_FALSE(r.visible("hitstobj1"));
  std::string hit = r.cmd("press thing6")["hit"];
  EXPECT_TRUE(hit.size() >= 7 && hit.compare(hit.size() - 7, 7, "stop_mc") == 0) << hit;
  EXPECT_FALSE(r.flag("th6"));
  r.wait(1199);
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(1);
  EXPECT_FALSE(r.visible("stop_mc"));
  r.run({"take 2", "take 6"});
  // Coming back, the drum stands open and its target is gone.
  r.run({"go bg1", "go zoom2", "expect frame drum 6", "expect !shown hitstobj1"});
}

TEST(Level2Uses, TheCoinLeadsToTheMachineWhichOpensOnItsOwn) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::machine);
  r.run({"use 13 hitstobj8"});
  EXPECT_EQ(r.frameOf("pink"), 2);
  r.wait(599);
  EXPECT_EQ(r.scene(), "zoom15");
  r.wait(1);
  EXPECT_EQ(r.scene(), "zoom16");
  EXPECT_EQ(r.frameOf("ggg"), 4);
  EXPECT_FALSE(r.visible("ccc3"));
  r.wait(300);
  EXPECT_EQ(r.frameOf("ggg"), 6);
  EXPECT_TRUE(r.flag("gap5"));
  EXPECT_FALSE(r.visible("stop_mc"));
}

// Leaving the machine during its opening must not lose the capsule: the opening starts again on
// the next visit, until it has finished once.
TEST(Level2Uses, TheMachineLeftDuringItsOpeningOpensAgainOnTheNextVisit) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::machine);
  r.run({"use 13 hitstobj8", "wait 600"});
  EXPECT_EQ(r.frameOf("ggg"), 4);
  r.press("back_btn");  // the back button is above the blocker
  EXPECT_EQ(r.scene(), "bg1");
  r.wait(1000);
  EXPECT_FALSE(r.flag("gap5"));
  EXPECT_EQ(r.frameOf("ggg"), 1);
  r.go("zoom16");
  EXPECT_EQ(r.frameOf("ggg"), 4);
  r.wait(300);
  EXPECT_EQ(r.frameOf("ggg"), 6);
  r.take(14);
  r.run({"go bg1", "go zoom16", "expect frame ggg 6", "expect !shown thing14"});
}

// ---------------------------------------------------------------- puzzles

// Set before the card is in hand, the toy box's code stays set and opens it as soon as the card
// is: on view, it opens at once.
TEST(Level2Puzzles, TheToyBoxLockKeepsItsCodeUntilItem11IsInHand) {
  Level2Run r;
  r.enterLevel();
  r.go("zoom14");
  r.wait(1);
  r.events();
  r.enterCode("joy2", level2Lock("joy2").target);
  r.wait(200);
  EXPECT_FALSE(r.flag("open2"));
  EXPECT_EQ(r.scene(), "zoom14");
  for (const auto& e : r.events()) EXPECT_NE(e["kind"], "ads.units") << "the lock asked for an advert";
  r.room().setFlag("th11");
  r.wait(99);
  EXPECT_FALSE(r.flag("open2"));
  r.wait(1);
  EXPECT_TRUE(r.flag("open2"));
  EXPECT_EQ(r.scene(), "zoom13");
}

// Turned through the gems' order before their panel was opened, the dial stands with its lamps
// lit; opening the panel there, over the dial, opens the clock case as the panel closes.
TEST(Level2Puzzles, TheDialWaitsForTheGemsPanelAndOpensTheClockCase) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::gems);
  r.run({"use 9 hitstobj13"});
  auto& dial = dynamic_cast<NeedleDial&>(r.runner->resolve("joy4"));
  r.solve("joy4");
  EXPECT_EQ(dial.mycount1, 5);  // the gems' panel not opened yet: it waits
  EXPECT_EQ(r.scene(), "zoom26");
  r.run({"open 20", "wait 1000", "expect scene zoom26", "close", "wait 300"});
  EXPECT_EQ(r.scene(), "zoom25");
  EXPECT_EQ(r.frameOf("ripp"), 2);
  EXPECT_FALSE(r.visible("ccc6"));
  for (int n : {20, 21, 22, 23, 25}) EXPECT_FALSE(r.inHand(n)) << n;
  EXPECT_EQ(r.held(), std::vector<int>{});  // they went together
}

// ---------------------------------------------------------------- the way out

// Once the key has turned there is no way back: the back button is gone and takes no touch,
// in the door's view as in the room, and the exit runs to the level select.
TEST(Level2Exit, OnceTheDoorIsUnlockedThereIsNoWayBack) {
  Level2Run r;
  r.enterLevel();
  upTo(r, level2Way::door);
  r.run(level2Way::door);
  r.wait(1200);
  EXPECT_EQ(r.scene(), "zoom27");
  EXPECT_FALSE(r.visible("back_btn"));
  // A finger where the back button was, in the last 400 ms before the score, reaches nothing
  // that goes back.
  json a = r.cmd("down 60 558");
  r.cmd("up 60 558");
  EXPECT_EQ(r.scene(), "zoom27") << a.dump();
  PointerEvent ev;
  r.room().backFun(ev);  // even asked directly, back does nothing now
  EXPECT_EQ(r.scene(), "zoom27");
  r.wait(400);
  EXPECT_GT(r.state()["store"]["gameScore2"].get<int>(), 0);
  // Should the room be shown again, its start keeps the way back closed and the blockers up.
  r.room().showScene("bg1");
  r.wait(10);
  EXPECT_FALSE(r.visible("back_btn"));
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_TRUE(r.visible("panel_stop_mc"));
  r.wait(2800);
  EXPECT_EQ(r.screen(), "levelpage");
}

}  // namespace
}  // namespace sb
