// Level 1's names and variants for the room engine: every name the engine looks up in this
// level's art, and every way this level differs from the others, in one place.
#include "game/levels/level1/level1.h"

namespace sb {

RoomTable level1Table() {
  RoomTable t;
  t.className = "level1";
  t.number = 1;

  // ---- scenes: "s1" (frame 2) and "s2" (frame 3) are the main views; the next button of "s1"
  // and the previous button of "s2" switch between them through nextArray.
  t.mainViews = {{"s1", 1, 14, "next_btn", "s2"}, {"s2", 15, 25, "prev_btn", "s1"}};
  t.firstScene = "s1";
  t.hitPrefix = "hit";
  // Entry N is where hit zone N leads; hit1..hit14 lie in "s1", hit15..hit25 in "s2".
  t.hitTargets = {"",                                                                  //
                  "s21", "s8",  "s24", "s11", "s13", "s4",  "s5",  "s23", "s18", "s25",  // 1..10
                  "s7",  "s3",  "s12", "s26", "s14", "s15", "s17", "s16", "s6",  "s20",  // 11..20
                  "s22", "s6",  "s19", "s10", "s9"};                                    // 21..25
  // Every close-up returns to the main view it is entered from.
  for (const char* z : {"s3", "s4", "s5", "s7", "s8", "s11", "s12", "s13", "s18", "s21", "s23", "s24", "s25", "s26",
                        "ss27", "s28"})
    t.parents.emplace_back(z, "s1");
  for (const char* z : {"s6", "s9", "s10", "s14", "s15", "s16", "s17", "s19", "s20", "s22"}) t.parents.emplace_back(z, "s2");
  t.backStackName = "backArray";
  t.nextStackName = "nextArray";
  t.backButton = {"back_btn", Input::Tap};
  t.backButtonBySetup = true;
  t.mainViewButtonInput = Input::Tap;
  t.blocker = "stop_mc";
  t.panelBlocker = "stop_mc";

  // ---- the strip
  t.strip = "invantory";
  t.markerPrefix = "pos";
  t.iconPrefix = "obj";
  t.items = 30;
  t.slotItemField = "objId";
  t.nextCover = "next_hit";
  t.prevCover = "prev_hit";
  t.lastPage = 4;
  t.highlightMarkers = 30;
  t.highlightIcons = 30;
  t.dimmedOpacity = 0.5;
  t.pagingDimmedOpacity = 0.58;
  t.pagingDimmedPages = {2, 3};
  t.pageCount = "count_mc";

  // ---- items: tapped pickups and icons; a use keeps the item selected, only its glow goes
  t.pickupPrefix = "thinks";
  t.pickupInput = Input::Tap;
  t.takenPrefix = "temp";
  t.takenLimit = 30;
  t.iconInput = Input::Tap;
  t.iconGlow = t.slotGlow = whiteGlow(7, 7, 7);
  t.clearsSelection = false;

  // ---- panels: opened at once by selecting their item, the blocker behind them
  t.panels = {{"pan_mc", "close_mc", {14}, false, "p3"},
              {"pan1_mc", "close1_mc", {17}, false, ""},
              {"pan2_mc", "close2_mc", {16}, false, ""},
              {"pan3_mc", "close3_mc", {21}, false, "p6"},
              {"pan4_mc", "close4_mc", {25}, false, ""}};
  t.panelOpenFlag = "p5";
  t.panelOpenX = 543;
  t.panelOpenY = 337.2;
  t.panelRestX = 543;
  t.panelRestY = 1214.7;
  t.panelSlideMs = 0;

  // ---- start and end
  t.startGuard = "game";
  t.firstStartClearsHighlights = true;
  t.firstStartHides = {"stop_mc"};
  t.banner = "levelCompleted1";
  t.handOver = "levelpage";
  t.saves = true;
  t.exitHidesBack = true;
  t.exitShows = {"stop_mc"};
  return t;
}

}  // namespace sb
