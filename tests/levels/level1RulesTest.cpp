// The rules of level 1 that a player runs into: the item that lights two things, the box that
// wants its picture seen first, locks solved too early, the number lock, the grid, the
// adverts the room asks for and the touches that cannot work yet.
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// ---------------------------------------------------------------- item 27

void lightCandle(Level1Run& r, bool last) {
  r.go("s28");
  r.use(26, "tap", "cand_mc");
  r.use(27, "tap", "cand_mc");
  EXPECT_TRUE(r.flag("a36"));
  r.wait(99);
  EXPECT_TRUE(r.inHand(27));
  EXPECT_TRUE(r.visible("obj27"));
  r.wait(1);
  EXPECT_EQ(r.inHand(27), !last);
  EXPECT_EQ(r.visible("obj27"), !last);
  EXPECT_EQ(r.frameOf("cand_mc"), 4);
}

void lightFire(Level1Run& r, bool last) {
  r.go("s22");
  r.use(28, "press", "firebox_mc");
  r.use(27, "press", "firebox_mc");  // not before the fire box has burnt up to frame 6
  EXPECT_FALSE(r.flag("a41"));
  r.use(29, "press", "firebox_mc");
  r.wait(899);
  EXPECT_EQ(r.frameOf("firebox_mc"), 5);
  r.press("firebox_mc");  // item 29 is still selected, but used
  r.wait(1);
  EXPECT_EQ(r.frameOf("firebox_mc"), 6);
  r.use(27, "press", "firebox_mc");
  EXPECT_TRUE(r.flag("a41"));
  r.wait(99);
  EXPECT_TRUE(r.inHand(27));
  EXPECT_TRUE(r.visible("obj27"));
  r.wait(1);
  EXPECT_EQ(r.inHand(27), !last);
  EXPECT_EQ(r.visible("obj27"), !last);
  r.wait(800);
  EXPECT_EQ(r.frameOf("firebox_mc"), 9);
}

TEST(Level1Item27, LightingTheCandleAndThenTheFireKeepsItUntil100msAfterTheFire) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.untilItem27();
  lightCandle(r, false);
  w.grid();
  lightFire(r, true);
}

// In the room's own chain the candle burns first: item 29 lies behind the grid, which only
// opens by candlelight. Opening the grid's door by hand lets the fire be lit first.
TEST(Level1Item27, LightingTheFireAndThenTheCandleKeepsItUntil100msAfterTheCandle) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.untilItem27();
  r.room().setFlag("a37");
  r.go(r.lockScene("puzzle3"));
  r.take(29);
  lightFire(r, false);
  lightCandle(r, true);
}

// ---------------------------------------------------------------- the box in the panel of item 17

TEST(Level1Box, TakesItsItemsOnlyAfterThePictureOfItem21WasSeenAndLetsItem17GoOnceEmptied) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  w.openAll();
  const std::vector<std::pair<int, std::string>> slots{{10, "rbox_mc.jj1"}, {13, "rbox_mc.jj2"}, {15, "rbox_mc.jj3"}};
  r.select(17);
  for (const auto& [item, slot] : slots) {
    r.use(item, "tap", slot);
    EXPECT_TRUE(r.inHand(item)) << item;
    EXPECT_EQ(r.frameOf(slot), 1);
  }
  EXPECT_FALSE(r.flag("a6") || r.flag("a7") || r.flag("a8"));
  r.tap("close1_mc");

  w.seePicture(21, "close3_mc");
  EXPECT_TRUE(r.flag("p6"));
  r.select(17);
  r.use(10, "tap", "rbox_mc.jj1");
  EXPECT_FALSE(r.inHand(10));
  EXPECT_EQ(r.frameOf("rbox_mc.jj1"), 2);
  r.tap("close1_mc");  // the icon shows what went in
  EXPECT_EQ(r.frameOf("obj17.jj1"), 2);
  EXPECT_EQ(r.frameOf("obj17"), 1);
  r.select(17);
  r.use(13, "tap", "rbox_mc.jj2");
  r.use(15, "tap", "rbox_mc.jj3");
  r.wait(99);
  EXPECT_EQ(r.frameOf("rbox_mc"), 1);
  r.wait(1);
  EXPECT_EQ(r.frameOf("rbox_mc"), 2);
  EXPECT_TRUE(r.flag("a9"));
  EXPECT_TRUE(r.inHand(21));
  r.wait(100);
  EXPECT_FALSE(r.inHand(21));
  // Closed before item 20 is out, the box stays in hand, shown open.
  r.tap("close1_mc");
  EXPECT_TRUE(r.inHand(17));
  EXPECT_EQ(r.frameOf("obj17"), 2);
  r.select(17);
  r.take(20);
  r.tap("close1_mc");
  EXPECT_FALSE(r.inHand(17));
  EXPECT_FALSE(r.visible("obj17"));
}

// The snowman of item 16 and the sack of item 25: closing their panels shows the progress on
// their icons, and lets the item go only once what it held has been taken.
TEST(Level1Panels, ClosingShowsProgressOnTheIconAndLetsTheItemGoOnlyOnceEmptied) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  w.openAll();
  w.tree();
  w.drawer();
  w.littleBox();
  w.bottle();
  w.balloon();
  struct Part {
    int item;
    std::string slot, shownOnIcon;
  };
  for (const Part& p : {Part{11, "tbear_mc.e1", "obj16.e1"}, Part{23, "tbear_mc.e2", "obj16.e2"}}) {
    r.select(16);
    r.use(p.item, "press", p.slot);
    r.tap("close2_mc");
    EXPECT_EQ(r.frameOf(p.shownOnIcon), 2) << p.item;
    EXPECT_EQ(r.frameOf("obj16"), 1);
  }
  r.select(16);
  r.use(24, "press", "tbear_mc.e3");
  r.wait(100);
  EXPECT_EQ(r.frameOf("tbear_mc"), 2);
  r.tap("close2_mc");  // item 26 is still inside
  EXPECT_EQ(r.frameOf("obj16"), 2);
  EXPECT_TRUE(r.inHand(16));
  r.select(16);
  r.take(26);
  r.tap("close2_mc");
  EXPECT_FALSE(r.inHand(16));

  r.select(25);
  r.tap("close4_mc");
  EXPECT_EQ(r.frameOf("obj25"), 1);
  r.select(25);
  r.use(7, "tap", "sack_mc");
  r.wait(500);
  r.tap("close4_mc");  // item 28 is still inside
  EXPECT_EQ(r.frameOf("obj25"), 3);
  EXPECT_TRUE(r.inHand(25));
  r.select(25);
  r.take(28);
  r.tap("close4_mc");
  EXPECT_FALSE(r.inHand(25));
}

// ---------------------------------------------------------------- locks

struct EarlyLock {
  std::string lock;
  std::string opened;  // what the lock opens, and the frame it then shows
  int frame;
  std::string flag;
  std::function<void(Level1Run&, Level1Walk&)> arm;
  std::string armingScene;  // a lock placed here is always armed in its own view
};
void PrintTo(const EarlyLock& c, std::ostream* os) { *os << c.lock; }

class Level1EarlyLock : public ::testing::TestWithParam<EarlyLock> {};

// A lock set to its code before it is armed keeps the code, asking for nothing and opening
// nothing; armed, it opens as it is shown again, with its advert, and takes no more taps.
TEST_P(Level1EarlyLock, SetBeforeItIsArmedItKeepsItsCodeAndOpensWhenShownOnceArmed) {
  const EarlyLock& c = GetParam();
  const LockSettings& rules = lockSettings(c.lock);
  Level1Run r;
  if (r.lockScene(c.lock) == c.armingScene) GTEST_SKIP() << c.lock << " lies where it is armed";
  r.enterLevel();
  Level1Walk w{r};
  r.go(r.lockScene(c.lock));
  r.events();
  r.recordAdverts = true;
  r.enterCode(c.lock, rules.target);
  r.wait(1000);
  EXPECT_TRUE(r.adverts.empty());
  EXPECT_FALSE(r.flag(c.flag));
  EXPECT_NE(r.frameOf(c.opened), c.frame);
  const std::string cell = r.lockPath(c.lock) + "." + rules.cellPrefix + "1";

  c.arm(r, w);
  const size_t asked = r.adverts.size();  // by the way there
  r.go(r.lockScene(c.lock));
  EXPECT_EQ(r.frameOf(cell), rules.target[0]);  // the code as it was left
  ASSERT_EQ(r.adverts.size(), asked + 1);
  EXPECT_EQ(r.adverts.back().unit, rules.video ? "B" : "A");
  r.wait(99);
  EXPECT_FALSE(r.flag(c.flag));
  r.wait(1);
  EXPECT_TRUE(r.flag(c.flag));
  EXPECT_EQ(r.frameOf(c.opened), c.frame);
  r.tap(cell);
  EXPECT_EQ(r.frameOf(cell), rules.target[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, Level1EarlyLock,
    ::testing::Values(EarlyLock{"puzzle", "l_mc", 2, "a20",
                                [](Level1Run&, Level1Walk& w) {
                                  w.takeStarters();
                                  w.tree();
                                },
                                "s10"},
                      EarlyLock{"puzzle1", "big_mc", 3, "a10", [](Level1Run& r, Level1Walk&) { r.go("s4"); }, "s4"},
                      EarlyLock{"puzzle2", "star_mc", 2, "a22", [](Level1Run& r, Level1Walk&) { r.go("s14"); }, "s14"}),
    [](const auto& info) { return info.param.lock; });

// Five taps on the first cell, two on the second, six on the third and one on the fourth, in
// any order: the fourteenth sets the code. Before the fire burns it only stays set.
void numberLockTaps(Level1Run& r, const std::vector<int>& order, bool armed) {
  std::string lock = r.lockPath("puzzle4");
  const LockSettings& rules = lockSettings("puzzle4");
  ASSERT_EQ(rules.target, (std::vector<int>{6, 3, 7, 2}));
  size_t before = r.adverts.size();
  for (size_t i = 0; i < order.size(); ++i) {
    r.tap(lock + ".num" + std::to_string(order[i]));
    EXPECT_EQ(r.adverts.size(), before + (armed && i + 1 == order.size() ? 1 : 0)) << "tap " << i + 1;
  }
  r.wait(100);
  EXPECT_EQ(r.flag("a43"), armed);
  EXPECT_EQ(r.frameOf("num_mc"), armed ? 2 : 1);
}

TEST(Level1NumberLock, OpensOnTheFourteenthTapOnceTheFireBurnsOrAsItIsShownAfterIt) {
  {
    Level1Run r;
    r.enterLevel();
    Level1Walk w{r};
    w.untilItem27();
    w.candle();
    w.grid();
    w.fire();
    r.go(r.lockScene("puzzle4"));
    r.events();
    r.recordAdverts = true;
    numberLockTaps(r, {1, 2, 3, 4, 1, 2, 3, 1, 3, 1, 3, 1, 3, 3}, true);
    r.take(30);
  }
  // Set before the fire: the code stays, and the lock opens as it is shown once the fire burns.
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  r.go(r.lockScene("puzzle4"));
  r.events();
  r.recordAdverts = true;
  numberLockTaps(r, {4, 1, 1, 3, 2, 1, 3, 3, 1, 3, 2, 3, 1, 3}, false);
  w.untilItem27();
  w.candle();
  w.grid();
  w.fire();
  const size_t asked = r.adverts.size();  // by the way there
  r.go(r.lockScene("puzzle4"));
  EXPECT_EQ(r.adverts.size(), asked + 1);
  r.wait(100);
  EXPECT_TRUE(r.flag("a43"));
  r.take(30);
}

// ---------------------------------------------------------------- the grid

TEST(Level1Grid, ItsPatternOpensTheDoorAtOnceOnlyByCandlelightAndAsksForNoAdvert) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.solveGrid();
  EXPECT_FALSE(r.flag("a37"));
  EXPECT_EQ(r.frameOf("dor_mc"), 1);
  std::string z1 = r.lockPath("puzzle3") + ".z1";
  r.press(z1);  // still taking presses
  EXPECT_EQ(r.frameOf(z1), 1);

  w.untilItem27();
  w.candle();
  r.events();
  r.recordAdverts = true;
  w.solveGrid();  // the grid as it was left: z1 pressed back
  EXPECT_TRUE(r.flag("a37"));
  EXPECT_EQ(r.frameOf("dor_mc"), 2);
  r.press(z1);
  r.press(z1);
  EXPECT_EQ(r.frameOf("dor_mc"), 2);
  r.wait(1000);
  EXPECT_TRUE(r.adverts.empty());
  r.take(29);
}

// ---------------------------------------------------------------- adverts

TEST(Level1Adverts, AskedForAtTheListedUsesSlotsCompletionsAndLocksAndNowhereElse) {
  Level1Run r;
  r.enterLevel();
  r.events();
  r.recordAdverts = true;
  Level1Walk w{r};
  w.untilTheDoor();
  w.door();
  r.wait(4200);
  // In the order of the walk; every other use, slot, opener and page asks for none.
  const std::vector<AdvertMoment> expected{
      {"ctree_mc", 19, "A"},   // item 19
      {"n3", 19, "A"},         // the lock puzzle
      {"sack_mc", 7, "A"},     // item 7 (item 9 asked for none)
      {"n3", 7, "A"},          // the lock puzzle2
      {"yac_mc", 8, "A"},      // item 8
      {"gbot_mc", 4, "A"},     // item 4
      {"balon_mc", 6, "A"},    // item 6
      {"jj1", 10, "A"},        // item 10 in its slot
      {"wait", 15, "A"},       // the box complete (items 13 and 15 asked for none)
      {"g3", 20, "A"},         // item 20 in its slot (items 22 and 2 asked for none)
      {"wait", 20, "A"},       // the gift complete
      {"wait", 24, "A"},       // the snowman complete (its three parts asked for none)
      {"num4", 27, "A"},       // the lock puzzle4 (candle, grid and fire asked for none)
      {"n3", 27, "B"},         // the lock puzzle1: a video advert
      {"fpot_mc", 1, "A"},     // item 1 (item 3 asked for none)
      {"wait", 5, "A"},        // the box of "s8" complete (items 18, 12, 5 asked for none)
      {"fdoor_mc", 30, "A"},   // item 30
  };
  EXPECT_EQ(r.adverts, expected);
  EXPECT_EQ(r.screen(), "levelpage");
}

// ---------------------------------------------------------------- touches answered

// The places on the chain to the fire answer every touch, also one that cannot work yet: with
// nothing in hand the limp balloon, the lantern's lock and its empty candle holder shake ('not
// yet'), and each pane of the lattice turns under the finger.
TEST(Level1NotYet, TheBalloonTheLanternAndTheGridAnswerEveryTouch) {
  Level1Run r;
  r.enterLevel();
  const std::vector<std::pair<std::string, std::string>> waiting{
      {"s21", "balon_mc"}, {"s12", "lbox_mc.lbox1_mc"}, {"s28", "cand_mc"}};
  for (const auto& [scene, target] : waiting) {
    SCOPED_TRACE(scene + " " + target);
    r.go(scene);
    r.touch(r.verbFor(target), target);
    EXPECT_TRUE(r.shakes(target));
  }
  r.go(r.lockScene("puzzle3"));
  const std::string pane = r.lockPath("puzzle3") + ".z1";
  for (int frame : {2, 1}) {
    r.press(pane);
    EXPECT_EQ(r.frameOf(pane), frame);
  }
}

}  // namespace
}  // namespace sb
