// Level 3's scenes, in the order of their frames, with what each set-up does on entry beyond the
// engine's own steps (back stack, back button, hit zones, the start) that no single piece owns;
// the pieces of level3Objects.cpp add their use targets and restores. Every scene also lets the
// pickups lying in it react and hides the pictures of items already taken.
#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

std::vector<SceneSettings> level3Scenes() {
  return {
      // The main view. Its start lifts the blocker on every entry; once the helicopter has its
      // battery its hit zone goes, and it flies (again, if the flight was left unfinished).
      {.label = "bg1",
       .restores = {hideIf({"use6"}, "hit12"), playIf({"use6", "!ph13"}, "helicoptor", 6), frameIf({"ph13"}, "helicoptor", 46)}},
      {.label = "s1"},
      {.label = "s3"},
      linkScene("s4", "bokk", "s5", "opennumber"),
      {.label = "s5"},
      {.label = "s8"},
      linkScene("s15", "hita", "s18", "opensymbol"),
      {.label = "s18"},
      {.label = "s19", .restores = {hideIf({"ph5"}, "hitobj3")}},  // the red box open: nothing more to use there
      {.label = "s20"},
      linkScene("s21", "hita1", "s22", "openswap"),
      {.label = "s22"},
      {.label = "s25"},
      {.label = "s26"},
      {.label = "s27"},
      // The wall with the way out: once the door is open its wall ends the level.
      linkScene("s30", "hita3", "s31", "use8"),
      {.label = "s31"},
      // Where the balloon found the star: the blocker of the balloon's flight lifts here.
      {.label = "s32", .restores = {hideIf({}, "stop_mc")}},
      // Two views that arm a puzzle by being seen: the mittens drying over the stove, and the
      // sampler on the wall.
      {.label = "s33", .restores = {setIf({}, "ph8")}},
      {.label = "s34"},
      {.label = "s35", .restores = {setIf({}, "ph12")}},
  };
}

}  // namespace sb
