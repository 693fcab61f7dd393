// Level 1's four targets that take three items, and what each panel's icon shows as the panel
// closes (the uses of single objects and the taps that need no item are the objects'
// own: level1Objects.cpp).
#include "game/levels/level1/level1.h"

namespace sb {

void level1Uses(LevelData& d) {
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
