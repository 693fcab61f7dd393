#pragma once
// The way through level 3 as a player goes it, as data: named stretches of walkthrough steps
// (tests/support/roomDriver.h), each starting wherever the player stands; they follow the
// room's one chain of items and run in the order of `all`. Where each pickup, target and
// puzzle is drawn comes from the art, so the steps name only items, targets, controls and
// puzzles; the board is read as it is dealt.
#include "game/levels/level3/level3.h"
#include "tests/support/roomDriver.h"

namespace sb::testing {

using Level3Run = LevelRun<level3, level3Data>;

namespace level3Way {
// The cushion hides the nested boxes; three lids open on the match, and item 1 goes on closing.
inline const Steps boxes{"go s1",       "press pillow.pillow", "take 1",     "open 1",           "press bbox",
                         "press bbox1", "press bbox2",         "wait 900",   "expect frame pbox 7", "take 2",
                         "close",       "expect !held 1"};
// The match lights the stove; its windows show the number lock's code.
inline const Steps stove{"use 2 hitobj1", "wait 900", "expect frame wood 5"};
inline const Steps numberLock{"solve puzzleb1", "expect scene s4", "expect frame ripbox 2", "take 3"};
// The pump fills the balloon, which floats off the star; the view follows it.
inline const Steps balloon{"use 3 hitobj2", "wait 900", "expect scene s32", "take 4"};
// The star tops the tree, whose lights show the symbol lock's code.
inline const Steps tree{"use 4 hitobj5", "wait 900", "expect frame startree 4"};
inline const Steps symbolLock{"solve puzzleb2", "expect scene s15", "expect frame cupboard 2", "take 5"};
inline const Steps present{"use 5 hitobj3", "wait 2400", "expect frame giftbox 10", "press redd", "take 6"};
inline const Steps teddy{"use 6 hitobj4", "wait 900", "take 7"};
// The card of item 7 shows the picture, and arms the board.
inline const Steps card{"open 7", "press cluk", "expect flag ph6", "close"};
inline const Steps board{"solve puzzlerswap", "expect scene s21", "expect !held 7", "take 8"};
// "s33" shows the colours; the colour box opens on its lock.
inline const Steps colourBox{"go s33",       "expect flag ph8", "open 8", "press brox", "solve puzzleb3",
                             "expect frame clrbox 3", "take 9", "close", "expect !held 8"};
// The battery wakes the helicopter: it flies across the room and lands by the stove.
inline const Steps helicopter{"use 9 hitobj6", "wait 1200", "expect scene bg1", "wait 1400", "expect flag ph13",
                              "press zoom1",   "expect scene s34", "take 10"};
inline const Steps sofa{"use 10 hitobj7", "wait 900", "take 11"};
// "s35" shows the reels' symbols; the tin opens on the reels.
inline const Steps tin{"go s35", "expect flag ph12", "open 11", "press draabox", "solve puzzlemov", "expect frame dragbox 3",
                       "take 12", "close", "expect !held 11"};
inline const Steps door{"use 12 hitobj8"};
}  // namespace level3Way

// The stretches in the order the room's chain asks for them.
inline std::vector<const Steps*> level3Order() {
  using namespace level3Way;
  return {&boxes, &stove, &numberLock, &balloon, &tree,       &symbolLock, &present, &teddy,
          &card,  &board, &colourBox,  &helicopter, &sofa, &tin, &door};
}

// Plays the stretches in order, up to and with `last`.
inline void playUntil(Level3Run& r, const Steps& last) { playUntil(r, level3Order(), last); }

}  // namespace sb::testing
