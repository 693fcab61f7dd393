// Level 3 gathered: its table, flags, scenes, uses, props and puzzles.
#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

namespace {
void gather(LevelData& d) {
  // The taken flags n1..n12, gameStart, panelvar1, fix and num are the engine's (the table).
  room34Data(d, level3Table(), "l3_",
             joined({flagFamily("ph", 1, 13, {9, 11}), flagFamily("use", 1, 8),
                     flagNames({"opennumber", "opensymbol", "openswap", "opencolor", "opendrag", "a2", "a9", "a12", "fr1"})}));
  d.scenes = level3Scenes();
  level3Uses(d);
  d.props = level3Props();
  level3Objects(d);
  level3Puzzles(d);
}
}  // namespace

const LevelData& level3Data() { return gatheredData<gather>(); }

}  // namespace sb
