// Level 4's pieces with one use each, declared once: the scene where the item goes, the use
// target that takes it, how the piece looks once used, the views that show it as a picture of
// itself, and its prop (game/room/roomObject.h). The carousel and the snowman, filled part by
// part, are level4Uses.cpp's.
#include <set>

#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"
#include "game/room/roomObject.h"

namespace sb {

namespace {
std::set<std::string> elsewhere(std::initializer_list<const char*> home) { return sb::elsewhere(level4Table(), home); }
}  // namespace

void level4Objects(LevelData& d) {
  // "s3": the star key turns in the glass star ball, which opens on the red bauble.
  object("starball").in("s3").takes({.item = 1, .target = 1, .flag = "use1", .blocker = true, .advert = true})
      .looks({"use1"}, 3).seenIn({"bg1", "s30"})
      .plays(steps34(3).twinIn(elsewhere({"s3"})))
      .addTo(d);
  // "s5": the rose board. The crayon draws its figure on it, and the drawing can start at once:
  // there the drawing is a live puzzle (frame 2); in every other view the board shows the same
  // figure as a picture (frame 4), so that no puzzle runs where the player is not. Solved, it
  // opens on the chocolates (frame 3).
  object("rosepuz").in("s5").takes({.item = 3, .target = 9, .flag = "use9", .advert = true})
      .plays(PropSettings().frameIf(1, {"opendraw"}, 3).frameIf(1, {"use9", "!opendraw"}, 2, 4).twinIn(elsewhere({"s5"})))
      .addTo(d);
  // "s18": the little key opens the blue chest in five steps; it holds the three riders.
  object("bluebox").in("s18").takes({.item = 5, .target = 2, .flag = "use2", .blocker = true})
      .looks({"use2"}, 7).seenIn("bg1")
      .plays(steps34(7).twinIn(elsewhere({"s18"})))
      .addTo(d);
  // "s31": the front door, the way out (a picture of it elsewhere); "s30": its wall, where the
  // level ends.
  object("escapeway").in("s31").takes({.item = 13, .target = 5, .flag = "use5", .blocker = true, .advert = true})
      .looks({"use5"}, 6).seenIn({"bg1", "s30"})
      .plays(door34("s30").twinIn(elsewhere({"s31"})))
      .addTo(d);
}

}  // namespace sb
