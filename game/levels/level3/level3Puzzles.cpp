// Level 3's puzzles, with the codes its art shows: three cycling-cell locks, the spinning reels
// and the tile-swap board.
#include "game/levels/level3/level3.h"

namespace sb {

void level3Puzzles(LevelData& d) {
  using V = LockSettings;
  d.locks = {
      //                   variant prefix frames target      precondition video flag   child               frame op  scene
      {"puzzleb1", {V::B, "z", 10, {6, 9, 8, 7}, "use1", false, "opennumber", "", 0, "", "s4"}},  // digits; the stove's door
      {"puzzleb2", {V::B, "z", 4, {3, 2, 4, 1}, "use5", false, "opensymbol", "", 0, "", "s15"}},  // symbols; the tree's lights
      {"puzzleb3", {V::B, "z", 4, {2, 1, 3, 4}, "ph8", true, "opencolor", "panel3_mc.clrbox", 3, "", ""}},  // colours; "s33"
  };
  // The tin of item 11: six reels of 26 symbols; "s35" shows the six to stop on.
  d.reels = {{"puzzlemov",
              {.cellPrefix = "z", .frames = 26, .target = {10, 15, 19, 5, 16, 8}, .precondition = "ph12", .flag = "opendrag",
               .child = "panel4_mc.dragbox", .frame = 3, .video = false}}};
  // The picture board in "s22": the card of item 7 shows the picture.
  d.swaps = {{"puzzlerswap",
              {.tilePrefix = "s", .button = "r", .solution = {5, 7, 6, 4, 3, 2, 1, 8, 9, 10, 12, 11, 13, 14, 16, 15},
               .precondition = "ph6", .flag = "openswap", .operation = "freefun1", .scene = "s21", .video = true}}};
}

}  // namespace sb
