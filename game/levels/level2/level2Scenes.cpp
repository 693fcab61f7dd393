// Level 2's scenes: what each set-up wires and restores on entry, beyond the engine's own steps
// (back stack, back button, hit zones, the start). The items lying about the room sit in small
// holders (level2Props.cpp), which offer them in their own close-up and only show them, until
// taken, everywhere else.
#include "game/levels/level2/level2.h"

namespace sb {

namespace {

const Input tap = Input::Tap;

// The tree: its decorations, open once all five are on (with the hooks' tin opened), emptied
// once items 8 and 9 are out.
std::vector<Restore> treeLook(const std::string& tree) {
  std::vector<Restore> r;
  for (int k = 1; k <= 5; ++k) r.push_back(frameIf({numbered("use", k + 1)}, tree + "." + numbered("s", k), 2));
  r.push_back(frameIf(treeFinished(), tree, 2));
  r.push_back(frameIf({"th8", "th9"}, tree, 3));
  return r;
}

// The robot: a lamp per battery, open once all four are in.
std::vector<Restore> robotLook() {
  std::vector<Restore> r;
  for (int k = 1; k <= 4; ++k) r.push_back(frameIf({numbered("use", k + 8)}, numbered("green.s", k), 2));
  r.push_back(frameIf(numberedNames("use", 9, 12), "green", 2));
  return r;
}

}  // namespace

std::vector<SceneSettings> level2Scenes() {
  const std::vector<Restore> room = joined<Restore>(
      {{frameIf({"open2"}, "box", 2), frameIf({"gap5"}, "ggg", 6), frameIf({"open3"}, "gbox", 2)},
       treeLook("tree"),
       robotLook(),
       {frameIf({"use13"}, "ripp.clock1", 2), frameIf({"open4"}, "ripp", 2)}});
  std::vector<Restore> lamps;
  for (int k = 1; k <= 4; ++k) {
    lamps.push_back(hideIf({numbered("use", k + 8)}, numbered("hitstobj", k + 8)));
    lamps.push_back(frameIf({numbered("use", k + 8)}, numbered("s", k), 2));
  }
  return {
      // The room shows every piece as it was left.
      {.label = "bg1", .restores = room},
      {.label = "zoom1"},
      {.label = "zoom2"},
      {.label = "zoom4"},
      {.label = "zoom5"},
      {.label = "zoom6"},
      {.label = "zoom8"},
      {.label = "zoom9",
       .links = {{"ccc1", "zoom10", tap}},
       .restores = joined<Restore>({treeLook("tree"), {hideIf(treeFinished(), "ccc1")}})},
      {.label = "zoom10"},  // the tree close-up wires its own spots
      {.label = "zoom11"},
      {.label = "zoom13", .links = {{"ccc2", "zoom14", tap}}, .restores = {hideIf({"open2"}, "ccc2"), frameIf({"open2"}, "box", 2)}},
      {.label = "zoom14"},
      {.label = "zoom15"},
      // The machine opens on every entry once the coin has gone in, until it has opened: a visit
      // cut short during its opening does not lose item 14.
      {.label = "zoom16",
       .links = {{"ccc3", "zoom15", tap}},
       .restores = {hideIf({"gap4"}, "ccc3"), setIf({"gap4", "!gap5"}, "ll9"), frameIf({"gap4", "!gap5"}, "ggg", 4),
                    frameIf({"gap5"}, "ggg", 6)}},
      {.label = "zoom19", .links = {{"ccc4", "zoom20", tap}}, .restores = {hideIf({"open3"}, "ccc4"), frameIf({"open3"}, "gbox", 2)}},
      {.label = "zoom20"},
      {.label = "zoom22"},
      {.label = "zoom23", .links = {{"ccc5", "zoom24", tap}}, .restores = joined<Restore>({robotLook(), {hideIf(numberedNames("use", 9, 12), "ccc5")}})},
      {.label = "zoom24", .targets = numberedNames("hitstobj", 9, 12), .restores = lamps},
      {.label = "zoom25",
       .links = {{"ccc6", "zoom26", tap}},
       .restores = {frameIf({"use13"}, "ripp.clock1", 2), hideIf({"open4"}, "ccc6"), frameIf({"open4"}, "ripp", 2)}},
      {.label = "zoom26"},
      // The door: once unlocked, the way to its lock closes and the door opens to the end.
      {.label = "zoom27",
       .links = {{"www", "zoom28", tap}},
       .restores = {hideIf({"use14"}, "www"), frameIf({"use14"}, "door1", 7)}},
      {.label = "zoom28"},
      {.label = "zoom29"},
  };
}

}  // namespace sb
