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

  // ---- the room's pieces. Each restores its own look from the flags as it arrives (so that any
  // view can show it as it is) and takes input only in its own close-up.
  // "s1": the cushion is pushed aside (ph1) and the nested boxes lie under it.
  add("pillow", PropSettings().frameIf(1, {"ph1"}, 2).opener(1, "pillow", "ph1", 2).twinIn(elsewhere({"s1"})));
  // "s3": the match lights the stove; its burning door shows the number lock's code.
  add("wood", steps34(5).frameIf(1, {"use1"}, 5).twinIn(elsewhere({"s3"})));
  // "s4": the box with the number lock; open (opennumber) it holds the pump. Shut, its lock's
  // plate shows the wheels as they were left, in every view of it.
  add("ripbox", PropSettings().cellsOf(1, "cell", 4, "puzzleb1").frameIf(1, {"opennumber"}, 2).twinIn(elsewhere({"s4"})));
  // "s8": the pump fills the balloon, which floats up off the star and takes the view there;
  // its last look (in "bg1" too) shows the star until taken and leads to it; once the star is
  // taken that link goes, so that it never leads to the empty shelf.
  // Seen from another close-up before it is filled, a touch on it leads to its own.
  add("balloon", PropSettings()
                     .leadsTo(1, "body", "s8", {"s15", "s20", "s26"})
                     .frameIf(1, {"use2"}, 5)
                     .sequence(2, 4, step34)
                     .after(4, step34, [](Prop&, RoomLevel* l) {
                       if (l) l->showScene("s32");
                     })
                     .blocker(5, false)
                     .hideIf(5, {"n4"}, "stary")
                     .link(5, "stary", "s32", press)
                     .twinIn(elsewhere({"s8", "bg1"})));
  // "s15": the cupboard with the symbol lock; open (opensymbol) it holds the scissors. Shut, its
  // lock shows the symbols as they were left, and seen whole from another close-up a touch on
  // the lock leads to it (where the room's own spots or the edge of the view take it, not).
  add("cupboard", PropSettings()
                      .cellsOf(1, "cell", 4, "puzzleb2")
                      .leadsTo(1, "plate", "s18", {"s25", "s27"})
                      .frameIf(1, {"opensymbol"}, 2)
                      .twinIn(elsewhere({"s15"})));
  // "s19": the scissors cut the ribbon; eight steps unwrap the present down to its red box,
  // pressed open (ph5) on the winding key.
  add("giftbox", steps34(10)
                     .frameIf(1, {"use3", "!ph5"}, 10)
                     .frameIf(1, {"ph5"}, 11)
                     .opener(10, "redd", "ph5", 11)
                     .twinIn(elsewhere({"s19"})));
  // "s20": the key winds the music box on the teddy's lap; it opens on the picture card. Seen
  // from another close-up before that, a touch on the music box leads to the teddy's.
  add("teddy", steps34(4)
                   .leadsTo(1, "musicbox", "s20", {"s8", "s15", "s26"})
                   .frameIf(1, {"use4"}, 4)
                   .twinIn(elsewhere({"s20"})));
  // "s21": the toy chest whose front is the picture board; open (openswap) it holds the
  // colour box.
  add("clrcups", PropSettings().frameIf(1, {"openswap"}, 2).twinIn(elsewhere({"s21"})));
  // "s25": the star tops the tree; its lights show the symbol lock's code.
  add("startree", steps34(4).frameIf(1, {"use5"}, 4).twinIn(elsewhere({"s25"})));
  // "s26": the battery wakes the helicopter, which lifts off and takes the view to the room.
  add("helicoptor", PropSettings().sequence(2, 5, step34).after(5, step34, [](Prop&, RoomLevel* l) {
    if (l) l->showScene("bg1");
  }));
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
  // "s27": the torch lights up under the sofa and the tin comes out.
  add("soffa", steps34(4).frameIf(1, {"use7"}, 4).twinIn(elsewhere({"s27"})));
  // "s31": the door of the way out (a picture of it elsewhere); "s30": its wall, where the
  // level ends.
  add("escapeway", door34("s30").frameIf(1, {"use8"}, 6).twinIn(elsewhere({"s31"})));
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
