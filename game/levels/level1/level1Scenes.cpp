// Level 1's scenes, in the order of their frames, with what each set-up does on entry beyond the
// engine's own steps (back stack, buttons, hit zones, the start) that no single object owns;
// the objects of level1Objects.cpp add their wires and restores. Every scene also lets the
// pickups lying in it react and hides the pictures of items already taken.
#include <map>

#include "game/levels/level1/level1.h"

namespace sb {

namespace {

// The pieces of the room that a close-up sees beside its own, drawn there as pictures a finger
// wide and clear of the controls: a tap on one leads to the close-up where it works (the jack-in-
// the-box seen from the pump's corner leads to its own close-up, where its crank goes).
const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& seenBeside() {
  static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> table{
      {"s3", {{"fpot_mc", "s5"}}},
      {"s4", {{"tab_mc", "s25"}}},
      {"s5", {{"big_mc", "s3"}, {"ss", "s18"}}},
      {"s7", {{"ss", "s18"}}},
      {"s9", {{"pgiftRoom_mc", "s20"}}},
      {"s14", {{"ctree2_mc", "s10"}}},
      {"s15", {{"yac_mc", "s16"}}},
      {"s16", {{"pgiftRoom_mc", "s20"}}},
      {"s17", {{"pgiftRoom_mc", "s20"}, {"yac_mc", "s16"}}},
      {"s19", {{"gbot2_mc", "s6"}}},
      {"s20", {{"gif_mc", "s9"}, {"bas_mc", "s17"}}},
      {"s23", {{"book_mc", "s4"}, {"ss", "s18"}}},
      // (the little box, seen at the top of the door's close-up, lies under the hint button: no link)
      {"s24", {{"fpot_mc", "s5"}, {"cap_mc", "s26"}, {"tab_mc", "s25"}, {"ss", "s18"}, {"big_mc", "s3"}}},
      {"s25", {{"book_mc", "s4"}, {"tbox_mc", "s8"}}},
  };
  return table;
}

}  // namespace

std::vector<SceneSettings> level1Scenes() {
  const Input tap = Input::Tap;
  std::vector<SceneSettings> scenes{
      {.label = "s1", .links = {{"zhit", "s28", tap}}},
      {.label = "s2"},
      {.label = "s3"},
      {.label = "s4", .restores = {setIf({}, "p4")}},  // the story book seen arms the toy chest's lock
      {.label = "s5"},
      {.label = "s6"},
      {.label = "s7"},
      {.label = "s8", .restores = {hideIf({"a29"}, "bb_mc")}},  // the balloon gone from the shelf
      {.label = "s9"},
      {.label = "s10"},
      {.label = "s11"},
      {.label = "s12"},
      {.label = "s13"},
      {.label = "s14", .restores = {setIf({}, "p2")}},  // the window's frost seen arms the star box's lock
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
  for (auto& scene : scenes) {
    auto beside = seenBeside().find(scene.label);
    if (beside == seenBeside().end()) continue;
    for (const auto& [piece, where] : beside->second) scene.links.push_back({piece, where, tap});
  }
  return scenes;
}

}  // namespace sb
