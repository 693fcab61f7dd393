// Taking items, selecting them, inspection panels, using items and releasing them.
#include "tests/room/roomFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

// The ASSERT leaves only this helper, not the calling test, but it keeps the checks below from
// reading an absent glow. The color must sum to 3, which is white as long as no channel exceeds 1.
void expectGlow(Clip& c, double blur, double strength, int quality, const std::string& what) {
  ASSERT_TRUE(c.glow().has_value()) << what;
  EXPECT_EQ(c.glow()->blurX, blur) << what;
  EXPECT_EQ(c.glow()->blurY, blur) << what;
  EXPECT_EQ(c.glow()->strength, strength) << what;
  EXPECT_EQ(c.glow()->quality, quality) << what;
  EXPECT_EQ(c.glow()->color.r + c.glow()->color.g + c.glow()->color.b, 3) << what;
}

TEST(EngineItems, APickupHidesAtOnceAndStaysHiddenOnEveryLaterEntry) {
  for (const Variant& v : {twoViews, oneView}) {
    RoomRun run(v);
    run.goTo("z1");
    run.act(v.pickup + "2");
    run.act(v.pickup + "6");  // held by a prop
    EXPECT_EQ(run.clip(v.pickup + "2")["visible"], false);
    EXPECT_EQ(run.flags()[(v.level == 5 ? "temp" : "th") + std::string("2")], true);
    run.home();
    run.goTo("z1");
    EXPECT_EQ(run.clip(v.pickup + "2")["visible"], false) << v.level;
    EXPECT_EQ(run.clip("holder." + v.pickup + "6")["visible"], false) << v.level;
    EXPECT_EQ(run.clip(v.pickup + "3")["visible"], true);
    // Slots hold item numbers, 0 meaning empty. Item 6 sat in a holder, yet it lands in the next
    // free slot like any other, and item 3, never taken, appears nowhere.
    EXPECT_EQ(run.slots(3), (std::vector<int>{2, 6, 0}));
  }
}

TEST(EngineItems, PickupsAndIconsReactTheRoomsWay) {
  RoomRun two(twoViews);
  two.goTo("z1");
  two.cmd("press thinks1");  // tapped, not pressed
  EXPECT_EQ(two.slots(1)[0], 0);
  two.cmd("tap thinks1");
  two.cmd("press obj1");
  EXPECT_EQ(two.level()["selected"], nullptr);
  two.cmd("tap obj1");
  EXPECT_EQ(two.level()["selected"], 1);
  RoomRun one(oneView);
  one.goTo("z1");
  one.cmd("press thing1");
  one.cmd("press stobj1");
  // In the one-view room the press alone is enough for both steps; in the other it changed nothing
  // until a tap followed.
  EXPECT_EQ(one.slots(1)[0], 1);
  EXPECT_EQ(one.level()["selected"], 1);
  EXPECT_EQ(one.flags()["num"], 1);
}

TEST(EngineItems, SelectionLightsTheIconAndItsSlotWithTheRoomsGlowsAndMovesOnTheNextSelection) {
  struct Case {
    Variant v;
    double iconBlur, iconStrength;
    int iconQuality;
    double slotBlur, slotStrength;
    int slotQuality;
  };
  for (const Case& c : {Case{twoViews, 7, 7, 7, 7, 7, 7}, Case{oneView, 5, 4, 4, 7, 5, 5}}) {
    RoomRun run(c.v);
    run.take({1, 2});
    run.select(2);
    // Both references are held across the next selection, so the later checks look at the very
    // clips that were lit. Item 2 was taken second, so its marker is pos2.
    Clip& icon2 = run.at(run.icon(2));
    Clip& slot2 = run.at(c.v.strip + ".pos2");
    expectGlow(icon2, c.iconBlur, c.iconStrength, c.iconQuality, "icon");
    expectGlow(slot2, c.slotBlur, c.slotStrength, c.slotQuality, "slot marker");
    run.select(1);
    EXPECT_FALSE(icon2.glow().has_value());
    EXPECT_FALSE(slot2.glow().has_value());
    EXPECT_TRUE(run.at(c.v.strip + ".pos1").glow().has_value());
    EXPECT_EQ(run.level()["selected"], 1);
  }
}

TEST(EngineItems, AWrongTargetKeepsTheSelectionInTheTwoViewRoom) {
  RoomRun run(twoViews);
  run.take({1, 2, 3});
  run.goTo("z3");
  run.select(3);
  run.useOnPot();  // the stove wants item 1
  EXPECT_EQ(run.level()["selected"], 3);
  EXPECT_TRUE(run.at("obj3").glow().has_value());
  run.select(1);
  run.useOnDoor();  // the door wants item 2
  EXPECT_EQ(run.level()["selected"], 1);
  EXPECT_TRUE(run.at("obj1").glow().has_value());
  run.useOnPot();  // the right target now takes it without a new selection
  EXPECT_EQ(run.flags()["a1"], true);
  EXPECT_EQ(run.slots(3), (std::vector<int>{2, 3, 0}));
  // After the use the number stays selected with its glow gone.
  EXPECT_EQ(run.level()["selected"], 1);
  EXPECT_FALSE(run.at("obj1").glow().has_value());
  EXPECT_FALSE(run.at("invantory.pos1").glow().has_value());
  EXPECT_EQ(run.count("ads.interstitial.ready?"), 1);
}

TEST(EngineItems, AWrongTargetEndsTheSelectionInTheOneViewRoom) {
  RoomRun run(oneView);
  run.take({1, 2});
  run.goTo("z3");
  run.select(1);
  run.useOnDoor();
  EXPECT_EQ(run.level()["selected"], nullptr);
  EXPECT_FALSE(run.at("stobj1").glow().has_value());
  run.useOnPot();  // nothing is selected any more
  // The pot would take item 1, but the wrong try at the door has already cleared the selection, so
  // this use has no item to work with and both slots stay as they were.
  EXPECT_EQ(run.flags()["use1"], false);
  EXPECT_EQ(run.slots(2), (std::vector<int>{1, 2}));
  run.select(1);
  run.useOnPot();
  EXPECT_EQ(run.flags()["use1"], true);
  EXPECT_EQ(run.flags()["fix"], true);
  EXPECT_EQ(run.clip("hitstobj1")["visible"], false);
  EXPECT_EQ(run.slots(2), (std::vector<int>{2, 0}));
  EXPECT_EQ(run.level()["selected"], nullptr);
}

// One room's panels, with where they stand open and at rest. A slideMs of 0 means the panel is in
// place at once, so the waits in the test pass no time. keepsSelection applies both to opening a
// panel and to closing it.
struct PanelCase {
  Variant v;
  std::string first, second, close, blocker;
  double openX, openY, restX, restY, slideMs;
  bool keepsSelection;
};

TEST(EngineItems, OnePanelOpensAtATimeAndClosingBringsTheIconBack) {
  for (const PanelCase& c : {PanelCase{twoViews, "pan1_mc", "pan2_mc", "close1_mc", "stop_mc", 543, 337.2, 543, 1214.7, 0, true},
                             PanelCase{oneView, "panel11", "panel12", "close11", "panel_stop_mc", 542.05, 335.1, 550.7, 1228.1, 500, false}}) {
    RoomRun run(c.v);
    auto at = [&](const std::string& t) { json j = run.clip(t); return std::pair<double, double>{j["x"], j["y"]}; };
    run.take({11, 12});
    run.select(11);
    EXPECT_EQ(run.level()["panel"], c.first);
    EXPECT_EQ(run.clip("ophide")["visible"], true);
    EXPECT_EQ(run.clip(c.blocker)["visible"], true);
    EXPECT_EQ(run.clip(run.icon(11))["visible"], false);
    EXPECT_EQ(run.flags()[c.v.level == 5 ? "p5" : "panelvar1"], true);
    EXPECT_EQ(run.level()["selected"], c.keepsSelection ? json(11) : json(nullptr));
    run.cmd("wait " + std::to_string(static_cast<int>(c.slideMs)));
    EXPECT_EQ(at(c.first), (std::pair<double, double>{c.openX, c.openY})) << c.v.level;
    // A second panel item only selects while a panel is open.
    run.select(12);
    // Item 12 has a panel of its own, yet with the first one open it is only selected: its panel
    // stays at rest and its icon stays in view, unlike that of 11, which opening hid.
    EXPECT_EQ(run.level()["panel"], c.first);
    EXPECT_EQ(run.level()["selected"], 12);
    EXPECT_EQ(at(c.second), (std::pair<double, double>{c.restX, c.restY}));
    EXPECT_EQ(run.clip(run.icon(12))["visible"], true);
    run.cmd("tap " + c.first + "." + c.close);
    run.cmd("wait " + std::to_string(static_cast<int>(c.slideMs)));
    EXPECT_EQ(at(c.first), (std::pair<double, double>{c.restX, c.restY})) << c.v.level;
    EXPECT_EQ(run.level()["panel"], nullptr);
    EXPECT_EQ(run.clip("ophide")["visible"], false);
    EXPECT_EQ(run.clip(c.blocker)["visible"], false);
    EXPECT_EQ(run.clip(run.icon(11))["visible"], true);
    EXPECT_FALSE(run.at(run.icon(12)).glow().has_value());
    // Closing takes the glow off icon 12 in both rooms, but only the one-view room also forgets
    // the number.
    EXPECT_EQ(run.level()["selected"], c.keepsSelection ? json(12) : json(nullptr));
    run.select(12);
    // In the two-view room 12 was still the selected number, so selecting it again must open the
    // panel rather than count as no change.
    EXPECT_EQ(run.level()["panel"], c.second);
  }
}

TEST(EngineItems, TheTwoViewRoomMarksItsFirstPanelAsSeenForGood) {
  RoomRun run(twoViews);
  run.take({11});
  EXPECT_EQ(run.flags()["p3"], false);
  run.select(11);
  run.cmd("tap close1_mc");
  // p3 stays up after the closing while p5 falls with the panel: the one records that the panel
  // has been seen, the other that it is open.
  EXPECT_EQ(run.flags()["p3"], true);
  EXPECT_EQ(run.flags()["p5"], false);
}

TEST(EngineItems, AGroupPanelOpensOnlyOnceEveryItemOfItIsHeldAndHidesThemAll) {
  RoomRun run(oneView);
  run.take({5});
  run.select(5);
  // Item 5 alone does not complete the group, so it is selected like an ordinary item. Once 6 is
  // held too, selecting 6 opens the shared panel and both icons go.
  EXPECT_EQ(run.level()["panel"], nullptr);
  EXPECT_EQ(run.level()["selected"], 5);
  run.take({6});
  run.select(6);
  EXPECT_EQ(run.level()["panel"], "panel56");
  EXPECT_EQ(run.flags()["gap39"], true);
  EXPECT_EQ(run.clip("stobj5")["visible"], false);
  EXPECT_EQ(run.clip("stobj6")["visible"], false);
  EXPECT_EQ(run.clip("panel56")["visible"], true);
  run.cmd("wait 500");
  run.cmd("tap close56");
  EXPECT_EQ(run.clip("stobj5")["visible"], true);
  EXPECT_EQ(run.clip("stobj6")["visible"], true);
}

TEST(EngineItems, CountedPiecesShareOneSlotAndTheIconShowsHowManyAreHeld) {
  RoomRun run(oneView);
  run.take({1});
  run.goTo("z1");
  run.cmd("press thingss20");
  // The piece picked up as thingss20 is entered as item 13, the number the pieces share, so the
  // second piece raises the count from 1 to 2 without taking another slot.
  EXPECT_EQ(run.slots(3), (std::vector<int>{1, 13, 0}));
  EXPECT_EQ(run.clip("stobj13.battery_txt")["text"], "1");
  EXPECT_EQ(run.flags()["k20"], true);
  EXPECT_EQ(run.flags()["gvar"], false);
  run.goTo("z5");
  run.select(13);
  run.cmd("press hitstobj5");  // not every piece is in hand yet
  EXPECT_EQ(run.flags()["use5"], false);
  EXPECT_EQ(run.level()["selected"], nullptr);
  run.cmd("press thingss21");
  EXPECT_EQ(run.slots(3), (std::vector<int>{1, 13, 0}));
  EXPECT_EQ(run.clip("stobj13.battery_txt")["text"], "2");
  EXPECT_EQ(run.flags()["gcout"], 2);
  EXPECT_EQ(run.flags()["gvar"], true);
  run.select(13);
  run.cmd("press hitstobj5");
  EXPECT_EQ(run.flags()["use5"], true);
  EXPECT_EQ(run.clip("stobj13.battery_txt")["text"], "1");
  EXPECT_EQ(run.slots(3), (std::vector<int>{1, 13, 0}));  // one piece is left in the pack
  run.home();
  run.goTo("z1");
  EXPECT_EQ(run.clip("thingss20")["visible"], false);
}

TEST(EngineItems, AReleaseOperationCalledTwiceReleasesItsItemsOnce) {
  for (const Variant& v : {twoViews, oneView}) {
    RoomRun run(v);
    run.take({1, 2, 3, 4, 5, 6, 7});
    run.cmd("press leverHit");
    // Releasing items 3 and 4 leaves their slots empty in place; nothing moves up as it does after
    // an ordinary use.
    EXPECT_EQ(run.slots(8), (std::vector<int>{1, 2, 0, 0, 5, 6, 7, 0}));
    EXPECT_EQ(run.flags()[v.level == 5 ? "fr1" : "fr2"], true);
    run.take({8});
    // Item 8 takes the first gap, slot 3, and the gap left at slot 4 closes, so 5, 6 and 7 each
    // move up one.
    EXPECT_EQ(run.slots(8), (std::vector<int>{1, 2, 8, 5, 6, 7, 0, 0}));
    run.cmd("press leverHit");
    // A second release that went by slot would now throw out items 8 and 5, which stand where 3
    // and 4 were. The unchanged list and the visible icon rule that out.
    EXPECT_EQ(run.slots(8), (std::vector<int>{1, 2, 8, 5, 6, 7, 0, 0})) << v.level;
    EXPECT_EQ(run.clip(run.icon(8))["visible"], true);
  }
}

TEST(EngineItems, ATargetInTwoPartsCompletesOnceAfterItsDelay) {
  struct Case {
    Variant v;
    std::string slot1, slot2, done;
    int delayMs;
    bool blocker;
  };
  for (const Case& c : {Case{twoViews, "slot1", "slot2", "a6", 100, false}, Case{oneView, "hitstobj3", "hitstobj4", "open1", 200, true}}) {
    RoomRun run(c.v);
    run.take({7, 8, 9});
    run.goTo("z4");
    run.events();
    run.select(7);
    run.act(c.slot1);
    EXPECT_EQ(run.clip("chest.slot1")["frame"], 2);
    EXPECT_EQ(run.slots(3), (std::vector<int>{8, 9, 0}));
    // A full second is far beyond either delay, 100 or 200 ms, so the closed chest shows that one
    // filled part starts no completion.
    run.cmd("wait 1000");
    EXPECT_EQ(run.clip("chest")["frame"], 1);
    run.select(8);
    run.act(c.slot2);
    EXPECT_EQ(run.clip("stop_mc")["visible"], c.blocker) << c.v.level;
    // Stopping 1 ms short pins the delay from both sides: at 99 or 199 ms the chest is shut and
    // its flag down, at 100 or 200 ms both have changed.
    run.cmd("wait " + std::to_string(c.delayMs - 1));
    EXPECT_EQ(run.clip("chest")["frame"], 1) << c.v.level;
    EXPECT_EQ(run.flags()[c.done], false);
    run.cmd("wait 1");
    EXPECT_EQ(run.clip("chest")["frame"], 2) << c.v.level;
    EXPECT_EQ(run.flags()[c.done], true);
    EXPECT_EQ(run.clip("stop_mc")["visible"], false);
    EXPECT_EQ(run.count("ads.interstitial.ready?"), 1) << c.v.level;
    run.cmd("wait 1000");
    // The count above already took the one query, so 0 here means that no second completion
    // followed in the extra second.
    EXPECT_EQ(run.count("ads.interstitial.ready?"), 0);
  }
}

}  // namespace
}  // namespace sb
