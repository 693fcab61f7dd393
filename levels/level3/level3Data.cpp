// Level 3 gathered: its table, flags, scenes, uses, props and puzzles.
#include "levels/level3/level3.h"

namespace sb {

const LevelData& level3Data() {
  static const LevelData data = [] {
    LevelData d;
    d.room = level3Table();
    d.symbolPrefix = "l3_";
    // The taken flags n1..n12, gameStart, panelvar1, fix and num are the engine's (the table).
    d.flags = flagFamily("ph", 1, 13, {9, 11});
    for (const auto& f : flagFamily("use", 1, 8)) d.flags.push_back(f);
    for (const auto& f : flagNames({"opennumber", "opensymbol", "openswap", "opencolor", "opendrag", "a2", "a9", "a12", "fr1"}))
      d.flags.push_back(f);
    d.scenes = level3Scenes();
    level3Uses(d);
    // Props offer their pickups and hide the pictures of taken items on every frame; where a
    // close-up's prop is seen again in another view it is a picture there (its twin scenes).
    d.propsHoldItems = true;
    d.picturePrefix = "pic";
    d.pictureSuffix = "_mc";
    d.props = level3Props();
    level3Puzzles(d);
    return d;
  }();
  return data;
}

}  // namespace sb
