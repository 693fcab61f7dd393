/*
 * Builds two playable rooms from tables, scene setups and use rules, and drives them with a
 * player's moves. registerFixtureRooms puts the rooms and their props in the class registry, and
 * constructing a RoomRun starts the game and enters the room its Variant names. A move becomes a
 * runner command, the touched clip leads to a use in the room, and the use sends a prop to a frame
 * where the prop's own settings take over. Flags carry the outcome between scenes, since props and
 * scene setups read them on entry. Tests read the result back as JSON, and an item has to be taken
 * and selected before it is used.
 */
#pragma once
// Two small rooms built on the engine, played through the real shell and the headless runner.
// `level5` is set up the way a level with two main views, tapped controls and a kept selection
// is; `level6` the way a level with one main view, pressed controls, sliding panels, a counted
// item and a selection that ends after every use is. Their art is tests/room/fixtureLevel.art.json.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/gameRun.h"
#include "game/room/prop.h"
#include "game/room/roomLevel.h"
#include "game/shell/mainclass.h"

namespace sb::testing {

inline Glow whiteGlow(double blur, double strength, int quality) {
  return Glow{Color{1, 1, 1, 1}, 1, blur, blur, strength, quality};
}

// ---------------------------------------------------------------- two main views, tapped

inline RoomTable twoViewTable() {
  RoomTable t;
  t.className = "level5";
  t.number = 5;
  // The numbers are the first and last hit zone of each main view: s1 owns hit1 to hit3 and s2
  // owns hit4 alone. That is why goTo switches to s2 before it presses hit4.
  t.mainViews = {{"s1", 1, 3, "next_btn", "s2"}, {"s2", 4, 4, "prev_btn", "s1"}};
  t.firstScene = "s1";
  // The position in the list is the zone's number, so the empty entry at 0 keeps hit1 in line with
  // z1. Zone 4 leads to z5, because z4 is reached only by link1 inside z3.
  t.hitTargets = {"", "z1", "z2", "z3", "z5"};
  t.parents = {{"z1", "s1"}, {"z2", "s1"}, {"z3", "s1"}, {"z4", "z3"}, {"z5", "s2"}};
  t.nextStackName = "nextArray";
  t.backButton = {"back_btn", Input::Tap};
  t.strip = "invantory";
  t.iconPrefix = "obj";
  t.items = 12;
  t.slotItemField = "objId";
  t.nextCover = "next_hit";
  t.prevCover = "prev_hit";
  t.lastPage = 4;
  t.highlightMarkers = 30;
  t.highlightIcons = 12;
  t.pagingDimmedOpacity = 0.58;
  t.pagingDimmedPages = {2, 3};
  t.pickupPrefix = "thinks";
  t.pickupInput = Input::Tap;
  t.takenPrefix = "temp";
  t.takenLimit = 12;
  t.iconInput = Input::Tap;
  t.iconGlow = t.slotGlow = whiteGlow(7, 7, 7);
  t.clearsSelection = false;
  t.panels = {{"pan1_mc", "close1_mc", {11}, false, "p3"}, {"pan2_mc", "close2_mc", {12}, false, ""}};
  t.panelOpenFlag = "p5";
  // fxLever sets this entry's trigger before it calls freefun1, so the flag must be among those
  // defineRoom declares.
  t.releaseOps = {{"a3", "fr1", {3, 4}}};
  t.startGuard = "game";
  t.firstStartHides = {"stop_mc"};
  t.banner = "levelCompleted5";
  t.exitShows = {"stop_mc"};
  return t;
}

// Uses are written here as handlers that the pot, the door and the chest slots call directly,
// unlike OneViewRoom, which states them as rules for separate target clips. chestFun is public
// because the chest prop calls it from outside the class.
class TwoViewRoom : public RoomLevel {
 public:
  TwoViewRoom() : RoomLevel(twoViewTable()) {}

  void potFun(PointerEvent& ev) {
    // Frame 1 is the unused pot. Sending it to frame 2 starts the stove's burning sequence, and
    // from then on the pot no longer shows the frame this use asks for.
    tryUse({.item = 1, .scene = "z3", .mustShow = 1, .flag = "a1", .sendFrame = 2, .advert = true}, *ev.current);
  }
  void doorFun(PointerEvent& ev) {
    // The door needs 1000 ms from frame 2 to its exit frame, and a sequence stops when its scene
    // is left. Hiding the back button keeps the player in z3 until the exit is reached.
    tryUse({.item = 2, .scene = "z3", .mustShow = 1, .flag = "a2", .sendFrame = 2, .advert = true,
            .then = [this](Clip&) { child("back_btn").hide(); }},
           *ev.current);
  }
  // The chest takes items 7 and 8, one per slot, and opens once 100 ms after the second.
  void chestFun(PointerEvent& ev) {
    // The slot's number picks both the item and the flag: slot1 gives n = 1, item 7 and a4, while
    // slot2 gives item 8 and a5. A clip with another number is ignored.
    int n = ev.current->nameNumber("slot");
    if (n < 1 || n > 2) return;
    // The chest may be gone when the 100 ms are over, hence the test on find. The opening is not
    // lost, because a6 makes the chest start at frame 2 on its next entry.
    MultiPart chest{{"a4", "a5"}, "a6", 100, nullptr, [this] {
                      if (Clip* c = find("chest")) c->gotoAndStop(2);
                      askAdvert();
                    }};
    // The callback holds its own copy of chest, as the local ends with this call.
    tryUse({.item = 6 + n, .mustShow = 1, .flag = n == 1 ? "a4" : "a5", .sendFrame = 2,
            .then = [this, chest](Clip&) { partDone(chest); }},
           *ev.current);
  }

 protected:
  void defineRoom() override {
    // a1, a2, a4 and a5 record the uses, a3 triggers the release, a6 marks the open chest, a7 the
    // open box and a10 the finished book.
    declareFamily("a", 1, 10);
    declare("p3");
    declare("fr1");
    declare("lit");
    // thinks6 is left out because the holder prop offers it. In the same way z2 stops at 9, since
    // item 10 belongs to the box and can be taken only at the box's frame 2.
    scene("z1", [this] {
      for (int n = 1; n <= 5; ++n) offerPickup(child("thinks", n));
    });
    scene("z2", [this] {
      for (int n = 7; n <= 9; ++n) offerPickup(child("thinks", n));
    });
    scene("z3", [this] {
      child("pot").onTap(this, &TwoViewRoom::potFun);
      child("door").onTap(this, &TwoViewRoom::doorFun);
      wireLink(child("link1"), "z4", Input::Tap);
    });
    scene("z5", [this] {
      offerPickup(child("thinks11"));
      offerPickup(child("thinks12"));
    });
  }
};

// ---------------------------------------------------------------- one main view, pressed

inline RoomTable oneViewTable() {
  RoomTable t;
  t.className = "level6";
  t.number = 6;
  // The empty button and partner mean that there is no second main view, so all five hit zones
  // belong to bg1.
  t.mainViews = {{"bg1", 1, 5, "", ""}};
  t.firstScene = "bg1";
  // Zones 3 and 5 both open z3, so a target does not identify the zone that led to it.
  t.hitTargets = {"", "z1", "z2", "z3", "z5", "z3"};
  t.parents = {{"z1", "bg1"}, {"z2", "bg1"}, {"z3", "bg1"}, {"z4", "z3"}, {"z5", "bg1"}};
  t.backStackName = "backarray";
  t.backButton = {"back_btn", Input::Press};
  t.backResetsAlpha = true;
  t.panelBlocker = "panel_stop_mc";
  t.strip = "storagedevice";
  t.iconPrefix = "stobj";
  t.items = 13;
  t.slotItemField = "objectId";
  t.nextCover = "nhit";
  t.prevCover = "phit";
  t.lastPage = 5;
  t.highlightMarkers = 30;
  t.highlightIcons = 13;
  t.startArrowOpacity = 0.58;
  t.pickupPrefix = "thing";
  t.pickupInput = Input::Press;
  t.takenPrefix = "th";
  t.takenLimit = 12;
  t.iconInput = Input::Press;
  t.iconGlow = whiteGlow(5, 4, 4);
  t.slotGlow = whiteGlow(7, 5, 5);
  t.clearsSelection = true;
  t.targetPrefix = "hitstobj";
  t.useMark = "fix";
  t.selectionNumber = "num";
  // Item 13 is collected in two parts, thingss20 in z1 and thingss21 in z5. Its use rule also asks
  // for gvar.
  t.counted = {13, "thingss", "gcout", "k", 20, 21, "gvar", 2, "battery_txt"};
  t.panels = {{"panel11", "close11", {11}, false, ""},
              {"panel12", "close12", {12}, false, ""},
              {"panel56", "close56", {5, 6}, true, "gap39"}};
  t.panelOpenFlag = "panelvar1";
  t.panelOpenX = 542.05;
  t.panelOpenY = 335.1;
  t.panelRestX = 550.7;
  t.panelRestY = 1228.1;
  t.panelSlideMs = 500;
  t.panelShownOnOpen = true;
  t.releaseOps = {{"open2", "fr2", {3, 4}}};
  t.startGuard = "gamestart";
  // A start takes effect 10 ms after the main view is entered, so tests wait 20 ms before they
  // look at its results.
  t.startDelayMs = 10;
  t.everyStartClearsHighlights = true;
  t.everyStartHides = {"stop_mc", "panel_stop_mc"};
  t.firstStartClearsHighlights = false;
  t.banner = "levelCompleted6";
  t.handOver = "escapepage";
  t.saves = false;
  t.exitBackTransparent = true;
  t.exitShows = {"stop_mc", "panel_stop_mc"};
  return t;
}

class OneViewRoom : public RoomLevel {
 public:
  OneViewRoom() : RoomLevel(oneViewTable()) {}

 protected:
  void defineRoom() override {
    // The numbers follow the targets hitstobj1 to hitstobj5: use3, for instance, records that
    // hitstobj3 has had its item.
    declareFamily("use", 1, 5);
    for (const char* name : {"lit", "gap1", "open1", "open2", "fr2", "gap39", "dealt"}) declare(name);
    declareNumberFamily("i", 1, 4);
    scene("z1", [this] {
      for (int n = 1; n <= 5; ++n) offerPickup(child("thing", n));
      offerPickup(child("thingss20"));
    });
    scene("z2", [this] {
      for (int n = 7; n <= 9; ++n) offerPickup(child("thing", n));
    });
    scene("z3", [this] {
      // Only targets that no prop owns are wired in the scenes. The door wires hitstobj2 itself,
      // and the chest wires hitstobj3 and hitstobj4.
      wireTarget(child("hitstobj1"));
      // The rule hides the target at the moment of use. This line repeats that on a later entry,
      // when only the flag remembers the use.
      if (flag("use1")) child("hitstobj1").hide();
      wireLink(child("link1"), "z4", Input::Tap);
    });
    scene("z5", [this] {
      offerPickup(child("thing11"));
      offerPickup(child("thing12"));
      offerPickup(child("thingss21"));
      wireTarget(child("hitstobj5"));
      if (flag("use5")) child("hitstobj5").hide();
    });
    // The blocker covers the 200 ms between the second item and the opening. hideBlocker stands
    // outside the test on find, so the blocker is lifted even if the chest is not there.
    MultiPart chest{{"use3", "use4"}, "open1", 200, [this] { showBlocker(); }, [this] {
                      if (Clip* c = find("chest")) c->gotoAndStop(2);
                      hideBlocker();
                      askAdvert();
                    }};
    // The blocker raised here is lowered by the pot, whose frame 6 also sets lit. A change to the
    // pot's last frame must keep both.
    useRule({.item = 1, .target = 1, .flag = "use1", .blocker = true, .send = "pot", .sendFrame = 2, .hideTarget = true, .advert = true});
    useRule({.item = 2, .target = 2, .flag = "use2", .send = "door", .sendFrame = 2, .hideTarget = true, .advert = true,
             .then = [this](Clip&) { child("back_btn").hide(); }});
    // This rule and the next end in partDone with copies of the same chest, which lists both
    // flags, so items 7 and 8 can come in either order.
    useRule({.item = 7, .target = 3, .flag = "use3", .send = "chest.slot1", .sendFrame = 2, .hideTarget = true,
             .then = [this, chest](Clip&) { partDone(chest); }});
    useRule({.item = 8, .target = 4, .flag = "use4", .send = "chest.slot2", .sendFrame = 2, .hideTarget = true,
             .then = [this, chest](Clip&) { partDone(chest); }});
    // A use must not empty the slot while counted pieces remain, so release is off and the
    // callback frees item 13 itself once countedUsed reaches 0.
    useRule({.item = 13, .target = 5, .flag = "use5", .when = {"gvar"}, .hideTarget = true, .release = false,
             .then = [this](Clip&) {
               if (countedUsed() == 0) releaseItem(13);
             }});
  }
  // Once the door is open the room takes no more input, whenever its main view is shown.
  void everyStart() override {
    // The table's everyStartHides names these same two blockers, so without this step a return to
    // bg1 would leave the finished room open to touches.
    if (!flag("use2")) return;
    child("back_btn").hide();
    child("stop_mc").show();
    child("panel_stop_mc").show();
  }
};

// ---------------------------------------------------------------- props of both rooms

inline void registerFixtureRooms(ClassRegistry& r) {
  // The names must equal className in the two tables. Props ending in A use flags and clips of
  // level5, those ending in B use level6's, so they cannot be swapped.
  r.add<TwoViewRoom>("level5");
  r.add<OneViewRoom>("level6");
  r.add("fxHolderA", Prop::factory(PropSettings().pickup(1, "thinks6")));
  r.add("fxHolderB", Prop::factory(PropSettings().pickup(1, "thing6").twinIn({"bg1"})));
  // At frame 1 the flag is checked first, so an opened box goes straight to frame 2. Otherwise
  // boxHit opens it and sets a7, and thinks10 is on offer at frame 2 only.
  r.add("fxBoxA", Prop::factory(PropSettings().frameIf(1, {"a7"}, 2).opener(1, "boxHit", "a7").pickup(2, "thinks10")));
  r.add("fxBoxB", Prop::factory(PropSettings().frameIf(1, {"gap1"}, 2).opener(1, "boxHit", "gap1").pickup(2, "thing10")));
  r.add("fxLid", Prop::factory(PropSettings().opener(1, "lidHit")));
  // A mechanism that frees the items it consumed, the way a solved puzzle does.
  r.add("fxLever", Prop::factory(PropSettings().call(1, "leverHit", Input::Press, [](RoomLevel& l, Prop&, PointerEvent&) {
    // Reading the trigger from the room's own table lets one lever serve both rooms.
    l.setFlag(l.table().releaseOps[0].trigger);
    l.freefun1();
  })));
  // A stove that burns up in four steps of 300 ms behind the blocker.
  r.add("fxPot", Prop::factory(PropSettings()
                                   .frameIf(1, {"lit"}, 6)
                                   .blocker(2, true)
                                   .sequence(2, 6, 300)
                                   .blocker(6, false)
                                   .setFlag(6, "lit")));
  // Frames 2 to 4 are two steps, so this door reaches its exit after 1000 ms and fxDoorB after 600
  // ms. EndCase in the end tests repeats these sums as doorMs.
  r.add("fxDoorA", Prop::factory(PropSettings().sequence(2, 4, 500).exit(4)));
  r.add("fxDoorB", Prop::factory(PropSettings().target(1, "hitstobj2").sequence(2, 4, 300).exit(4)));
  r.add("fxChestA", Prop::factory(PropSettings()
                                      .frameIf(1, {"a6"}, 2)
                                      .childFrameIf(1, {"a4"}, "slot1", 2)
                                      .childFrameIf(1, {"a5"}, "slot2", 2)
                                      .call(1, "slot1", Input::Tap, [](RoomLevel& l, Prop&, PointerEvent& ev) {
                                        // The cast is unchecked, so this prop may be placed only
                                        // in a TwoViewRoom; in another room the call would be
                                        // undefined behaviour.
                                        static_cast<TwoViewRoom&>(l).chestFun(ev);
                                      })
                                      .call(1, "slot2", Input::Tap, [](RoomLevel& l, Prop&, PointerEvent& ev) {
                                        static_cast<TwoViewRoom&>(l).chestFun(ev);
                                      })));
  // Once open, the chest's close-up has nothing more to show: it sends the room back at once.
  r.add("fxChestB", Prop::factory(PropSettings()
                                      .on(1, [](Prop&, RoomLevel* l) {
                                        // This runs on arrival at frame 1. Opening the chest moves
                                        // it to frame 2 in place, so the player sees it open until
                                        // the scene is left, and only the next visit is turned
                                        // back.
                                        if (l && l->flag("open1")) l->showScene("z3");
                                      })
                                      .target(1, "hitstobj3")
                                      .target(1, "hitstobj4")
                                      .childFrameIf(1, {"use3"}, "slot1", 2)
                                      .hideIf(1, {"use3"}, "hitstobj3")
                                      .childFrameIf(1, {"use4"}, "slot2", 2)
                                      .hideIf(1, {"use4"}, "hitstobj4")));
  r.add("fxPicture", Prop::factory(PropSettings().fixedPicture(1, "s", {3, 1, 4, 2})));
  r.add("fxBook", Prop::factory(PropSettings()
                                    .frameIf(1, {"a10"}, 4)
                                    .advanceOn(1, "page1")
                                    .advanceOn(2, "page2")
                                    .call(3, "page3", Input::Press, [](RoomLevel& l, Prop& book, PointerEvent&) {
                                      l.setFlag("a10");
                                      book.gotoAndStop(4);
                                    })));
  r.add("fxCards", Prop::factory(PropSettings()
                                     .frameIf(1, {"dealt"}, 2)
                                     .call(1, "deal", Input::Press, [](RoomLevel& l, Prop& cards, PointerEvent&) {
                                       // The numbers must be stored before the move to frame 2,
                                       // because the mirror works on that frame and reads i1 to
                                       // i4.
                                       for (int n = 1; n <= 4; ++n) l.setNumber(std::string("i").append(std::to_string(n)), 5 - n);
                                       l.setFlag("dealt");
                                       cards.gotoAndStop(2);
                                     })
                                     .mirror(2, "s", 4, "i")));
}

// What differs between the two rooms for a player's hands.
struct Variant {
  int level;
  std::string act;  // how its pickups, icons and use targets are touched
  std::string pickup, icon, strip, nextCover, prevCover, main;
};
// Both variants repeat names from the tables, such as the pickup prefix and the strip, so a name
// changed in a table has to be changed here too.
inline const Variant twoViews{5, "tap", "thinks", "obj", "invantory", "next_hit", "prev_hit", "s1"};
inline const Variant oneView{6, "press", "thing", "stobj", "storagedevice", "nhit", "phit", "bg1"};
// Google Test finds this by the type's namespace and prints level5 or level6 for a failing
// parameter instead of raw bytes.
inline void PrintTo(const Variant& v, std::ostream* os) { *os << "level" << v.level; }

// The game with both rooms, entered from the level select as a player enters a level.
struct RoomRun : GameRun {
  Variant v;

  explicit RoomRun(const Variant& variant, const std::string& storePath = "")
      : GameRun("tests/room/fixtureLevel.art.json", registerFixtureRooms, storePath), v(variant) {
    main().selectCnt = 6;  // progress as saved by a player who has opened every button
    cmd("wait 4400");
    cmd("tap play_btn");
    cmd("press levl" + std::to_string(v.level));
    cmd("wait 50");
  }

  // The result is a copy, so a value kept by a test does not follow later moves. It is null once
  // no room is hosted, and flags, strip and scene then have nothing to read.
  json level() { return state()["level"]; }
  json flags() { return level()["flags"]; }
  json strip() { return level()["strip"]; }
  std::string scene() { return level()["label"]; }
  // An empty slot reads as 0. The strip has 30 slots, and count must stay within them.
  std::vector<int> slots(int count) {
    std::vector<int> s;
    json all = strip()["slots"];
    for (int k = 0; k < count; ++k) s.push_back(all[static_cast<size_t>(k)]);
    return s;
  }
  Clip& at(const std::string& t) { return runner->resolve(t); }
  // Needs a hosted room, and the cast throws std::bad_cast if the clip is of another class.
  RoomLevel& room() { return dynamic_cast<RoomLevel&>(*main().bgClip); }

  // ---- a player's moves
  void act(const std::string& target) { cmd(v.act + " " + target); }
  void home() {
    // Close-up labels start with z and main views do not. The deepest way back, from z4 through
    // z3, takes two taps, and the limit of four ends the loop if the back button fails. A tap also
    // works in level6, whose button reacts to press.
    for (int i = 0; i < 4 && scene()[0] == 'z'; ++i) cmd("tap back_btn");
    if (scene() == "s2") cmd("tap prev_btn");
  }
  // Walks from the main view to a close-up: z1 to z3 by the first three hit zones, z5 by the
  // room's fourth (from its second main view where it has one), z4 through z3.
  void goTo(const std::string& target) {
    // Going home first means that even the current scene is left and entered anew, which tests use
    // to see what survives.
    home();
    if (target == "z5") {
      if (v.level == 5) cmd("tap next_btn");
      cmd("press hit4");
    } else if (target == "z4") {
      cmd("press hit3");
      cmd("tap link1");
    } else {
      // Works for z1 to z3, whose digit is also their zone: z2 becomes hit2.
      cmd("press hit" + target.substr(1));
    }
    EXPECT_EQ(scene(), target);
  }
  // Holds for items 1 to 12, so 6 is in z1, 10 in z2 and 11 in z5. Item 13 has pickups of other
  // names and cannot go through take.
  static std::string sceneOf(int item) { return item <= 6 ? "z1" : item <= 10 ? "z2" : "z5"; }
  void take(const std::vector<int>& items) {
    for (int n : items) {
      // Staying in the scene when it already fits keeps the box open between two items. Item 10
      // needs the box at frame 2, and boxHit is pressed only while it is closed.
      if (scene() != sceneOf(n)) goTo(sceneOf(n));
      if (n == 10 && clip("box")["frame"] == 1) cmd("press boxHit");
      act(v.pickup + std::to_string(n));
    }
  }
  void select(int item) { act(v.icon + std::to_string(item)); }
  std::string icon(int item) const { return v.icon + std::to_string(item); }
  // The stove takes item 1; the door, item 2.
  void useOnPot() { act(v.level == 5 ? "pot" : "hitstobj1"); }
  // In level5 the object itself takes the item, in level6 a target clip in front of it does. Both
  // need z3 on screen and the item selected.
  void useOnDoor() { act(v.level == 5 ? "door" : "hitstobj2"); }
  int count(const std::string& kind) {
    int n = 0;
    for (const auto& e : events())
      if (e["kind"] == kind) ++n;
    return n;
  }
};

}  // namespace sb::testing
