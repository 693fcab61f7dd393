// Level 2 gathered: its table, flags, scenes, uses, props and puzzles.
#include "game/levels/level2/level2.h"

namespace sb {

namespace {
void gather(LevelData& d) {
  d.room = level2Table();
  d.symbolPrefix = "l2_";
  // The taken flags th1..th15 and th20..th25, k16..k19, gcout, gvar, `gamestart`, `panelvar1`
  // and `num` are the engine's (see the table).
  d.flags = joined({flagFamily("use", 1, 14, {7}), flagFamily("gap", 1, 7), flagNames({"gap31", "gap35", "gap39"}),
                    flagFamily("open", 1, 5), flagFamily("fr", 1, 5), flagNames({"a8", "a9", "a12", "a14", "ll9"}),
                    flagFamily("i", 1, 16, {}, FlagDecl::Number)});
  d.scenes = level2Scenes();
  level2Uses(d);
  d.props = level2Props();  // each itself in its own close-up, a picture everywhere else
  level2Objects(d);
  level2Puzzles(d);
}
}  // namespace

const LevelData& level2Data() { return gatheredData<gather>(); }

}  // namespace sb
