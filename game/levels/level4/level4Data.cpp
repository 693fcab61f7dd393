// Level 4 gathered: its table, flags, scenes, uses, props and puzzles.
#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"

namespace sb {

namespace {
void gather(LevelData& d) {
  // The taken flags n1..n14, gameStart, panelvar1, fix and num are the engine's (the table).
  room34Data(d, level4Table(), "l4_",
             joined({flagFamily("ph", 1, 5), flagFamily("use", 1, 9),
                     flagNames({"opendraw", "opencolor", "a3", "a5", "a10", "a11", "fr1"})}));
  d.scenes = level4Scenes();
  level4Uses(d);
  d.props = level4Props();
  level4Objects(d);
  level4Puzzles(d);
}
}  // namespace

const LevelData& level4Data() { return gatheredData<gather>(); }

}  // namespace sb
