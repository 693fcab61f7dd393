// Level 1's locks: four cycling-cell locks and the light grid, with the codes its art shows.
#include "game/levels/level1/level1.h"

namespace sb {

void level1Locks(LevelData& d) {
  using V = LockSettings;
  d.puzzles = {
      // The drawer in "s13": three symbols; the story book in "s4" shows them.
      lockPuzzle("puzzle", {.variant = V::A, .cellPrefix = "n", .frames = 3, .target = {1, 2, 3}, .precondition = "a18",
                            .flag = "a20", .child = "draw_mc.l_mc", .frame = 2}),
      // The toy chest in "s3": three of four symbols.
      lockPuzzle("puzzle1", {.variant = V::A, .cellPrefix = "n", .frames = 4, .target = {2, 3, 4}, .precondition = "p4",
                             .video = true, .flag = "a10", .child = "big_mc", .frame = 3}),
      // The star box in "s19": the window's frost in "s14" shows its three.
      lockPuzzle("puzzle2", {.variant = V::A, .cellPrefix = "n", .frames = 3, .target = {1, 2, 3}, .precondition = "p2",
                             .flag = "a22", .child = "star_mc", .frame = 2}),
      // The cabinet's drawer in "s11": four digits.
      lockPuzzle("puzzle4", {.variant = V::A, .cellPrefix = "num", .frames = 10, .target = {6, 3, 7, 2}, .precondition = "a41",
                             .flag = "a43", .child = "btab_mc.num_mc", .frame = 2}),
      // The lantern's panes: an S of lit panes opens the door behind the grid, by candlelight.
      gridPuzzle("puzzle3", {.cellPrefix = "z",
                             .target = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
                             .precondition = "a36", .flag = "a37", .child = "btab_mc.dor_mc", .frame = 2}),
  };
}

}  // namespace sb
