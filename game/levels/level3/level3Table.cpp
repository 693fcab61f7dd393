// Level 3's room on the shared table of levels 3 and 4: where its hit zones lead, which
// close-ups lead back to another close-up, its panels and what freefun1 lets go.
#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

RoomTable level3Table() {
  Room34 r;
  r.className = "level3";
  r.number = 3;
  r.items = 12;
  r.zoomarr = {"",    "s1",  "s3",  "s4",  "s8",  "s15", "s19", "s20",  // 1..7
               "s21", "s25", "s30", "s33", "s26", "s35", "s27"};        // 8..14
  r.scenes = {"bg1", "s1",  "s3",  "s4",  "s5",  "s8",  "s15", "s18", "s19", "s20", "s21",
              "s22", "s25", "s26", "s27", "s30", "s31", "s32", "s33", "s34", "s35"};
  // The lock, the board and the door close-ups lead back to where they were opened from.
  r.backTo = {{"s5", "s4"}, {"s18", "s15"}, {"s22", "s21"}, {"s31", "s30"}};
  r.panelItems = {1, 7, 8, 11};
  // The board, once solved, lets the picture card (item 7) go.
  r.freefun1 = {"openswap", "fr1", {7}};
  r.handOver = "levelpage";
  r.saves = true;
  return room34Table(r);
}

}  // namespace sb
