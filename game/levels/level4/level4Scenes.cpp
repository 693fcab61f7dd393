// Level 4's scenes, in the order of their frames: what each set-up wires and restores on entry,
// beyond the engine's own steps (back stack, back button, hit zones, the start). Every scene
// also lets the pickups lying in it react and hides the pictures of items already taken (the
// sheet and the star key in the main view, the sheet on the mantel in "s22").
//
// The rose board restores itself wherever it is seen (level4Props.cpp): in its own close-up its
// drawing is a puzzle, elsewhere a picture of one, so no view but "s5" ever holds a live one.
#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"

namespace sb {

namespace {
// The looks that the pieces seen from more than one view share.
std::vector<Restore> merry() {
  return {frameIf({"use6"}, "merry.h", 2), frameIf({"use7"}, "merry.i", 2), frameIf({"use8"}, "merry.aa", 2),
          frameIf({"use6", "use7", "use8"}, "merry", 2)};
}
std::vector<Restore> toys() {
  return {frameIf({"use3"}, "toys.stick1", 2), frameIf({"use4"}, "toys.stick2", 2), frameIf({"use3", "use4"}, "toys", 2)};
}
}  // namespace

std::vector<SceneSettings> level4Scenes() {
  return {
      // The main view. Its start lifts the blocker on every entry.
      {.label = "bg1", .restores = joined<Restore>({merry(), toys()})},
      // Where the star key lies, by the door.
      {.label = "s1"},
      {.label = "s3"},
      // The rose board: the crayon puts its drawing on it.
      {.label = "s5"},
      // Where the folded sheet lies, on the mantel.
      {.label = "s8"},
      {.label = "s18"},
      // The carousel: three places, one use target each.
      {.label = "s19",
       .targets = {useTarget(6), useTarget(7), useTarget(8)},
       .restores = joined<Restore>({{hideIf({"use6"}, useTarget(6)), hideIf({"use7"}, useTarget(7)), hideIf({"use8"}, useTarget(8))}, merry()})},
      // The stockings over the mantel: seeing them arms the colour box's lock.
      {.label = "s22", .restores = {setIf({}, "ph5")}},
      // The snowman: two sticks, one use target each.
      {.label = "s26",
       .targets = {useTarget(3), useTarget(4)},
       .restores = joined<Restore>({{hideIf({"use3"}, useTarget(3)), hideIf({"use4"}, useTarget(4))}, toys()})},
      // The wall with the way out: once the door is open its wall ends the level.
      linkScene("s30", "hita", "s31", "use5", merry()),
      {.label = "s31"},
  };
}

}  // namespace sb
