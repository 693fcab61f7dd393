// Level 3's scenes, in the order of their frames: what each set-up wires and restores on entry,
// beyond the engine's own steps (back stack, back button, hit zones, the start). Every scene
// also lets the pickups lying in it react and hides the pictures of items already taken.
#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

namespace {
// The looks that the pieces seen from more than one view share.
Restore wood() { return frameIf({"use1"}, "wood", 5); }
Restore giftboxOpen() { return frameIf({"use3"}, "giftbox", 10); }
Restore giftboxEmpty() { return frameIf({"ph5"}, "giftbox", 11); }
Restore startree() { return frameIf({"use5"}, "startree", 4); }
Restore clrcups() { return frameIf({"openswap"}, "clrcups", 2); }
Restore teddy() { return frameIf({"use4"}, "teddy", 4); }
Restore pillow() { return frameIf({"ph1"}, "pillow", 2); }
Restore door() { return frameIf({"use8"}, "escapeway", 6); }
}  // namespace

std::vector<SceneSettings> level3Scenes() {
  return {
      // The main view. Its start lifts the blocker on every entry; once the helicopter has its
      // battery its hit zone goes, and it flies (again, if the flight was left unfinished).
      {.label = "bg1",
       .restores = {pillow(), wood(), frameIf({"use2"}, "balloon", 5), frameIf({"opennumber"}, "ripbox", 2),
                    frameIf({"opensymbol"}, "cupboard", 2), giftboxOpen(), giftboxEmpty(), teddy(), startree(), clrcups(),
                    hideIf({"use6"}, "hit12"), playIf({"use6", "!ph13"}, "helicoptor", 6), frameIf({"ph13"}, "helicoptor", 46),
                    frameIf({"use7"}, "soffa", 4), door()}},
      {.label = "s1", .restores = {pillow()}},
      targetScene("s3", 1, "use1", {wood()}),
      linkScene("s4", "bokk", "s5", "opennumber", {frameIf({"opennumber"}, "ripbox", 2)}),
      {.label = "s5"},
      targetScene("s8", 2, "use2", {frameIf({"use2"}, "balloon", 5)}),
      linkScene("s15", "hita", "s18", "opensymbol", {frameIf({"opensymbol"}, "cupboard", 2)}),
      {.label = "s18"},
      targetScene("s19", 3, "use3", {giftboxOpen(), hideIf({"ph5"}, "hitobj3"), giftboxEmpty()}),
      targetScene("s20", 4, "use4", {teddy()}),
      linkScene("s21", "hita1", "s22", "openswap", {clrcups()}),
      {.label = "s22"},
      targetScene("s25", 5, "use5", {startree()}),
      targetScene("s26", 6, "use6", {frameIf({"use6"}, "helicoptor", 5)}),
      targetScene("s27", 7, "use7", {frameIf({"use7"}, "soffa", 4)}),
      // The wall with the way out: once the door is open its wall ends the level.
      linkScene("s30", "hita3", "s31", "use8", {wood(), giftboxOpen(), giftboxEmpty(), clrcups(), startree(), door()}),
      targetScene("s31", 8, "use8", {door()}),
      // Where the balloon found the star: the blocker of the balloon's flight lifts here.
      {.label = "s32", .restores = {hideIf({}, "stop_mc"), teddy()}},
      // Two views that arm a puzzle by being seen: the mittens drying over the stove, and the
      // sampler on the wall.
      {.label = "s33", .restores = {setIf({}, "ph8")}},
      {.label = "s34", .restores = {wood(), giftboxOpen(), giftboxEmpty()}},
      {.label = "s35", .restores = {setIf({}, "ph12")}},
  };
}

}  // namespace sb
