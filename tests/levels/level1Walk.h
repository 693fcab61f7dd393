#pragma once
// The way through level 1 as a player goes it, as data: named stretches of walkthrough steps
// (tests/support/roomDriver.h), each starting wherever the player stands. The stretches depend
// on each other the way the room's chain of items does, so they run in the order of
// untilItem27 and the playthrough. Where each pickup, target and lock is drawn comes from the
// art, so the steps name only items, targets and puzzles.
#include "game/levels/level1/level1.h"
#include "tests/support/roomDriver.h"

namespace sb::testing {

using Level1Run = LevelRun<level1, level1Data>;

inline const LockSettings& lockSettings(const std::string& name) { return lockOf(level1Data(), name); }

namespace level1Way {
// The pickups on view from the start.
inline const Steps starters{"fetch 16", "fetch 14", "fetch 6", "fetch 17", "fetch 21", "fetch 1",
                            "fetch 3",  "fetch 5",  "fetch 7", "fetch 18", "fetch 19"};
// The openers: a tap shows what they hold.
inline const Steps openers{"go s26",        "tap cap_mc",    "go s17",       "tap bas_mc", "go s9",     "tap gg_mc",
                           "expect frame gif_mc 2",          "go s25",       "tap panch_mc", "fetch 4", "fetch 13",
                           "fetch 15",      "go s18",        "tap shopa_mc", "take 10",    "go s7",     "tap pot_mc",
                           "take 11",       "go s1",         "tap s1_mc",    "take 12"};
// The book in "s4": six pages turn, the last one opens it on item 2.
inline const Steps book{"go s4",    "press b1_mc", "press b2_mc", "press b3_mc",           "press b4_mc",
                        "press b5_mc", "press b6_mc", "press b7_mc", "expect frame bok_mc 8", "take 2"};
inline const Steps tree{"use 19 ctree_mc", "wait 1200", "expect frame ctree_mc 5"};  // shows the code of puzzle
inline const Steps drawer{"solve puzzle", "take 9"};
inline const Steps littleBox{"go s12", "use 9 lbox1_mc", "wait 800", "take 25"};
inline const Steps sack{"select 25", "expect panel pan4_mc", "use 7 sack_mc", "wait 500", "take 28", "tap close4_mc", "expect !held 25"};
// The window's frost in "s14" shows the star box's three and arms it.
inline const Steps star{"go s14", "solve puzzle2", "take 8"};
inline const Steps yac{"use 8 yac_mc", "wait 1600", "take 22"};
inline const Steps bottle{"go s6", "use 4 gbot_mc", "wait 800", "take 23"};
inline const Steps balloon{"use 6 balon_mc", "wait 1500", "expect scene ss27", "take 24"};
// The picture of item 21 shows how items 10, 13, 15 go into the box of item 17.
inline const Steps panelBox{"select 21",          "tap close3_mc",      "select 17", "expect panel pan1_mc",
                            "use 10 rbox_mc.jj1", "use 13 rbox_mc.jj2", "use 15 rbox_mc.jj3",
                            "wait 100",           "take 20",            "wait 100",  "expect !held 21",
                            "tap close1_mc",      "expect !held 17"};
// The picture of item 14 shows how items 22, 2, 20 go into the gift; it holds item 27.
inline const Steps gift{"select 14", "tap close_mc", "go s20",   "use 22 g1", "use 2 g2",
                        "use 20 g3", "wait 100",     "take 27",  "wait 100",  "expect !held 14"};
inline const Steps bear{"select 16", "expect panel pan2_mc", "use 11 tbear_mc.e1", "use 23 tbear_mc.e2", "use 24 tbear_mc.e3",
                        "wait 100",  "take 26",              "tap close2_mc",      "expect !held 16"};
inline const Steps candle{"go s28", "use 26 cand_mc", "use 27 cand_mc", "wait 100", "expect frame cand_mc 4"};
inline const Steps grid{"solve puzzle3", "expect frame dor_mc 2", "take 29"};  // by candlelight
inline const Steps fire{"go s22",   "use 28 firebox_mc", "use 29 firebox_mc", "wait 900", "expect frame firebox_mc 6",
                        "use 27 firebox_mc", "wait 800", "expect frame firebox_mc 9"};
inline const Steps numberLock{"solve puzzle4", "take 30"};  // once the fire burns
inline const Steps bigLock{"solve puzzle1", "expect frame big_mc 3"};
inline const Steps closet{"use 3 pclose_mc", "wait 200", "expect frame pclose_mc 3"};
inline const Steps pot{"use 1 fpot_mc", "wait 1000", "expect frame fpot_mc 4"};
inline const Steps slotBox{"go s8", "use 18 tbox_mc.s1", "use 12 tbox_mc.s2", "use 5 tbox_mc.s3", "wait 200", "expect frame tbox_mc 3"};
inline const Steps door{"use 30 fdoor_mc"};
}  // namespace level1Way

// The stretches in the order the room's chain asks for them, the door last.
inline std::vector<const Steps*> level1Order() {
  using namespace level1Way;
  return {&starters, &openers,  &book,  &tree, &drawer,     &littleBox, &sack,    &star,   &yac,
          &bottle,   &balloon,  &panelBox, &gift, &bear,    &candle,    &grid,    &fire,   &numberLock,
          &bigLock,  &closet,   &pot,   &slotBox, &door};
}

// The stretches by name, for tests that play part of the way.
struct Level1Walk {
  Level1Run& r;
  void takeStarters() { r.run(level1Way::starters); }
  void openAll() { r.run(level1Way::openers); }
  void book() { r.run(level1Way::book); }
  void tree() { r.run(level1Way::tree); }
  void drawer() { r.run(level1Way::drawer); }
  void littleBox() { r.run(level1Way::littleBox); }
  void sack() { r.run(level1Way::sack); }
  void star() { r.run(level1Way::star); }
  void yac() { r.run(level1Way::yac); }
  void bottle() { r.run(level1Way::bottle); }
  void balloon() { r.run(level1Way::balloon); }
  void seePicture(int item, const std::string& close) { r.run({"select " + std::to_string(item), "tap " + close}); }
  void panelBox() { r.run(level1Way::panelBox); }
  void gift() { r.run(level1Way::gift); }
  void bear() { r.run(level1Way::bear); }
  void candle() { r.run(level1Way::candle); }
  void grid() { r.run(level1Way::grid); }
  void solveGrid() { r.solve("puzzle3"); }
  void fire() { r.run(level1Way::fire); }
  void numberLock() { r.run(level1Way::numberLock); }
  void bigLock() { r.run(level1Way::bigLock); }
  void closet() { r.run(level1Way::closet); }
  void pot() { r.run(level1Way::pot); }
  void slotBox() { r.run(level1Way::slotBox); }
  void door() { r.run(level1Way::door); }

  // Everything up to the moment item 27 is in hand, with the candle and the fire still dark.
  void untilItem27() {
    for (const Steps* s : {&level1Way::starters, &level1Way::openers, &level1Way::book, &level1Way::tree, &level1Way::drawer,
                           &level1Way::littleBox, &level1Way::sack, &level1Way::star, &level1Way::yac, &level1Way::bottle,
                           &level1Way::balloon, &level1Way::panelBox, &level1Way::gift, &level1Way::bear})
      r.run(*s);
  }
  // Everything but the door's use: up to item 27, its two fires and the grid, the last locks,
  // the closet, the pot and the slot box.
  void untilTheDoor() {
    untilItem27();
    candle();
    grid();
    fire();
    numberLock();
    bigLock();
    closet();
    pot();
    slotBox();
  }
};

}  // namespace sb::testing
