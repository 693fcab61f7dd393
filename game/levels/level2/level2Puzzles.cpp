// Level 2's puzzles: the memory match in the card box, the five-cell and four-cell locks, and
// the needle dial on the clock, with the settings their clues in the art show.
#include "game/levels/level2/level2.h"

namespace sb {

void level2Puzzles(LevelData& d) {
  using V = LockSettings;
  d.puzzles = {
      // The toy box in "zoom14": five number wheels, 1 to 26; item 11's card shows the numbers.
      // Each wheel is drawn with a way up above and a way down below: its lower third counts back.
      lockPuzzle("joy2", {.variant = V::C, .cellPrefix = "s", .frames = 26, .target = {10, 15, 25, 3, 5}, .precondition = "th11",
                          .video = true, .flag = "open2", .operation = "freefun2", .scene = "zoom13", .countsBack = true}),
      // The green box in "zoom20": four symbol tiles; the unfolded star of item 15 shows them.
      lockPuzzle("joy3", {.variant = V::C, .cellPrefix = "s", .frames = 4, .target = {4, 3, 1, 2}, .precondition = "gap7",
                          .flag = "open3", .operation = "freefun3", .scene = "zoom19"}),
      matchPuzzle("joy1", {.cardPrefix = "s", .cards = 16, .firstFace = 2, .lastFace = 9, .dealDelayMs = 300, .mismatchMs = 500,
                           .solvedDelayMs = 900, .numberPrefix = "i", .video = false, .flag = "open1", .child = "panel8.obj8",
                           .frame = 3}),
      // The clock's dial: the five gems of the group panel, in the order that panel shows them;
      // the third and fourth may come either way round.
      dialPuzzle("joy4", {.needle = "smallneedle1", .tip = "kit1", .zonePrefix = "hit", .zones = 11, .order = {{1}, {2}, {3, 4}, {5}},
                          .lampPrefix = "s", .lampGlow = Glow{Color{1, 0.8, 0.35, 1}, 1, 10, 10, 6, 3}, .needleOffset = 100,
                          .gate = "gap39", .solvedDelayMs = 300, .video = false, .flag = "open4", .operation = "freefun4",
                          .scene = "zoom25"}),
  };
}

}  // namespace sb
