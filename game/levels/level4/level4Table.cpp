// Level 4's room on the shared table of levels 3 and 4: where its hit zones lead, the door's
// close-up that leads back to its wall, its panels, what freefun1 lets go, and its end, which
// saves nothing and hands over to the escape screen.
#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"

namespace sb {

RoomTable level4Table() {
  Room34 r;
  r.className = "level4";
  r.number = 4;
  r.items = 14;
  r.zoomarr = {"", "s1", "s3", "s5", "s8", "s18", "s19", "s22", "s26", "s30"};
  r.scenes = {"bg1", "s1", "s3", "s5", "s8", "s18", "s19", "s22", "s26", "s30", "s31"};
  r.backTo = {{"s31", "s30"}};
  // Panels 1..5: the bauble, the chocolates, the folded sheet, the colour box and the sack.
  r.panelItems = {2, 4, 6, 14, 10};
  // The drawing, once solved, lets the folded sheet (item 6) go.
  r.freefun1 = {"opendraw", "fr1", {6}};
  r.handOver = "escapepage";
  r.saves = false;
  r.exitShowsBlocker = false;  // the door's use showed it, and it stays
  return room34Table(r);
}

}  // namespace sb
