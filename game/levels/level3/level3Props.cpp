// Level 3's props: the clips in its scenes and panels with frame scripts of their own, each
// described by a PropSettings under the art symbol it is drawn with (the level's prefix is added
// when they are registered). Every prop offers the pickups among its children and hides the
// pictures of taken items on each frame it shows (room34Data); in its twin scenes it is a
// picture that only shows its state.
#include <set>

#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"

namespace sb {

namespace {
std::set<std::string> elsewhere(std::initializer_list<const char*> home) { return sb::elsewhere(level3Table(), home); }
}  // namespace

std::vector<PropEntry> level3Props() {
  const Input press = Input::Press;
  std::vector<PropEntry> p;
  auto add = [&p](const char* symbol, PropSettings s) { p.push_back({symbol, std::move(s)}); };

  // ---- the room's pieces are declared as objects (level3Objects.cpp), but for these:
  // "bg1": the same helicopter, which flies across the room (frames 6 to 46 at the stage's rate,
  // started by the view's set-up) and lands by the stove with the torch; from there it leads to
  // its landing place. Elsewhere it shows where it is: on the cupboard (1), away (47) or landed.
  PropSettings flight;
  flight.frameIf(1, {"ph13"}, 46).frameIf(1, {"use6", "!ph13"}, 47);
  for (int f = 6; f < 46; ++f) flight.playsOn(f);
  flight.setFlag(46, "ph13").link(46, "zoom1", "s34", press).blocker(46, false);
  add("helicoptorRoom", std::move(flight.twinIn(elsewhere({"bg1"}))));
  // "s34": the torch where the helicopter set it down.
  add("parcel", PropSettings());
  // "s30": the wall with the way out, where the level ends.
  add("exitWall", exitWall34());

  // ---- the panels' contents (level-wide: they keep their state between openings)
  // Item 1: three lids pressed open one after another (ph2, ph3, ph4), then the innermost box
  // rises and opens on the match, the blocker up meanwhile.
  add("pbox", PropSettings()
                  .opener(1, "bbox", "ph2", 2)
                  .opener(2, "bbox1", "ph3", 3)
                  .opener(3, "bbox2", "ph4", 4)
                  .blocker(4, true)
                  .sequence(4, 7, step34)
                  .blocker(7, false));
  // Item 7: the folded card opens on the picture the board wants (ph6 arms the board).
  add("panel2_mc", PropSettings().opener(1, "cluk", "ph6", 2));
  // Item 8: its lid opens (ph7) on the colour lock; solved, the box is open on the battery.
  add("clrbox", PropSettings().opener(1, "brox", "ph7", 2));
  // Item 11: its front opens (ph10) on the reels; solved, the tin is open on the door key.
  add("dragbox", PropSettings().opener(1, "draabox", "ph10", 2));
  return p;
}

}  // namespace sb
