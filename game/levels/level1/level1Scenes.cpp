// Level 1's scenes: what each set-up wires and restores on entry, beyond the engine's own
// steps (back stack, buttons, hit zones, the start). Every scene also lets the pickups lying
// in it react and hides the pictures of items already taken.
#include "game/levels/level1/level1.h"

namespace sb {

std::vector<SceneSettings> level1Scenes() {
  const Input tap = Input::Tap, press = Input::Press;
  return {
      {.label = "s1",
       .links = {{"zhit", "s28", tap}},
       .wires = {{"s1_mc", tap, "med_fun"}},
       .restores = {hideIf({"a13"}, "s1_mc"),  // the cushion stays off the chair once lifted
                    frameIf({"a13"}, "s_mc", 2), frameIf({"a5"}, "tab_mc", 2), frameIf({"a1"}, "cap_mc", 2),
                    frameIf({"a4"}, "ss", 2), frameIf({"a28"}, "pot_mc", 2), frameIf({"a29"}, "balon_mc", 6)}},
      {.label = "s2",
       .restores = {frameIf({"a3"}, "gif_mc", 2), frameIf({"a23"}, "yac_mc", 6), frameIf({"a30"}, "gbot_mc", 2),
                    frameIf({"a2"}, "bas_mc", 2), frameIf({"a39"}, "firebox_mc", 2)}},
      {.label = "s3"},
      {.label = "s4", .restores = {frameIf({"a45"}, "shape.bok_mc", 8)}},
      {.label = "s5", .wires = {{"fpot_mc", tap, "fpot_fun"}}, .restores = {frameIf({"a12"}, "fpot_mc", 4)}},
      {.label = "s6",
       .wires = {{"pclose_mc", tap, "pclose_fun"}, {"gbot_mc", press, "gbot_fun"}},
       .restores = {frameIf({"a11"}, "pclose_mc", 3), frameIf({"a30"}, "gbot_mc", 4)}},
      {.label = "s7", .wires = {{"pot_mc", tap, "pot_fun"}}, .restores = {frameIf({"a28"}, "pot_mc", 2)}},
      {.label = "s8", .restores = {hideIf({"a29"}, "bb_mc")}},
      {.label = "s9",
       .wires = {{"gg_mc", tap, "gif_fun"}},
       .restores = {hideIf({"a3"}, "gg_mc"),  // the ribbon stays off the present once untied
                    frameIf({"a3"}, "gif_mc", 2)}},
      {.label = "s10", .wires = {{"ctree_mc", tap, "ctree_fun"}}, .restores = {frameIf({"a18"}, "ctree_mc", 5)}},
      {.label = "s11"},
      {.label = "s12", .wires = {{"lbox_mc.lbox1_mc", tap, "lbox_fun"}}, .restores = {frameIf({"a21"}, "lbox_mc", 4)}},
      {.label = "s13"},
      {.label = "s14"},
      {.label = "s15"},
      {.label = "s16", .wires = {{"yac_mc", tap, "yac_fun"}}, .restores = {frameIf({"a23"}, "yac_mc", 6)}},
      {.label = "s17", .wires = {{"bas_mc", tap, "bas_fun"}}, .restores = {frameIf({"a2"}, "bas_mc", 2)}},
      {.label = "s18", .wires = {{"shopa_mc", tap, "shopa_fun"}}, .restores = {frameIf({"a4"}, "shopa_mc", 2)}},
      {.label = "s19"},
      {.label = "s20"},  // the gift wires its own slots
      {.label = "s21", .wires = {{"balon_mc", press, "balon_fun"}}, .restores = {frameIf({"a29"}, "balon_mc", 7)}},
      {.label = "s22", .wires = {{"firebox_mc", press, "fir_fun"}}, .restores = {frameIf({"a39"}, "firebox_mc", 2)}},
      {.label = "s23"},
      {.label = "s24", .wires = {{"fdoor_mc", tap, "door_fun"}}, .restores = {frameIf({"a44"}, "fdoor_mc", 4)}},
      {.label = "s25", .wires = {{"panch_mc", tap, "panch_fun"}}, .restores = {frameIf({"a5"}, "panch_mc", 2)}},
      {.label = "s26", .wires = {{"cap_mc", tap, "cap_fun"}}, .restores = {frameIf({"a1"}, "cap_mc", 2)}},
      {.label = "ss27", .restores = {hideIf({}, "stop_mc")}},
      {.label = "s28", .wires = {{"lbox_mc.cand_mc", tap, "cand_fun"}}, .restores = {hideIf({}, "stop_mc")}},
  };
}

}  // namespace sb
