// Level 2 played by looking alone: what a step needs first shows itself where the step is tried
// (a shake, 'not yet'), the tin shows the hook it gave, the locks' far views show their cells,
// the toy box's wheels turn both ways, and a picture of an item seen from another close-up leads
// to where it can be taken.
#include "tests/levels/level2Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// A use tried before what it needs: the place it would go says 'not yet' and nothing changes;
// once the need is met the same touch works.
TEST(Level2Gates, ADecorationOrABatteryTriedTooEarlyShakesItsPlaceAndChangesNothing) {
  Level2Run r;
  r.enterLevel();
  playUntil(r, level2Way::all, level2Way::drum);
  struct Early {
    int item;
    const char* target;
    const char* place;  // what shakes, a path from the level
  };
  // The angel before the tin is opened; the pack with two of its four batteries.
  for (const Early& e : {Early{3, "hitstobj2", "tree.s1"}, Early{16, "hitstobj9", "s1"}}) {
    SCOPED_TRACE(e.target);
    r.use(e.item, e.target);
    const RoomState before = r.room().state();
    const std::string place = r.room().at(e.place).path();
    EXPECT_TRUE(r.shakes(place));
    EXPECT_EQ(r.frameOf(place), 1);
    EXPECT_TRUE(r.inHand(e.item));
    RoomState after = r.room().state();
    after.clockSeconds = before.clockSeconds;
    EXPECT_EQ(after, before) << "a shake only";
  }
  // A wrong item on a spot is no gate: it does nothing at all.
  r.use(4, "hitstobj2");
  EXPECT_FALSE(r.shakes("tree.s1"));
  r.run(level2Way::hooks);
  r.use(3, "hitstobj2");
  EXPECT_EQ(r.frameOf("tree.s1"), 2);
}

// The tin's icon shows what its panel shows: open, then one hook fewer once one is lifted, and
// it stays so after the panel closes.
TEST(Level2Gates, TheTinShowsOneHookFewerOnceAHookIsLifted) {
  Level2Run r;
  r.enterLevel();
  playUntil(r, level2Way::all, level2Way::drum);
  r.run({"open 2", "tap pp", "wait 900"});
  EXPECT_EQ(r.frameOf("stobj2"), 5);
  r.run({"tap yy"});
  EXPECT_EQ(r.frameOf("stobj2"), 6);
  r.run({"close"});
  EXPECT_EQ(r.frameOf("stobj2"), 6);
  EXPECT_TRUE(r.flag("gap6"));
  r.run({"open 2"});
  EXPECT_EQ(r.frameOf("obj2"), 6);
}

// The toy box and the green box show their locks' faces as they were left, in their own
// close-ups and in the other views that see them, and once open, the codes that opened them.
TEST(Level2Locks, TheBoxesShowTheirLocksCellsAsTheyWereLeftInEveryViewOfThem) {
  Level2Run r;
  r.enterLevel();
  r.go("zoom14");
  r.wait(1);
  const std::string joy2 = r.lockPath("joy2");
  r.tapAt(joy2 + ".s1", 0.5, 0.3);  // 2
  r.tapAt(joy2 + ".s2", 0.5, 0.9);  // counts back: 26
  r.go("zoom20");
  r.wait(1);
  r.tapAt(r.lockPath("joy3") + ".s3", 0.5, 0.5);  // 2
  for (const char* view : {"zoom13", "zoom25", "zoom22"}) {
    r.go(view);
    EXPECT_EQ(r.frameOf("box.s1"), 2) << view;
    EXPECT_EQ(r.frameOf("box.s2"), 26) << view;
    EXPECT_EQ(r.frameOf("box.s3"), 1) << view;
  }
  r.go("zoom19");
  EXPECT_EQ(r.frameOf("gbox.s3"), 2);
  EXPECT_EQ(r.frameOf("gbox.s1"), 1);
}

// The wheels of the toy box: a touch on a wheel's lower third, where it shows its way down,
// counts back; anywhere else up. The code takes the short way round each wheel: 29 touches from
// the start for 10 15 25 3 5 (53 the one way).
TEST(Level2Locks, TheToyBoxWheelsTurnBothWaysAndTheCodeTakesTheShortWay) {
  Level2Run r;
  r.enterLevel();
  r.go("zoom14");
  r.wait(1);
  const std::string wheel = r.lockPath("joy2") + ".s3";
  for (const auto& [at, shows] : std::vector<std::pair<double, int>>{{0.9, 26}, {0.8, 25}, {0.1, 26}, {0.5, 1}, {0.6, 2}}) {
    r.tapAt(wheel, 0.5, at);
    EXPECT_EQ(r.frameOf(wheel), shows) << "a touch " << at << " down the wheel";
  }
  r.tapAt(wheel, 0.5, 0.9);  // back on 1, as the others

  struct Counting : RoomDriver::Hands {
    using Hands::Hands;
    int touches = 0;
    void press(const std::string& part) override { ++touches, Hands::press(part); }
    void tap(const std::string& part) override { ++touches, Hands::tap(part); }
    void pressAt(const std::string& part, double fx, double fy) override { ++touches, Hands::pressAt(part, fx, fy); }
    void tapAt(const std::string& part, double fx, double fy) override { ++touches, Hands::tapAt(part, fx, fy); }
  };
  r.room().setFlag("th11");
  Counting hands(r, r.lockPath("joy2"));
  puzzleNamed(level2Data().puzzles, "joy2")->solve(hands);
  EXPECT_EQ(hands.touches, 29);
  r.wait(100);
  EXPECT_EQ(r.scene(), "zoom13");
}

// The dial's sockets are drop zones a finger can hit: each at least 64 stage pixels each way on
// view (the needle itself, taken by the knob at its tip, is held to a finger's width with every
// other control in level2TargetsTest.cpp).
TEST(Level2Locks, TheDialsSocketsAreAFingerWideAndItsLampsShowEachGemReached) {
  Level2Run r;
  r.enterLevel();
  r.room().setFlag("use13");  // the clock's hand fitted: the dial is on its face
  r.go("zoom26");
  const DialSettings& dial = puzzleSettings<DialSettings>(level2Data(), "joy4");
  const std::string at = r.lockPath("joy4");
  for (int k = 1; k <= dial.zones; ++k) {
    json box = r.clip(at + "." + dial.zonePrefix + std::to_string(k))["box"];
    EXPECT_GE(box[2].get<double>(), 64) << k;
    EXPECT_GE(box[3].get<double>(), 64) << k;
  }
  // Each gem reached lights its lamp; a wrong one puts them out and the dial shakes.
  r.room().setFlag("gap39");
  r.dragNeedleTo("joy4", 1);
  r.dragNeedleTo("joy4", 2);
  auto lit = [&](int k) { return r.runner->resolve(at + "." + dial.lampPrefix + std::to_string(k)).glow().has_value(); };
  EXPECT_TRUE(lit(1) && lit(2));
  EXPECT_FALSE(lit(3));
  r.dragNeedleTo("joy4", 5);
  EXPECT_TRUE(r.shakes(at));
  EXPECT_FALSE(lit(1) || lit(2));
}

// A picture of an item seen from another close-up leads, at a touch, to the close-up where it
// can be taken, with an item selected or without.
TEST(Level2Pictures, AnItemSeenFromAnotherCloseUpLeadsToWhereItIsTaken) {
  struct Seen {
    const char* from;
    const char* picture;
    const char* to;
  };
  for (bool selected : {false, true})
    for (const Seen& s : {Seen{"zoom22", "hold1.thing1", "zoom1"}, Seen{"zoom25", "hold1.thing1", "zoom1"},
                          Seen{"zoom26", "hold1.thing1", "zoom1"}, Seen{"zoom27", "hold3.thing3", "zoom4"},
                          Seen{"zoom28", "hold3.thing3", "zoom4"}}) {
      SCOPED_TRACE(std::string(s.from) + (selected ? ", an item selected" : ""));
      Level2Run r;
      r.enterLevel();
      if (selected) {
        r.fetch(7);
        r.select(7);
      }
      r.go(s.from);
      r.tap(s.picture);
      EXPECT_EQ(r.scene(), s.to);
      EXPECT_TRUE(r.visible(s.picture));
    }
}

}  // namespace
}  // namespace sb
