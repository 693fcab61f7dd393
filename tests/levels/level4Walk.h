#pragma once
// The way through level 4 as a player goes it, as data: named stretches of walkthrough steps
// (tests/support/roomDriver.h), each starting wherever the player stands; they follow the
// room's one chain of items and run in the order of `level4Order`. Where each pickup, target,
// the lock and the drawing are drawn comes from the art, so the steps name only items,
// targets, controls and puzzles; the drawing is traced from its checkpoints as drawn.
#include "game/levels/level4/level4.h"
#include "tests/support/roomDriver.h"

namespace sb::testing {

using Level4Run = LevelRun<level4, level4Data>;

namespace level4Way {
// The star key lies by the boots; it opens the star ball on the red bauble.
inline const Steps starball{"fetch 1", "use 1 hitobj1", "wait 300", "expect frame starball 3", "take 2"};
// The bauble opens in five steps on the crayon; item 2 goes on closing.
inline const Steps bauble{"open 2", "press balls", "wait 1500", "expect frame pbauble 7", "take 3", "close", "expect !held 2"};
// The crayon puts the drawing on the rose board.
inline const Steps board{"use 3 hitobj9", "expect frame rosepuz 2", "expect !shown stop_mc"};
// The sheet in the window shows the way round the board, and arms the drawing.
inline const Steps sheet{"fetch 6", "open 6", "press clues", "expect flag ph3", "close"};
inline const Steps drawing{"solve puzzleddraw", "expect flag opendraw", "expect frame rosepuz 3", "expect !held 6", "take 4"};
// The chocolates open in two steps on the little key; item 4 goes on closing.
inline const Steps chocolates{"open 4", "press chocolate", "wait 600", "expect frame pchoc 4", "take 5", "close", "expect !held 4"};
// The little key opens the blue chest on the three riders.
inline const Steps chest{"use 5 hitobj2", "wait 1500", "expect frame bluebox 7", "take 7", "take 8", "take 9"};
// The riders on the carousel: it turns and opens on the colour box.
inline const Steps carousel{"use 7 hitobj6", "use 8 hitobj7", "use 9 hitobj8", "wait 300", "expect frame merry 2", "take 14"};
// The window's ornaments arm the colour box's lock; solved, the box holds the sack.
inline const Steps colourBox{"go s22",       "expect flag ph5",        "open 14", "press clrbox", "solve puzzled1",
                             "expect frame colorbox 3", "take 10", "close",   "expect !held 14"};
// The sack holds the twig and the broom; it goes once both are out.
inline const Steps sack{"open 10", "take 11", "take 12", "close", "expect !held 10"};
// Both arms on the snowman: its hat springs up on the door key.
inline const Steps snowman{"use 11 hitobj3", "use 12 hitobj4", "wait 300", "expect frame toys 2", "take 13"};
inline const Steps door{"use 13 hitobj5"};
}  // namespace level4Way

// The stretches in the order the room's chain asks for them.
inline std::vector<const Steps*> level4Order() {
  using namespace level4Way;
  return {&starball, &bauble, &board, &sheet, &drawing, &chocolates, &chest, &carousel, &colourBox, &sack, &snowman, &door};
}

// Plays the stretches in order, up to and with `last`.
inline void playUntil(Level4Run& r, const Steps& last) { playUntil(r, level4Order(), last); }

}  // namespace sb::testing
