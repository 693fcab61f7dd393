// Level 1's scenes, in the order of their frames, with what each set-up does on entry beyond the
// engine's own steps (back stack, buttons, hit zones, the start) that no single object owns;
// the objects of level1Objects.cpp add their wires and restores. Every scene also lets the
// pickups lying in it react and hides the pictures of items already taken.
#include "game/levels/level1/level1.h"

namespace sb {

std::vector<SceneSettings> level1Scenes() {
  const Input tap = Input::Tap;
  return {
      {.label = "s1", .links = {{"zhit", "s28", tap}}},
      {.label = "s2"},
      {.label = "s3"},
      {.label = "s4"},
      {.label = "s5"},
      {.label = "s6"},
      {.label = "s7"},
      {.label = "s8", .restores = {hideIf({"a29"}, "bb_mc")}},  // the balloon gone from the shelf
      {.label = "s9"},
      {.label = "s10"},
      {.label = "s11"},
      {.label = "s12"},
      {.label = "s13"},
      {.label = "s14"},
      {.label = "s15"},
      {.label = "s16"},
      {.label = "s17"},
      {.label = "s18"},
      {.label = "s19"},
      {.label = "s20"},  // the gift wires its own slots
      {.label = "s21"},
      {.label = "s22"},
      {.label = "s23"},
      {.label = "s24"},
      {.label = "s25"},
      {.label = "s26"},
      {.label = "ss27", .restores = {hideIf({}, "stop_mc")}},
      {.label = "s28", .restores = {hideIf({}, "stop_mc")}},
  };
}

}  // namespace sb
