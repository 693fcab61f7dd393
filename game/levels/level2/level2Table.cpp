// Level 2's names and variants for the room engine: every name the engine looks up in this
// level's art, and every way this level differs from the others, in one place.
#include "game/levels/level2/level2.h"

namespace sb {

RoomTable level2Table() {
  RoomTable t;
  t.className = "level2";
  t.number = 2;

  // ---- scenes: one main view, sixteen hit zones; every close-up returns to its own parent
  t.mainViews = {{"bg1", 1, 16, "", ""}};
  t.firstScene = "bg1";
  t.hitPrefix = "hit";
  t.hitTargets = {"",                                                                              //
                  "zoom8",  "zoom13", "zoom6",  "zoom1",  "zoom4",  "zoom5",  "zoom2",  "zoom29",  // 1..8
                  "zoom25", "zoom19", "zoom23", "zoom2",  "zoom16", "zoom27", "zoom9",  "zoom22"};  // 9..16
  for (const char* z : {"zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom8", "zoom9", "zoom13", "zoom16", "zoom19",
                        "zoom22", "zoom23", "zoom25", "zoom27", "zoom28", "zoom29"})
    t.parents.emplace_back(z, "bg1");
  t.parents.emplace_back("zoom10", "zoom9");
  t.parents.emplace_back("zoom11", "zoom9");
  t.parents.emplace_back("zoom14", "zoom13");
  t.parents.emplace_back("zoom15", "zoom16");
  t.parents.emplace_back("zoom20", "zoom19");
  t.parents.emplace_back("zoom24", "zoom23");
  t.parents.emplace_back("zoom26", "zoom25");
  t.backStackName = "backarray";
  t.backButton = {"back_btn", Input::Press};
  t.backButtonBySetup = true;
  t.backResetsAlpha = true;
  t.blocker = "stop_mc";
  t.panelBlocker = "panel_stop_mc";

  // ---- the strip: thirty slots, icons for items 1..25, six pages
  t.strip = "storagedevice";
  t.markerPrefix = "pos";
  t.iconPrefix = "stobj";
  t.items = 25;
  t.slotItemField = "objectId";
  t.nextCover = "nhit";
  t.prevCover = "phit";
  t.lastPage = 5;
  t.highlightMarkers = 30;
  t.highlightIcons = 25;
  t.dimmedOpacity = 0.5;
  t.startArrowOpacity = 0.58;

  // ---- items: pressed pickups and icons; the selection ends after every use attempt
  t.pickupPrefix = "thing";
  t.pickupInput = Input::Press;
  t.takenPrefix = "th";
  t.takenLimit = 25;
  t.untaken = {16, 17, 18, 19};  // the battery pack counts its pieces; 17 to 19 are no items
  t.iconInput = Input::Press;
  t.iconGlow = whiteGlow(5, 4, 4);
  t.slotGlow = whiteGlow(7, 5, 5);
  t.clearsSelection = true;
  t.targetPrefix = "hitstobj";
  t.selectionNumber = "num";
  // Four batteries, one slot: the pack's icon shows how many are in hand.
  t.counted = {.item = 16, .pickupPrefix = "thingss", .counter = "gcout", .pieceFlagPrefix = "k", .firstPiece = 16,
               .lastPiece = 19, .fullFlag = "gvar", .full = 4, .textField = "battery_txt"};

  // ---- panels: they slide in over 0.5 s behind their blocker; the five of the group open one
  t.panels = {{"panel2", "close2", {2}, false, ""},
              {"panel8", "close8", {8}, false, ""},
              {"panel10", "close10", {10}, false, ""},
              {"panel11", "close11", {11}, false, ""},
              {"panel12", "close12", {12}, false, ""},
              {"panel14", "close14", {14}, false, ""},
              {"panel15", "close15", {15}, false, ""},
              {"panel22", "close22", {20, 21, 22, 23, 25}, true, "gap39"}};
  t.panelOpenFlag = "panelvar1";
  t.panelOpenX = 542.05;
  t.panelOpenY = 335.1;
  t.panelRestX = 550.7;
  t.panelRestY = 1228.1;
  t.panelSlideMs = 500;
  t.panelShownOnOpen = true;

  // freefun1 .. freefun5: what a taken item, a solved puzzle or the finished tree lets go.
  t.releaseOps = {{"th14", "fr1", {13}},
                  {"open2", "fr2", {11}},
                  {"open3", "fr3", {15}},
                  {"open4", "fr4", {20, 21, 22, 23, 25}},
                  {"open5", "fr5", {2}}};

  // ---- start: 10 ms after every entry into the room; the clock and the strip once
  t.startGuard = "gamestart";
  t.startDelayMs = 10;
  t.everyStartClearsHighlights = true;
  t.everyStartHides = {"stop_mc", "panel_stop_mc"};
  t.firstStartClearsHighlights = false;

  // ---- end: once the door is unlocked there is no way back, and the room takes no more input
  t.banner = "levelCompleted2";
  t.handOver = "levelpage";
  t.saves = true;
  t.exitHidesBack = true;
  t.exitBackTransparent = true;
  t.exitShows = {"stop_mc", "panel_stop_mc"};
  t.closedFlag = "use14";
  return t;
}

}  // namespace sb
