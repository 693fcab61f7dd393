// Level 3's props: the clips in its scenes and panels with frame scripts of their own, each
// described by a PropSpec under the art symbol it is drawn with (the level's prefix is added
// when they are registered). Every prop offers the pickups among its children and hides the
// pictures of taken items on each frame it shows (level3Data.cpp); in its twin scenes it is a
// picture that only shows its state.
#include "levels/common34/room34.h"
#include "levels/level3/level3.h"

namespace sb {

std::vector<PropEntry> level3Props() {
  const Input press = Input::Press;
  std::vector<PropEntry> p;
  auto add = [&p](const char* symbol, PropSpec s) { p.push_back({symbol, std::move(s)}); };

  // ---- the room's pieces, from their close-ups
  // "s1": the cushion is pushed aside (ph1) and the nested boxes lie under it.
  add("pillow", PropSpec().opener(1, "pillow", "ph1", 2).twinIn({"bg1", "s33"}));
  // "s3": the match lights the stove; its burning door shows the number lock's code.
  add("wood", steps34(5).twinIn({"bg1", "s30", "s34"}));
  // "s4": the box with the number lock; open (opennumber) it holds the pump.
  add("ripbox", PropSpec().twinIn({"bg1"}));
  // "s8": the pump fills the balloon, which floats up off the star and takes the view there;
  // its last look (also in "bg1") shows the star until taken and leads to it.
  add("balloon", PropSpec()
                     .sequence(2, 4, step34)
                     .after(4, step34, [](Prop&, RoomLevel* l) {
                       if (l) l->showScene("s32");
                     })
                     .blocker(5, false)
                     .link(5, "stary", "s32", press));
  // "s15": the cupboard with the symbol lock; open (opensymbol) it holds the scissors.
  add("cupboard", PropSpec().twinIn({"bg1"}));
  // "s19": the scissors cut the ribbon; eight steps unwrap the present down to its red box,
  // pressed open (ph5) on the winding key.
  add("giftbox", steps34(10).opener(10, "redd", "ph5", 11).twinIn({"bg1", "s30", "s34"}));
  // "s20": the key winds the music box on the teddy's lap; it opens on the picture card.
  add("teddy", steps34(4).twinIn({"bg1", "s27", "s32"}));
  // "s21": the toy chest whose front is the picture board; open (openswap) it holds the
  // colour box.
  add("clrcups", PropSpec().twinIn({"bg1", "s30"}));
  // "s25": the star tops the tree; its lights show the symbol lock's code.
  add("startree", steps34(4).twinIn({"bg1", "s30", "s33"}));
  // "s26": the battery wakes the helicopter, which lifts off and takes the view to the room.
  add("helicoptor", PropSpec().sequence(2, 5, step34).after(5, step34, [](Prop&, RoomLevel* l) {
    if (l) l->showScene("bg1");
  }));
  // "bg1": the same helicopter flies across the room (frames 6 to 46 at the stage's rate) and
  // lands by the stove with the torch; from there it leads to its landing place.
  PropSpec flight;
  for (int f = 6; f < 46; ++f) flight.playsOn(f);
  flight.setFlag(46, "ph13").link(46, "zoom1", "s34", press).blocker(46, false);
  add("helicoptorRoom", std::move(flight));
  // "s34": the torch where the helicopter set it down.
  add("parcel", PropSpec());
  // "s27": the torch lights up under the sofa and the tin comes out.
  add("soffa", steps34(4).twinIn({"bg1"}));
  // "s31" and "bg1": the door of the way out; "s30": its wall, where the level ends.
  add("escapeway", door34("s30").twinIn({"bg1"}));
  add("exitWall", exitWall34());

  // ---- the panels' contents (level-wide: they keep their state between openings)
  // Item 1: three lids pressed open one after another (ph2, ph3, ph4), then the innermost box
  // rises and opens on the match, the blocker up meanwhile.
  add("pbox", PropSpec()
                  .opener(1, "bbox", "ph2", 2)
                  .opener(2, "bbox1", "ph3", 3)
                  .opener(3, "bbox2", "ph4", 4)
                  .blocker(4, true)
                  .sequence(4, 7, step34)
                  .blocker(7, false));
  // Item 7: the folded card opens on the picture the board wants (ph6 arms the board).
  add("panel2_mc", PropSpec().opener(1, "cluk", "ph6", 2));
  // Item 8: its lid opens (ph7) on the colour lock; solved, the box is open on the battery.
  add("clrbox", PropSpec().opener(1, "brox", "ph7", 2));
  // Item 11: its front opens (ph10) on the reels; solved, the tin is open on the door key.
  add("dragbox", PropSpec().opener(1, "draabox", "ph10", 2));
  return p;
}

}  // namespace sb
