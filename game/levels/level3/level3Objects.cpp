// Level 3's pieces, each declared once: the scene where it is used or opened, the item it takes
// on which use target, how it looks once used, the views that show it as a picture of itself,
// and its prop (game/room/roomObject.h). Every use of this room shows the blocker, starts its
// prop's steps, hides the target and lets the item go (room34.h).
#include <set>

#include "game/levels/common34/room34.h"
#include "game/levels/level3/level3.h"
#include "game/room/roomObject.h"

namespace sb {

namespace {
std::set<std::string> elsewhere(std::initializer_list<const char*> home) { return sb::elsewhere(level3Table(), home); }
// The item on use target M, as every use of this room goes; the teddy and the helicopter ask
// for no advert.
ObjectUse use(int item, int target, const char* flag, bool advert = true) {
  return {.item = item, .target = target, .flag = flag, .blocker = true, .advert = advert};
}
}  // namespace

void level3Objects(LevelData& d) {
  const Input press = Input::Press;

  // "s1": the cushion is pushed aside (ph1) and the nested boxes lie under it.
  object("pillow").in("s1").looks({"ph1"}, 2).seenIn("bg1")
      .plays(PropSettings().opener(1, "pillow", "ph1", 2).twinIn(elsewhere({"s1"})))
      .addTo(d);
  // "s3": the match lights the stove; its burning door shows the number lock's code.
  object("wood").in("s3").takes(use(2, 1, "use1")).looks({"use1"}, 5).seenIn({"bg1", "s30", "s34"})
      .plays(steps34(5).twinIn(elsewhere({"s3"})))
      .addTo(d);
  // "s4": the box with the number lock; open (opennumber) it holds the pump. Shut, its lock's
  // plate shows the wheels as they were left, in every view of it.
  object("ripbox").in("s4").looks({"opennumber"}, 2).seenIn("bg1")
      .plays(PropSettings().cellsOf(1, "cell", 4, "puzzleb1").twinIn(elsewhere({"s4"})))
      .addTo(d);
  // "s8": the pump fills the balloon, which floats up off the star and takes the view there;
  // its last look (in "bg1" too) shows the star until taken and leads to it; once the star is
  // taken that link goes, so that it never leads to the empty shelf. Seen from another close-up
  // before it is filled, a touch on it leads to its own.
  object("balloon").in("s8").takes(use(3, 2, "use2")).looks({"use2"}, 5).seenIn("bg1")
      .plays(PropSettings()
                 .leadsTo(1, "body", "s8", {"s15", "s20", "s26"})
                 .sequence(2, 4, step34)
                 .after(4, step34, [](Prop&, RoomLevel* l) {
                   if (l) l->showScene("s32");
                 })
                 .blocker(5, false)
                 .hideIf(5, {"n4"}, "stary")
                 .link(5, "stary", "s32", press)
                 .twinIn(elsewhere({"s8", "bg1"})))
      .addTo(d);
  // "s15": the cupboard with the symbol lock; open (opensymbol) it holds the scissors. Shut, its
  // lock shows the symbols as they were left, and seen whole from another close-up a touch on
  // the lock leads to it.
  object("cupboard").in("s15").looks({"opensymbol"}, 2).seenIn("bg1")
      .plays(PropSettings().cellsOf(1, "cell", 4, "puzzleb2").leadsTo(1, "plate", "s18", {"s25", "s27"}).twinIn(elsewhere({"s15"})))
      .addTo(d);
  // "s19": the scissors cut the ribbon; eight steps unwrap the present down to its red box,
  // pressed open (ph5) on the winding key.
  object("giftbox").in("s19").takes(use(5, 3, "use3")).looks({"use3", "!ph5"}, 10).looks({"ph5"}, 11)
      .seenIn({"bg1", "s30", "s34"})
      .plays(steps34(10).opener(10, "redd", "ph5", 11).twinIn(elsewhere({"s19"})))
      .addTo(d);
  // "s20": the key winds the music box on the teddy's lap; it opens on the picture card. Seen
  // from another close-up before that, a touch on the music box leads to the teddy's.
  object("teddy").in("s20").takes(use(6, 4, "use4", false)).looks({"use4"}, 4).seenIn({"bg1", "s32"})
      .plays(steps34(4).leadsTo(1, "musicbox", "s20", {"s8", "s15", "s26"}).twinIn(elsewhere({"s20"})))
      .addTo(d);
  // "s21": the toy chest whose front is the picture board; open (openswap) it holds the colour box.
  object("clrcups").in("s21").looks({"openswap"}, 2).seenIn({"bg1", "s30"}).plays(PropSettings().twinIn(elsewhere({"s21"}))).addTo(d);
  // "s25": the star tops the tree; its lights show the symbol lock's code.
  object("startree").in("s25").takes(use(4, 5, "use5")).looks({"use5"}, 4).seenIn({"bg1", "s30"})
      .plays(steps34(4).twinIn(elsewhere({"s25"})))
      .addTo(d);
  // "s26": the battery wakes the helicopter, which lifts off and takes the view to the room
  // (where "helicoptorRoom" flies on, level3Props.cpp).
  object("helicoptor").in("s26").takes(use(9, 6, "use6", false)).looks({"use6"}, 5)
      .plays(PropSettings().sequence(2, 5, step34).after(5, step34, [](Prop&, RoomLevel* l) {
        if (l) l->showScene("bg1");
      }), false)
      .addTo(d);
  // "s27": the torch lights up under the sofa and the tin comes out.
  object("soffa").in("s27").takes(use(10, 7, "use7")).looks({"use7"}, 4).seenIn("bg1")
      .plays(steps34(4).twinIn(elsewhere({"s27"})))
      .addTo(d);
  // "s31": the door of the way out (a picture of it elsewhere); "s30": its wall, where the
  // level ends.
  object("escapeway").in("s31").takes(use(12, 8, "use8")).looks({"use8"}, 6).seenIn({"bg1", "s30"})
      .plays(door34("s30").twinIn(elsewhere({"s31"})))
      .addTo(d);
}

}  // namespace sb
