// Level 2's mechanisms with one use each, declared once: the close-up where the item goes, the
// use target that takes it, how the piece looks once used, the views that show it and its prop
// (game/room/roomObject.h). Every prop of this room is itself only in its own close-up and a
// picture of itself everywhere else (level2Props.cpp).
#include "game/levels/level2/level2.h"
#include "game/room/roomObject.h"

namespace sb {

namespace {
PropSettings own(const char* scene) { return PropSettings().ownScenes({scene}); }
}  // namespace

void level2Objects(LevelData& d) {
  // "zoom2": the drumstick beats the drum in four steps behind the blocker; its top springs open
  // on the tin of hooks.
  object("drum").in("zoom2").takes({.item = 1, .target = 1, .flag = "use1", .advert = true})
      .looks({"use1"}, 6).seenIn("bg1")
      .plays(own("zoom2").blocker(2, true).sequence(2, 6, 300).blocker(6, false).pickup(6, "thing2"))
      .addTo(d);
  // "zoom15": the coin slot; the coin drops through in two steps and the machine's view follows.
  object("pink").in("zoom15").takes({.item = 13, .target = 8, .flag = "use8", .advert = true})
      .looks({"use8"}, 2)
      .plays(own("zoom15").blocker(2, true).step(2, 300, 3).setFlag(3, "gap4", 300).showScene(3, "zoom16", 300), false)
      .addTo(d);
  // "zoom26": the clock's face; with its hand (2) it is the dial.
  object("clock").in("zoom26").takes({.item = 9, .target = 13, .flag = "use13"}).looks({"use13"}, 2).plays(own("zoom26")).addTo(d);
  // "zoom28": the key in the front door's lock: it turns in three steps, the bolt goes back, and
  // the door's view follows. From here there is no way back.
  object("door").in("zoom28").takes({.item = 24, .target = 14, .flag = "use14", .advert = true, .hidesBack = true})
      .plays(own("zoom28").blocker(2, true).sequence(2, 5, 300).blocker(5, true).showScene(5, "zoom27", 300))
      .addTo(d);
}

}  // namespace sb
