// Level 1's uses of items on the room's own targets, the four targets that take three items,
// the taps that need no item, and what each panel's icon shows as the panel closes.
#include "game/levels/level1/level1.h"

namespace sb {

namespace {
// Item 27 lights both the candle and the fire, and leaves once it has done both.
const Later item27Done{.ms = 100, .release = {27}, .releaseWhen = {"a36", "a41"}};
}  // namespace

void level1Uses(LevelData& d) {
  d.useGroups = {
      {"fpot_fun", {{{.item = 1, .scene = "s5", .mustShow = 1, .flag = "a12", .sendFrame = 2, .advert = true}}}},
      {"pclose_fun", {{{.item = 3, .scene = "s6", .mustShow = 1, .flag = "a11", .sendFrame = 2}}}},
      {"gbot_fun", {{{.item = 4, .scene = "s6", .mustShow = 1, .flag = "a30", .sendFrame = 2, .advert = true}}}},
      // The balloon floats up behind the blocker; the level follows it to its close-up.
      {"balon_fun",
       {{.rule = {.item = 6, .scene = "s21", .mustShow = 1, .flag = "a29", .sendFrame = 2, .advert = true},
         .later = {{.ms = 1500, .scene = "ss27"}}}}},
      {"sack_fun", {{{.item = 7, .mustShow = 1, .flag = "a38", .sendFrame = 2, .advert = true}}}},
      {"yac_fun", {{{.item = 8, .scene = "s16", .mustShow = 1, .flag = "a23", .sendFrame = 2, .advert = true}}}},
      {"lbox_fun", {{{.item = 9, .scene = "s12", .mustShow = 1, .flag = "a21", .send = "lbox_mc", .sendFrame = 2}}}},
      {"ctree_fun", {{{.item = 19, .scene = "s10", .mustShow = 1, .flag = "a18", .sendFrame = 2, .advert = true}}}},
      {"cand_fun",
       {{{.item = 26, .scene = "s28", .mustShow = 1, .flag = "a35", .sendFrame = 2}},
        {.rule = {.item = 27, .scene = "s28", .mustShow = 2, .flag = "a36", .sendFrame = 3, .release = false},
         .later = {item27Done}}}},
      {"fir_fun",
       {{{.item = 28, .scene = "s22", .mustShow = 1, .flag = "a39", .sendFrame = 2}},
        {{.item = 29, .scene = "s22", .mustShow = 2, .flag = "a40", .sendFrame = 3}},
        {.rule = {.item = 27, .scene = "s22", .mustShow = 6, .flag = "a41", .sendFrame = 7, .release = false},
         .later = {item27Done}}}},
      // The way out: from here the player cannot go back; the door's last frame ends the level.
      {"door_fun",
       {{.rule = {.item = 30, .scene = "s24", .mustShow = 1, .flag = "a44", .sendFrame = 2, .advert = true},
         .hidesBack = true}}},
  };

  // One item per slot; each target completes 100 ms after its last slot is filled. The box and
  // the gift let go of the picture that told how to fill them (items 21 and 14) 100 ms later.
  d.slotted = {
      {.operation = "box_fun", .slotPrefix = "jj", .items = {10, 13, 15}, .flags = {"a6", "a7", "a8"}, .advertSlot = 1,
       .base = {.when = {"p6"}}, .done = "a9", .send = "pan1_mc.rbox_mc", .advert = true,
       .later = {{.ms = 100, .release = {21}}}},
      {.operation = "s_fun", .slotPrefix = "s", .items = {18, 12, 5}, .flags = {"a14", "a15", "a16"},
       .base = {.scene = "s8"}, .done = "a17", .send = "tbox_mc", .advert = true},
      {.operation = "g_fun", .slotPrefix = "g", .items = {22, 2, 20}, .flags = {"a24", "a25", "a26"}, .advertSlot = 3,
       .base = {.scene = "s20", .when = {"p3"}}, .done = "a27", .send = "pgift_mc.pgift2_mc", .advert = true,
       .later = {{.ms = 100, .release = {14}}}},
      {.operation = "ice_fun", .slotPrefix = "e", .items = {11, 23, 24}, .flags = {"a31", "a32", "a33"},
       .done = "a34", .send = "pan2_mc.tbear_mc", .advert = true},
  };

  d.openers = {
      {.operation = "med_fun", .flag = "a13", .send = "s_mc", .hidesTapped = true},  // the cushion
      {.operation = "gif_fun", .flag = "a3", .send = "gif_mc", .hidesTapped = true},  // the ribbon
      {.operation = "pot_fun", .flag = "a28", .send = "pot_mc"},
      {.operation = "bas_fun", .flag = "a2", .send = "bas_mc"},
      {.operation = "shopa_fun", .flag = "a4", .send = "shopa_mc"},
      {.operation = "panch_fun", .flag = "a5", .send = "panch_mc"},
      {.operation = "cap_fun", .flag = "a1", .send = "cap_mc"},
      {.operation = "bfun7", .flag = "a45", .send = "shape.bok_mc", .frame = 8},  // the book's last page
  };

  // A panel's icon shows the progress made inside; once its contents are taken, the item goes.
  d.closeRules = {
      {.item = 14, .iconFrame = 2},
      {.item = 21, .iconFrame = 2},
      {.item = 17, .when = {"a6", "!a9"}, .iconChild = "jj1"},  // the box: what went in ...
      {.item = 17, .when = {"a7", "!a9"}, .iconChild = "jj2"},
      {.item = 17, .when = {"a8", "!a9"}, .iconChild = "jj3"},
      {.item = 17, .when = {"a9"}, .iconFrame = 2, .releaseWhen = {"temp20"}},  // ... and that it is open
      {.item = 16, .when = {"a31", "!a34", "!a32"}, .iconChild = "e1"},  // the bear, the same way
      {.item = 16, .when = {"a32", "!a34"}, .iconChild = "e2"},
      {.item = 16, .when = {"a33", "!a34"}, .iconChild = "e3"},
      {.item = 16, .when = {"a34"}, .iconFrame = 2, .releaseWhen = {"temp26"}},
      {.item = 25, .when = {"a38"}, .iconFrame = 3, .releaseWhen = {"temp28"}},  // the sack, once open
  };
}

}  // namespace sb
