// Level 4's rules where they matter, played by touch: the ways back, the two puzzles that wait
// for their arming flag, the drawing traced in several strokes and undone by a bramble, the
// carousel and the snowman that complete only with their last part, items that leave the tray
// only once done with, the sack that goes only once both sticks are out, the blocker and the
// adverts, the clock, and the way out that saves nothing.
#include "tests/levels/level4Walk.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

struct Level4Rules : InLevel<Level4Run> {
  void upTo(const Steps& last) {
    playUntil(r, last);
    ASSERT_FALSE(HasFatalFailure());
  }
  // The centre of a part of the drawing on view ("man", "r2", "a1").
  Point part(const std::string& name) { return r.centreOf(r.lockPath("puzzleddraw") + "." + name); }
  int count() { return dynamic_cast<puzzleddraw&>(r.runner->resolve(r.lockPath("puzzleddraw"))).cnt; }
  // One stroke from the marker through the named parts.
  void stroke(std::vector<std::string> parts) {
    std::vector<Point> way{part("man")};
    for (const auto& p : parts) way.push_back(part(p));
    r.stroke(way);
  }
};

TEST_F(Level4Rules, TheDoorsCloseUpLeadsBackToItsWallAndEveryOtherCloseUpToTheRoom) {
  EXPECT_FALSE(r.onDisplay("backbtn")) << "no way back from the main view";
  for (const char* s : {"s1", "s3", "s5", "s8", "s18", "s19", "s22", "s26", "s30"}) {
    r.go(s);
    r.press("backbtn");
    EXPECT_EQ(r.scene(), "bg1") << s;
  }
  r.go("s30");
  r.press("hita");
  EXPECT_EQ(r.scene(), "s31");
  r.press("backbtn");
  EXPECT_EQ(r.scene(), "s30");
  r.press("backbtn");
  EXPECT_EQ(r.scene(), "bg1");
}

TEST_F(Level4Rules, TheDrawingIsLiveOnlyInItsOwnCloseUpAndAPictureElsewhere) {
  upTo(level4Way::board);
  EXPECT_EQ(r.cmd("find puzzleddraw")["paths"].size(), 1u);
  for (const char* s : {"bg1", "s30", "s3"}) {
    r.go(s);
    EXPECT_EQ(r.frameOf("rosepuz"), 4) << s;
    EXPECT_TRUE(r.cmd("find puzzleddraw")["paths"].empty()) << s;
  }
  // Each entry before it is solved brings a fresh drawing.
  r.go("s5");
  EXPECT_EQ(r.frameOf("rosepuz"), 2);
  EXPECT_EQ(count(), 0);
}

TEST_F(Level4Rules, TheDrawingWaitsForTheSheetAndABrambleUndoesIt) {
  upTo(level4Way::board);
  // Unarmed: the way counts, but nothing opens until the sheet is opened.
  stroke({"r1", "r2", "r1", "r4"});
  EXPECT_EQ(count(), 4);
  stroke({"r1", "a1"});  // a bramble undoes it, armed or not
  EXPECT_EQ(count(), 0);
  r.run(level4Way::sheet);
  r.go("s5");
  // Armed: out to the top leaf and back, then through a bramble: nothing is left.
  stroke({"r1", "r2", "r1", "a1"});
  EXPECT_EQ(count(), 0);
  // A short cut from the top leaf straight to the right one brushes the bramble between them.
  stroke({"r1", "r2", "r4"});
  EXPECT_EQ(count(), 0);
  // Two strokes: the count carries over the release.
  stroke({"r1", "r2", "r1", "r4"});
  EXPECT_EQ(count(), 4);
  r.wait(600);
  EXPECT_FALSE(r.flag("opendraw"));
  stroke({"r1", "r3"});
  EXPECT_EQ(count(), 6);
  EXPECT_TRUE(r.inHand(6));
  r.wait(199);
  EXPECT_FALSE(r.flag("opendraw"));
  r.wait(1);
  EXPECT_TRUE(r.flag("opendraw"));
  EXPECT_FALSE(r.inHand(6));
  EXPECT_EQ(r.frameOf("rosepuz"), 3);
  r.take(4);
}

// Leaving the close-up in the moment between the release and the drawing's opening drops the
// opening then; the drawing stays traced, and the next entry opens it.
TEST_F(Level4Rules, LeavingTheBoardBeforeTheDrawingOpensDropsItThenAndTheNextEntryOpensIt) {
  upTo(level4Way::sheet);
  r.go("s5");
  stroke({"r1", "r2", "r1", "r4", "r1", "r3"});
  r.wait(100);
  r.press("backbtn");
  r.wait(500);
  EXPECT_FALSE(r.flag("opendraw"));
  EXPECT_TRUE(r.inHand(6));
  r.go("s5");
  r.wait(200);
  EXPECT_TRUE(r.flag("opendraw"));
  EXPECT_EQ(r.frameOf("rosepuz"), 3);
  EXPECT_FALSE(r.inHand(6));
  r.take(4);
}

// The sheet's panel open while the drawing lets the sheet go: closing the panel does not bring
// the sheet back.
TEST_F(Level4Rules, TheSheetLeftInItsOpenPanelDoesNotComeBackWhenThePanelCloses) {
  upTo(level4Way::sheet);
  r.go("s5");
  stroke({"r1", "r2", "r1", "r4", "r1", "r3"});
  r.open(6);  // it slides in for 500 ms: the drawing opens meanwhile
  EXPECT_TRUE(r.flag("opendraw"));
  EXPECT_FALSE(r.inHand(6));
  r.closePanel();
  EXPECT_FALSE(r.inHand(6));
  EXPECT_FALSE(r.visible("obj6"));
}

TEST_F(Level4Rules, TheColourBoxsLockKeepsItsCodeUntilTheWindowIsSeenAndShutsWhenLeftUnsolved) {
  upTo(level4Way::carousel);
  r.run({"open 14", "press clrbox", "wait 300"});
  r.enterCode("puzzled1", {5, 2, 1, 2, 4});  // one ornament off
  r.wait(1000);
  EXPECT_FALSE(r.flag("opencolor"));
  EXPECT_EQ(r.frameOf("colorbox"), 2);
  r.closePanel();
  EXPECT_EQ(r.frameOf("colorbox"), 1) << "a box left on its lock shuts again";
  EXPECT_EQ(r.frameOf("obj14"), 1);
  // Seen the window: the lock kept its faces; solved, but closed within its 300 ms: it shuts
  // and nothing opens then.
  r.go("s22");
  r.run({"open 14", "press clrbox", "wait 300"});
  EXPECT_EQ(r.frameOf("colorbox.puzzled1.z4"), 2) << "the faces it was left on";
  r.enterCode("puzzled1", {5, 2, 1, 3, 4});
  r.closePanel();
  r.wait(300);
  EXPECT_FALSE(r.flag("opencolor"));
  // Opened again, standing on its code, it opens for good; the box stays in hand until the
  // sack is taken.
  r.run({"open 14", "press clrbox", "wait 300"});
  EXPECT_EQ(r.frameOf("colorbox"), 3);
  r.closePanel();
  EXPECT_EQ(r.frameOf("obj14"), 2);
  EXPECT_TRUE(r.inHand(14));
  r.run({"open 14", "take 10", "close"});
  EXPECT_FALSE(r.inHand(14));
  EXPECT_TRUE(r.flag("a10"));
}

TEST_F(Level4Rules, APanelItemLeavesTheTrayOnlyWhenItsPanelClosesAfterItsContentsAreTaken) {
  r.run({"fetch 1", "use 1 hitobj1", "wait 300", "take 2", "open 2", "press balls", "wait 1500"});
  r.closePanel();
  EXPECT_TRUE(r.inHand(2)) << "the crayon is still inside";
  EXPECT_EQ(r.frameOf("obj2"), 7) << "the icon shows the bauble open";
  r.run({"open 2", "take 3"});
  EXPECT_TRUE(r.inHand(2));
  r.closePanel();
  EXPECT_FALSE(r.inHand(2));
  EXPECT_TRUE(r.flag("a3"));
  // The sheet's icon shows it unfolded once its panel closes.
  r.run({"fetch 6", "open 6", "press clues", "close"});
  EXPECT_EQ(r.frameOf("obj6"), 2);
  EXPECT_TRUE(r.inHand(6));
}

// The sack stays while one stick is left in it, its icon showing the one left; it goes once both
// are out.
TEST_F(Level4Rules, TheSackStaysUntilBothSticksAreOutAndItsIconShowsTheOneLeft) {
  upTo(level4Way::colourBox);
  EXPECT_TRUE(r.visible("obj10.pic11_mc"));
  EXPECT_TRUE(r.visible("obj10.pic12_mc"));
  r.run({"open 10", "take 12", "close"});
  EXPECT_TRUE(r.inHand(10));
  EXPECT_TRUE(r.visible("obj10"));
  EXPECT_EQ(r.frameOf("obj10"), 1);
  EXPECT_TRUE(r.visible("obj10.pic11_mc"));
  EXPECT_FALSE(r.visible("obj10.pic12_mc"));
  r.run({"open 10"});
  EXPECT_FALSE(r.visible("object12")) << "taken, it is not offered again";
  EXPECT_TRUE(r.visible("object11"));
  r.run({"take 11", "close"});
  EXPECT_FALSE(r.inHand(10));
  EXPECT_TRUE(r.flag("a11"));
  EXPECT_EQ(r.held(), (std::vector<int>{12, 11}));
}

// The carousel: two riders on show no blocker and ask for nothing, and re-entering shows them;
// the third shows the blocker and asks for one advert at once, and 300 ms later the carousel
// turns (lifting the blocker) and offers the colour box, even if the player has gone meanwhile.
TEST_F(Level4Rules, TheCarouselAndTheSnowmanCompleteOnlyWithTheirLastPart) {
  upTo(level4Way::chest);
  r.cmd("events");
  r.recordAdverts = true;
  r.run({"use 7 hitobj6", "use 9 hitobj8"});
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_TRUE(r.adverts.empty());
  r.go("bg1");
  r.go("s19");
  EXPECT_EQ(r.frameOf("merry.h"), 2);
  EXPECT_EQ(r.frameOf("merry.i"), 1);
  EXPECT_EQ(r.frameOf("merry.aa"), 2);
  EXPECT_FALSE(r.visible("hitobj6"));
  EXPECT_TRUE(r.visible("hitobj7"));
  EXPECT_FALSE(r.visible("hitobj8"));
  r.use(8, "hitobj7");
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_EQ(r.adverts, (std::vector<AdvertMoment>{{"hitobj7", 0, "A"}}));
  r.wait(299);
  EXPECT_EQ(r.frameOf("merry"), 1);
  r.wait(1);
  EXPECT_EQ(r.frameOf("merry"), 2);
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_EQ(r.adverts.size(), 1u);
  r.take(14);
  // The snowman, left in the 300 ms: its hat springs up all the same.
  r.run(level4Way::colourBox);
  r.run(level4Way::sack);
  r.use(11, "hitobj3");
  EXPECT_FALSE(r.visible("stop_mc"));
  r.use(12, "hitobj4");
  EXPECT_TRUE(r.visible("stop_mc"));
  r.press("backbtn");
  r.wait(300);
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_EQ(r.frameOf("toys"), 2);
  r.go("s26");
  EXPECT_EQ(r.frameOf("toys"), 2);
  r.take(13);
}

// The blocker goes up for the star ball's and the chest's steps, and not for the crayon: the
// drawing can be tried at once.
TEST_F(Level4Rules, TheBlockerCoversTheStepsOfTheStarBallAndTheChestAndNotTheCrayon) {
  r.fetch(1);
  r.use(1, "hitobj1");
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_EQ(r.frameOf("starball"), 2);
  r.wait(300);
  EXPECT_EQ(r.frameOf("starball"), 3);
  EXPECT_FALSE(r.visible("stop_mc"));
  r.run({"take 2"});
  r.run(level4Way::bauble);
  r.use(3, "hitobj9");
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_EQ(r.frameOf("rosepuz"), 2);
  r.run(level4Way::sheet);
  r.run(level4Way::drawing);
  r.run(level4Way::chocolates);
  r.use(5, "hitobj2");
  for (int f = 2; f <= 6; ++f) {
    EXPECT_EQ(r.frameOf("bluebox"), f);
    EXPECT_TRUE(r.visible("stop_mc"));
    r.wait(300);
  }
  EXPECT_EQ(r.frameOf("bluebox"), 7);
  EXPECT_FALSE(r.visible("stop_mc"));
}

TEST_F(Level4Rules, UsesAndPuzzlesAskForTheirAdvertsTheChestNone) {
  r.cmd("events");
  r.recordAdverts = true;
  upTo(level4Way::door);
  r.wait(1600);
  // The drawing asks as it is let go; the lock on its last cell; each target filled part by part
  // only on its last part.
  const std::vector<AdvertMoment> expected{{"hitobj1", 0, "A"}, {"hitobj9", 0, "A"}, {"up", 0, "A"},      {"hitobj8", 0, "A"},
                                           {"z5", 0, "A"},      {"hitobj4", 0, "A"}, {"hitobj5", 0, "A"}};
  EXPECT_EQ(r.adverts, expected);
}

TEST_F(Level4Rules, ComingBackToTheMainViewStartsNoSecondClock) { expectOneClockThroughVisits(r, 4, {1, 2, 9}); }

// Once the key is in the door the way out cannot be lost: leaving its close-up at once still
// brings the wall's open door and the level's end, on the escape screen, with nothing saved.
TEST_F(Level4Rules, TheWayOutCompletesEvenIfItsCloseUpIsLeftAtOnceAndSavesNothing) {
  upTo(level4Way::snowman);
  r.run(level4Way::door);
  r.press("backbtn");
  EXPECT_EQ(r.scene(), "s30");
  EXPECT_EQ(r.frameOf("escapeway"), 6);
  EXPECT_FALSE(r.visible("backbtn"));
  EXPECT_FALSE(r.visible("hita"));
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(400);
  json s = r.state();
  EXPECT_GT(s["shell"]["gameScore4"].get<int>(), 0);
  EXPECT_EQ(s["store"], json::object());
  r.wait(2800);
  EXPECT_EQ(r.screen(), "escapepage");
  EXPECT_EQ(r.state()["store"], json::object());
}

}  // namespace
}  // namespace sb
