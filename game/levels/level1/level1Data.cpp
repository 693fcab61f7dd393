// Level 1 gathered: its table, flags, scenes, uses, props and locks.
#include "game/levels/level1/level1.h"

namespace sb {

namespace {
void gather(LevelData& d) {
  d.room = level1Table();
  d.symbolPrefix = "l1_";
  // The taken flags temp1..temp30, `game` and `p5` are the engine's (see the table).
  d.flags = joined({flagFamily("a", 1, 45, {19, 42}),  // a19 and a42 are not used
                    flagNames({"p2", "p3", "p4", "p6"})});
  d.scenes = level1Scenes();
  // Two close-ups, once seen, arm a lock elsewhere: "s4" puzzle1, "s14" puzzle2 (their set-ups
  // set the flags, however the player comes in).
  level1Uses(d);
  // Props offer their pickups and hide the pictures of taken items on every frame; those of
  // the close-ups are drawn again, small, in the main views, where they only show.
  d.propsHoldItems = true;
  d.twinScenes = {"s1", "s2"};
  d.picturePrefix = "sobj";
  d.pictureSuffix = "_mc";
  d.props = level1Props();
  level1Objects(d);
  level1Locks(d);
}
}  // namespace

const LevelData& level1Data() { return gatheredData<gather>(); }

}  // namespace sb
