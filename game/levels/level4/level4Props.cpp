// Level 4's props: the clips in its scenes and panels with frame scripts of their own, each
// described by a PropSettings under the art symbol it is drawn with (the level's prefix is added
// when they are registered). Every prop offers the pickups among its children and hides the
// pictures of taken items on each frame it shows (room34Data); in its twin scenes it is a
// picture that only shows its state.
#include <set>

#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"

namespace sb {

namespace {
std::set<std::string> elsewhere(std::initializer_list<const char*> home) { return sb::elsewhere(level4Table(), home); }
}  // namespace

std::vector<PropEntry> level4Props() {
  std::vector<PropEntry> p;
  auto add = [&p](const char* symbol, PropSettings s) { p.push_back({symbol, std::move(s)}); };

  // ---- the room's pieces. Each restores its own look from the flags as it arrives (so that any
  // view can show it as it is) and takes input only in its own close-up; those with one use
  // each are declared as objects (level4Objects.cpp).
  // "s19": the carousel with three empty places; once all three riders are on it turns and
  // its canopy opens on the colour box.
  add("merry", PropSettings()
                   .childFrameIf(1, {"use6"}, "h", 2)
                   .childFrameIf(1, {"use7"}, "i", 2)
                   .childFrameIf(1, {"use8"}, "aa", 2)
                   .frameIf(1, {"use6", "use7", "use8"}, 2)
                   .blocker(2, false)
                   .twinIn(elsewhere({"s19"})));
  // "s26": the snowman without arms; with both sticks in it tips its hat, the door key under it.
  add("toys", PropSettings()
                  .childFrameIf(1, {"use3"}, "stick1", 2)
                  .childFrameIf(1, {"use4"}, "stick2", 2)
                  .frameIf(1, {"use3", "use4"}, 2)
                  .blocker(2, false)
                  .twinIn(elsewhere({"s26"})));
  // "bg1": the fire on the hearth flares up at a touch, sparks flying, and settles again (a
  // picture of it in the other views).
  add("hearth", PropSettings().advanceOn(1, "poke").sequence(2, 6, 110).step(6, 110, 1).twinIn(elsewhere({"bg1"})));
  // "s30": the wall with the way out, where the level ends.
  add("exitWall", exitWall34());

  // ---- the panels' contents (level-wide: they keep their state between openings)
  // Item 2: the red bauble, pressed, opens in five steps on the crayon, the blocker up meanwhile.
  add("bauble", PropSettings().opener(1, "balls", "ph1", 2).blocker(2, true).sequence(2, 7, step34).blocker(7, false));
  // Item 4: the box of chocolates, pressed, opens in two steps on the little key.
  add("chocbox", PropSettings().opener(1, "chocolate", "ph2", 2).blocker(2, true).sequence(2, 4, step34).blocker(4, false));
  // Item 6: the folded sheet unfolds on the drawing's path (ph3 arms the drawing).
  add("panel3_mc", PropSettings().opener(1, "clues", "ph3", 2));
  // Item 14: the colour box's lid opens (ph4) on its lock; solved, it holds the sack.
  add("colorbox", PropSettings().opener(1, "clrbox", "ph4", 2));
  // Item 10: the sack's panel offers the two sticks until each is taken.
  add("panel5_mc", PropSettings());
  // The sack itself, as its icon, pickup and pictures show it: the sticks still in it stick out
  // (pictures of items taken hide); showing its frame 2 sends it straight back to frame 1,
  // which looks again.
  add("sack", PropSettings().frameIf(2, {}, 1));
  return p;
}

}  // namespace sb
