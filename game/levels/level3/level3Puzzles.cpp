// Level 3's puzzles, with the codes its art shows: three cycling-cell locks, the spinning reels
// and the tile-swap board.
#include "game/levels/level3/level3.h"

namespace sb {

void level3Puzzles(LevelData& d) {
  using V = LockSettings;
  d.puzzles = {
      // Digits; the stove's door shows them.
      lockPuzzle("puzzleb1", {.variant = V::B, .cellPrefix = "z", .frames = 10, .target = {6, 9, 8, 7}, .precondition = "use1",
                              .flag = "opennumber", .scene = "s4"}),
      // Symbols; the tree's lights show them.
      lockPuzzle("puzzleb2", {.variant = V::B, .cellPrefix = "z", .frames = 4, .target = {3, 2, 4, 1}, .precondition = "use5",
                              .flag = "opensymbol", .scene = "s15"}),
      // Colours; the mittens in "s33" show them.
      lockPuzzle("puzzleb3", {.variant = V::B, .cellPrefix = "z", .frames = 4, .target = {2, 1, 3, 4}, .precondition = "ph8",
                              .video = true, .flag = "opencolor", .child = "panel3_mc.clrbox", .frame = 3}),
      // The tin of item 11: six reels of 26 symbols; "s35" shows the six to stop on.
      reelsPuzzle("puzzlemov", {.cellPrefix = "z", .frames = 26, .target = {10, 15, 19, 5, 16, 8}, .precondition = "ph12",
                                .flag = "opendrag", .child = "panel4_mc.dragbox", .frame = 3, .video = false}),
      // The picture board in "s22": the card of item 7 shows the picture.
      swapPuzzle("puzzlerswap", {.tilePrefix = "s", .button = "r", .solution = {5, 7, 6, 4, 3, 2, 1, 8, 9, 10, 12, 11, 13, 14, 16, 15},
                                 .precondition = "ph6", .flag = "openswap", .operation = "freefun1", .scene = "s21", .video = true}),
  };
}

}  // namespace sb
