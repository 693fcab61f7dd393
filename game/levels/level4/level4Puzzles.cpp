// Level 4's puzzles, with the answers its art shows: the five-cell lock in the colour box and
// the trace drawing on the rose board.
#include "game/levels/level4/level4.h"

namespace sb {

void level4Puzzles(LevelData& d) {
  using V = LockSettings;
  d.puzzles = {
      // Five ornaments a cell; the stockings over the mantel ("s22") show the five to set.
      lockPuzzle("puzzled1", {.variant = V::B, .cellPrefix = "z", .frames = 5, .target = {5, 2, 1, 3, 4}, .precondition = "ph5",
                              .flag = "opencolor", .child = "panel4_mc.colorbox", .frame = 3}),
      // The rose board: from the bud in its middle out to the top leaf and back, to the right
      // leaf and back, then to the left leaf, never touching a thorn; the folded sheet shows the way.
      // The crayon's line is drawn wide and bright, so that it shows over the green stems.
      tracePuzzle("puzzleddraw", {.marker = "man", .surface = "mc", .mark = "ball", .checkpointPrefix = "r", .path = {1, 2, 1, 4, 1, 3},
                                  .forbiddenPrefix = "a", .forbidden = 4, .homeX = -0.1, .homeY = -22.15, .glideMs = 500,
                                  .lineWidth = 9, .lineColor = {0.9, 0.16, 0.2, 0.92}, .precondition = "ph3", .flag = "opendraw",
                                  .operation = "freefun1", .child = "rosepuz", .frame = 3, .video = false,
                                  .completionDelayMs = 200}),
  };
}

}  // namespace sb
