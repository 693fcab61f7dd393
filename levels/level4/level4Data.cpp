// Level 4 gathered: its table, flags, scenes, uses, props and puzzles.
#include "levels/level4/level4.h"

namespace sb {

const LevelData& level4Data() {
  static const LevelData data = [] {
    LevelData d;
    d.room = level4Table();
    d.symbolPrefix = "l4_";
    // The taken flags n1..n14, gameStart, panelvar1, fix and num are the engine's (the table).
    d.flags = flagFamily("ph", 1, 5);
    for (const auto& f : flagFamily("use", 1, 9)) d.flags.push_back(f);
    for (const auto& f : flagNames({"opendraw", "opencolor", "a3", "a5", "a10", "a11", "fr1"})) d.flags.push_back(f);
    d.scenes = level4Scenes();
    level4Uses(d);
    // Props offer their pickups and hide the pictures of taken items on every frame; where a
    // close-up's prop is seen again in another view it is a picture there (its twin scenes).
    d.propsHoldItems = true;
    d.picturePrefix = "pic";
    d.pictureSuffix = "_mc";
    d.props = level4Props();
    level4Puzzles(d);
    return d;
  }();
  return data;
}

}  // namespace sb
