// Level 1's locks: four cycling-cell locks and the light grid, with the codes its art shows.
#include "game/levels/level1/level1.h"

namespace sb {

void level1Locks(LevelData& d) {
  using V = LockSettings;
  d.locks = {
      //                 variant prefix frames target      precondition video flag   child             frame
      {"puzzle", {V::A, "n", 3, {1, 2, 3}, "a18", false, "a20", "draw_mc.l_mc", 2, "", ""}},     // the drawer, "s13"
      {"puzzle1", {V::A, "n", 4, {2, 3, 4}, "p4", true, "a10", "big_mc", 3, "", ""}},            // the toy chest, "s3"
      {"puzzle2", {V::A, "n", 3, {1, 2, 3}, "p2", false, "a22", "star_mc", 2, "", ""}},          // the star box, "s19"
      {"puzzle4", {V::A, "num", 10, {6, 3, 7, 2}, "a41", false, "a43", "btab_mc.num_mc", 2, "", ""}},  // "s11"
  };
  // The lantern's panes: an S of lit panes opens the door behind the grid, by candlelight.
  d.grids = {{"puzzle3",
              {"z", {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, "a36", "a37",
               "btab_mc.dor_mc", 2}}};
}

}  // namespace sb
