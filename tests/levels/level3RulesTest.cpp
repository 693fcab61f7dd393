// Level 3's rules where they matter, played by touch: the ways back, the puzzles that wait for
// their arming flag, items that leave the tray only once done with, panels that shut their box
// again on a lock that keeps its faces, the sequences and the blocker, the helicopter's flight,
// the adverts, the clock.
#include <algorithm>

#include "tests/levels/level3Walk.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

struct Level3Rules : InLevel<Level3Run> {
  void upTo(const Steps& last) {
    playUntil(r, last);
    ASSERT_FALSE(HasFatalFailure());
  }
  // Touches each cell of a lock on view on to the given frames.
  void enter(const std::string& lock, const std::vector<int>& code) { r.enterCode(lock, code); }
};

TEST_F(Level3Rules, TheLockBoardAndDoorCloseUpsLeadBackToWhereTheyWereOpenedFrom) {
  EXPECT_FALSE(r.onDisplay("backbtn")) << "no way back from the main view";
  for (const auto& [control, deep, parent] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"bokk", "s5", "s4"}, {"hita", "s18", "s15"}, {"hita1", "s22", "s21"}, {"hita3", "s31", "s30"}}) {
    r.go(parent);
    EXPECT_TRUE(r.visible("backbtn")) << parent;
    r.press(control);
    EXPECT_EQ(r.scene(), deep);
    r.press("backbtn");
    EXPECT_EQ(r.scene(), parent);
    r.press("backbtn");
    EXPECT_EQ(r.scene(), "bg1");
  }
}

// The locks and the board keep an answer given before they are armed (the table of every
// puzzle in fairPuzzlesTest.cpp plays each); the reels keep their own rule, since their clue is
// seen only where they are armed: before "s35" is seen a press on a reel's right symbol only
// halts it for a moment and shakes it ('not yet'); it is not held.
TEST_F(Level3Rules, TheReelsTakeNoRightSymbolBeforeTheSamplerIsSeen) {
  upTo(level3Way::sofa);
  r.run({"open 11", "press draabox", "wait 300"});
  const ReelSettings& reels = puzzleSettings<ReelSettings>(level3Data(), "puzzlemov");
  const std::string reel = r.lockPath("puzzlemov") + ".z1";
  for (int guard = 0; guard < 30 && r.frameOf(reel) != reels.target[0]; ++guard) r.wait(300);
  r.press(reel);
  auto& clip = r.runner->resolve(reel);
  EXPECT_FALSE(clip.glow().has_value()) << "not locked in";
  r.wait(300);
  EXPECT_EQ(r.frameOf(reel), reels.target[0]) << "halted";
  r.wait(600);
  EXPECT_NE(r.frameOf(reel), reels.target[0]) << "and turning again";
  EXPECT_FALSE(r.flag("opendrag"));
}

// The card's panel open while the board lets the card go: closing the panel does not bring
// the card back (its icon shows again only while the card is in hand).
TEST_F(Level3Rules, TheCardLeftInItsOpenPanelDoesNotComeBackWhenThePanelCloses) {
  upTo(level3Way::card);
  r.go("s22");
  // The board sorted, and at once, within the 300 ms before it lets the card go, its panel.
  r.sortBoard("puzzlerswap");
  ASSERT_TRUE(r.flag("ph6"));
  ASSERT_TRUE(r.inHand(7));
  r.open(7);  // it slides in for 500 ms: the board completes meanwhile
  EXPECT_TRUE(r.flag("openswap"));
  EXPECT_FALSE(r.inHand(7));
  EXPECT_EQ(r.level()["panel"], "panel2_mc");
  r.closePanel();
  EXPECT_FALSE(r.inHand(7));
  EXPECT_FALSE(r.visible("obj7"));
  r.fetch(8);
  EXPECT_EQ(r.held(), std::vector<int>{8});
}

TEST_F(Level3Rules, APanelItemLeavesTheTrayOnlyWhenItsPanelClosesAfterItsContentsAreTaken) {
  r.run({"go s1", "press pillow.pillow", "take 1", "open 1", "press bbox", "press bbox1"});
  r.closePanel();
  EXPECT_EQ(r.frameOf("obj1"), 3) << "the icon shows the lids opened";
  EXPECT_TRUE(r.visible("obj1"));
  r.run({"open 1", "press bbox2", "wait 900", "take 2"});
  EXPECT_TRUE(r.inHand(1)) << "taking the match leaves the boxes in hand";
  r.closePanel();
  EXPECT_FALSE(r.inHand(1));
  EXPECT_TRUE(r.flag("a2"));
  EXPECT_EQ(r.held(), std::vector<int>{2});
}

// A box left open on its lock shuts again as its panel closes: the lock is fresh next time.
TEST_F(Level3Rules, ClosingAPanelOnAnUnsolvedLockShutsItsBoxAndTheLockKeepsItsFaces) {
  upTo(level3Way::board);
  r.run({"go s33", "open 8", "press brox", "wait 300", "press clrbox.puzzleb3.z1", "press clrbox.puzzleb3.z2"});
  EXPECT_EQ(r.frameOf("clrbox.puzzleb3.z1"), 2);
  r.closePanel();
  EXPECT_EQ(r.frameOf("clrbox"), 1);
  EXPECT_EQ(r.frameOf("obj8"), 1);
  r.open(8);
  EXPECT_EQ(r.frameOf("clrbox"), 1);
  r.press("brox");
  EXPECT_EQ(r.frameOf("clrbox.puzzleb3.z1"), 2);
  EXPECT_EQ(r.frameOf("clrbox.puzzleb3.z2"), 2);
  // Solved but closed within its 300 ms: the box shuts and nothing opens then.
  r.wait(300);
  enter("puzzleb3", {2, 1, 3, 4});
  r.closePanel();
  r.wait(300);
  EXPECT_FALSE(r.flag("opencolor"));
  EXPECT_EQ(r.frameOf("clrbox"), 1);
  // Opened again, the lock stands on its code and opens: open for good, the battery inside;
  // closing keeps the box open.
  r.run({"open 8", "press brox", "wait 300"});
  EXPECT_EQ(r.frameOf("clrbox"), 3);
  r.closePanel();
  EXPECT_EQ(r.frameOf("obj8"), 2);
  EXPECT_TRUE(r.inHand(8)) << "the battery is still inside";
  r.run({"open 8", "take 9", "close"});
  EXPECT_FALSE(r.inHand(8));
}

// The chest's front is its board: from the first look, before the board was ever opened, it shows
// the pieces the board is dealt, and the board shows them still when it is opened.
TEST_F(Level3Rules, TheChestsFrontShowsTheBoardsDealFromTheFirstLook) {
  r.go("s21");
  std::vector<int> front;
  for (int k = 1; k <= 16; ++k) front.push_back(r.frameOf("clrcups.tile" + std::to_string(k)));
  std::vector<int> sorted(front);
  std::sort(sorted.begin(), sorted.end());
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(sorted[static_cast<size_t>(k) - 1], k) << "each piece shows once on the front";
  r.go("s22");
  r.run({"wait 50"});
  for (int k = 1; k <= 16; ++k)
    EXPECT_EQ(r.frameOf("puzzlerswap.s" + std::to_string(k)), front[static_cast<size_t>(k) - 1]) << "tile " << k;
}

TEST_F(Level3Rules, TheTinShutsOnItsReelsTooAndOpensForGoodOnceSolved) {
  upTo(level3Way::sofa);
  r.run({"go s35", "open 11", "press draabox"});
  EXPECT_EQ(r.frameOf("dragbox"), 2);
  r.closePanel();
  EXPECT_EQ(r.frameOf("dragbox"), 1);
  r.run({"open 11", "press draabox", "solve puzzlemov"});
  EXPECT_TRUE(r.flag("opendrag"));
  EXPECT_EQ(r.frameOf("dragbox"), 3);
  r.closePanel();
  EXPECT_TRUE(r.inHand(11));
  EXPECT_EQ(r.frameOf("obj11"), 2);
}

// A use shows the blocker for its prop's steps; leaving before they end (the back button stays
// reachable) loses nothing: the main view lifts the blocker, and the close-up shows the end.
TEST_F(Level3Rules, LeavingDuringASequenceKeepsItsOutcomeAndLiftsTheBlocker) {
  r.run(level3Way::boxes);
  r.use(2, "hitobj1");
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_EQ(r.frameOf("wood"), 2);
  r.press("backbtn");
  r.wait(1);
  EXPECT_EQ(r.scene(), "bg1");
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_EQ(r.frameOf("wood"), 5);
  r.go("s3");
  EXPECT_EQ(r.frameOf("wood"), 5);
  EXPECT_FALSE(r.visible("hitobj1"));
  EXPECT_TRUE(r.flag("use1"));
}

TEST_F(Level3Rules, ThePresentNeedsItsScissorsAndThenAPressOnItsRedBox) {
  upTo(level3Way::symbolLock);
  r.use(5, "hitobj3");
  r.wait(2400);
  EXPECT_EQ(r.frameOf("giftbox"), 10);
  EXPECT_FALSE(r.visible("stop_mc"));
  r.go("bg1");
  r.go("s19");
  EXPECT_EQ(r.frameOf("giftbox"), 10) << "the red box still waits";
  r.press("redd");
  EXPECT_TRUE(r.flag("ph5"));
  r.take(6);
}

TEST_F(Level3Rules, TheStarsPlaceIsReachedThreeWaysAndEachLiftsTheBlocker) {
  upTo(level3Way::numberLock);
  r.use(3, "hitobj2");
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(900);
  EXPECT_EQ(r.scene(), "s32");
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_TRUE(r.visible("object4"));
  for (const char* from : {"s8", "bg1"}) {
    r.go(from);
    r.press("stary");
    EXPECT_EQ(r.scene(), "s32") << from;
    EXPECT_TRUE(r.visible("object4"));
  }
  r.take(4);
  // Once the star is taken nothing of it stays, and the balloon no longer leads to its empty place.
  EXPECT_FALSE(r.visible("object4"));
  for (const char* from : {"s8", "bg1"}) {
    r.go(from);
    EXPECT_FALSE(r.visible("pic4_mc")) << from;
    EXPECT_FALSE(r.visible("stary")) << from;
  }
}

TEST_F(Level3Rules, TheHelicopterFliesFromItsBatteryAndAgainIfItsFlightIsLeft) {
  upTo(level3Way::colourBox);
  r.use(9, "hitobj6");
  r.wait(1200);
  EXPECT_EQ(r.scene(), "bg1");
  EXPECT_FALSE(r.visible("hit12"));
  EXPECT_FALSE(r.visible("stop_mc"));
  r.wait(300);
  int midFlight = r.frameOf("helicoptor");
  EXPECT_GT(midFlight, 6);
  EXPECT_LT(midFlight, 46);
  EXPECT_FALSE(r.onDisplay("zoom1"));
  r.press("hit1");  // away and back: the flight starts again
  r.press("backbtn");
  r.wait(100);
  EXPECT_LT(r.frameOf("helicoptor"), midFlight);
  EXPECT_FALSE(r.flag("ph13"));
  r.wait(1400);
  EXPECT_EQ(r.frameOf("helicoptor"), 46);
  EXPECT_TRUE(r.flag("ph13"));
  r.press("hit1");
  r.press("backbtn");
  EXPECT_EQ(r.frameOf("helicoptor"), 46) << "landed for good";
  r.press("zoom1");
  EXPECT_EQ(r.scene(), "s34");
}

TEST_F(Level3Rules, UsesAndPuzzlesAskForTheirAdvertsTheTeddyAndTheHelicopterNone) {
  r.cmd("events");
  r.recordAdverts = true;
  upTo(level3Way::door);
  r.wait(1200);
  // A: the interstitial; B: the video interstitial. The board asks 300 ms after its last swap.
  const std::vector<AdvertMoment> expected{
      {"hitobj1", 0, "A"}, {"z4", 0, "A"}, {"hitobj2", 0, "A"}, {"hitobj5", 0, "A"}, {"z3", 0, "A"}, {"hitobj3", 0, "A"},
      {"wait", 0, "B"},    {"z4", 0, "B"}, {"hitobj7", 0, "A"}, {"z3", 0, "A"},      {"hitobj8", 0, "A"}};
  EXPECT_EQ(r.adverts, expected);
}

TEST_F(Level3Rules, ComingBackToTheMainViewStartsNoSecondClock) { expectOneClockThroughVisits(r, 3, {1, 2, 3}); }

// Once the key is in the door the way out cannot be lost: leaving its close-up at once still
// brings the wall's open door and the level's end.
TEST_F(Level3Rules, TheWayOutCompletesEvenIfItsCloseUpIsLeftAtOnce) {
  upTo(level3Way::tin);
  r.run(level3Way::door);
  r.press("backbtn");
  EXPECT_EQ(r.scene(), "s30");
  EXPECT_EQ(r.frameOf("escapeway"), 6);
  EXPECT_FALSE(r.visible("backbtn"));
  r.wait(400);
  EXPECT_GT(r.state()["shell"]["gameScore3"].get<int>(), 0);
  r.wait(2800);
  EXPECT_EQ(r.screen(), "levelpage");
}

}  // namespace
}  // namespace sb
