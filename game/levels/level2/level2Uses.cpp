// Level 2's uses of items on the tree's spots and the robot's places (the mechanisms with one use
// each are level2Objects.cpp's), the operation a pickup runs, and what each panel's icon shows as
// the panel closes.
#include "game/levels/level2/level2.h"

namespace sb {

namespace {

// 200 ms after the fifth decoration the tree opens in its own view and the hooks' tin goes.
Later treeDone() {
  return {.ms = 200, .scene = "zoom9", .operation = "freefun5", .ifNow = treeFinished(), .ifDue = {"!open5"}, .flag = "open5", .advert = true};
}

// 300 ms after each battery: once all four are in, the robot's view, and the pack goes when empty.
Later batteriesDone() {
  return {.ms = 300, .scene = "zoom23", .release = {16}, .releaseWhen = {"!gcout"}, .ifDue = numberedNames("use", 9, 12), .advert = true};
}

}  // namespace

void level2Uses(LevelData& d) {
  // The five decorations, each on its own spot of the tree, once the tin of hooks is open (before
  // that the spot shakes: not yet).
  const int decorations[5][2] = {{3, 2}, {5, 3}, {7, 4}, {6, 5}, {4, 6}};  // item, target
  for (int k = 0; k < 5; ++k) {
    const int item = decorations[k][0], target = decorations[k][1];
    d.sharedUses.push_back({.rule = {.item = item, .target = target, .flag = numbered("use", target), .when = {"gap6"},
                                     .send = numbered("tree.s", k + 1), .sendFrame = 2, .hideTarget = true},
                            .later = {treeDone()}});
  }
  // The battery pack, one battery a place, once all four are in hand (before that the place
  // shakes: not yet), each showing in its place and lighting its lamp on the robot above; the
  // pack stays until empty.
  for (int k = 1; k <= 4; ++k)
    d.sharedUses.push_back({.rule = {.item = 16, .target = k + 8, .flag = numbered("use", k + 8), .when = {"gvar"},
                                     .send = numbered("s", k), .sendFrame = 2, .alsoSend = {{numbered("green.s", k), 2}},
                                     .hideTarget = true, .release = false,
                                     .countedUse = true},
                            .later = {batteriesDone()}});

  // Taking the capsule lets the coin go, should it still be in hand.
  d.onPickup = {{14, "freefun1"}};

  // A panel's icon shows what was done inside; once its contents are out, the item goes, once.
  // (The tin's icon follows its panel as it changes: open, then one hook fewer.)
  d.closeRules = {
      // The card box shuts on a match begun, which keeps its pairs found; a finished one stays open.
      {.item = 8, .when = {"gap31"}, .iconFrame = 1, .send = "panel8.obj8", .sendFrame = 1, .next = true},
      {.item = 8, .when = {"gap1"}, .iconFrame = 2, .send = "panel8.obj8", .sendFrame = 3, .next = true},
      {.item = 8, .releaseWhen = {"th10"}, .releaseFlag = "a8"},
      {.item = 10, .when = {"gap2"}, .iconFrame = 2, .send = "panel10.obj10", .sendFrame = 2, .next = true},
      {.item = 10, .releaseWhen = {"th11"}, .releaseFlag = "a9"},
      {.item = 12, .when = {"gap3"}, .iconFrame = 6, .send = "panel12.obj12", .sendFrame = 6, .next = true},
      {.item = 12, .releaseWhen = {"th13"}, .releaseFlag = "a12"},
      {.item = 14, .when = {"gap35"}, .iconFrame = 3, .send = "panel14.obj14", .sendFrame = 2, .next = true},
      {.item = 14, .releaseWhen = {"k16", "th15"}, .releaseFlag = "a14"},
  };
}

}  // namespace sb
