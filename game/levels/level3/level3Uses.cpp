// What each of level 3's panels' icons shows as the panel closes (the uses of items on the
// room's pieces are the pieces' own: level3Objects.cpp).
#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

void level3Uses(LevelData& d) {
  // A panel's icon shows what was done inside; once the item's contents are taken it goes, once.
  // An icon comes back only while its item is in hand (the engine keeps it so), which matters
  // for the picture card: the board lets it go 300 ms after it is solved, open panel or not.
  d.closeRules = {
      // the nested boxes: three lids, then the match
      {.item = 1, .when = {"ph4"}, .iconFrame = 7, .releaseWhen = {"n2", "!a2"}, .releaseFlag = "a2"},
      {.item = 1, .when = {"ph3"}, .iconFrame = 3},
      {.item = 1, .when = {"ph2"}, .iconFrame = 2},
      // the picture card, unfolded
      {.item = 7, .when = {"ph6"}, .iconFrame = 2},
      // the colour box: shut again while its lock is unsolved, open once solved
      {.item = 8, .when = {"opencolor"}, .iconFrame = 2, .releaseWhen = {"n9", "!a9"}, .send = "panel3_mc.clrbox",
       .sendFrame = 3, .releaseFlag = "a9"},
      {.item = 8, .when = {"ph7"}, .iconFrame = 1, .send = "panel3_mc.clrbox", .sendFrame = 1},
      // the tin of reels, the same way
      {.item = 11, .when = {"opendrag"}, .iconFrame = 2, .releaseWhen = {"n12", "!a12"}, .send = "panel4_mc.dragbox",
       .sendFrame = 3, .releaseFlag = "a12"},
      {.item = 11, .when = {"ph10"}, .iconFrame = 1, .send = "panel4_mc.dragbox", .sendFrame = 1},
  };
}

}  // namespace sb
