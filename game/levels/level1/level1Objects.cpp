// Level 1's objects, each declared once: where it is touched, what it takes and sets, how it
// looks once used, where else it is seen and what it plays. Their declarations write the scenes'
// wires and restores, the uses and openers and the props (game/room/roomObject.h); what is left
// in level1Scenes.cpp, level1Uses.cpp and level1Props.cpp is what no single object owns.
#include "game/levels/level1/level1.h"
#include "game/room/roomObject.h"

namespace sb {

namespace {

// Item 27 lights both the candle and the fire, and leaves once it has done both.
const Later item27Done{.ms = 100, .release = {27}, .releaseWhen = {"a36", "a41"}};

}  // namespace

void level1Objects(LevelData& d) {
  const Input tap = Input::Tap, press = Input::Press;

  // ---- the main view "s1"
  // The cushion on the armchair lifts off for good; the seat shows item 12.
  object("s_mc").in("s1").touchedBy(tap, "s1_mc").opens("a13", 2, true).looks({"a13"}, 2).plays(PropSettings().neverTwin(), false).addTo(d);

  // ---- things that open at a touch, and the pictures of them elsewhere
  object("pot_mc").in("s7").opens("a28").looks({"a28"}, 2).seenIn("s1").plays(level1Picture("pot_mc")).addTo(d);
  // The knitting basket is seen whole beside the jack-in-the-box, and its cloth lifts there too.
  object("bas_mc").in("s17").alsoIn("s16").opens("a2").looks({"a2"}, 2).seenIn("s2").plays(level1Picture("bas_mc")).addTo(d);
  object("shopa_mc").in("s18").opens("a4").looks({"a4"}, 2).plays(level1Picture("shopa_mc")).addTo(d);
  object("ss").looks({"a4"}, 2).seenIn("s1").plays(level1Picture("ss")).addTo(d);  // the same awning, seen by the door
  object("panch_mc").in("s25").opens("a5").looks({"a5"}, 2).plays(level1Picture("panch_mc")).addTo(d);
  object("tab_mc").looks({"a5"}, 2).seenIn("s1").plays(level1Picture("tab_mc")).addTo(d);  // the same jar, on the table
  object("cap_mc").in("s26").opens("a1").looks({"a1"}, 2).seenIn("s1").plays(level1Picture("cap_mc")).addTo(d);
  // The ribbon comes off the present for good.
  object("gif_mc").in("s9").touchedBy(tap, "gg_mc").opens("a3", 2, true).looks({"a3"}, 2).seenIn("s2").plays(level1Picture("gif_mc")).addTo(d);
  // The story book: pages b1_mc..b6_mc each turn one page; the last page b7_mc opens the book on
  // frame 8, where item 2 lies, for good.
  RoomObject book = object("shape.bok_mc");
  PropSettings pages;
  for (int f = 1; f <= 6; ++f) pages.advanceOn(f, numbered("b", f, "_mc"));
  pages.call(7, "b7_mc", press, book.openOperation());
  book.opens("a45", 8).looks({"a45"}, 8).seenIn("s4").plays(std::move(pages), false).addTo(d);

  // ---- things an item is used on, each in its own close-up
  object("fpot_mc").in("s5").touchedBy(tap)  // item 1 waters the flower
      .takes({.item = 1, .flag = "a12", .from = 1, .advert = true})
      .looks({"a12"}, 4)
      .plays(level1Picture("fpot_mc").sequence(2, 4, 500))
      .addTo(d);
  object("pclose_mc").in("s6").touchedBy(tap)  // item 3 opens the cupboard
      .takes({.item = 3, .flag = "a11", .from = 1})
      .looks({"a11"}, 3)
      .plays(level1Picture("pclose_mc").step(2, 200, 3))
      .addTo(d);
  object("gbot_mc").in("s6").touchedBy(press)  // item 4 empties the bottle; frame 4 holds item 23
      .takes({.item = 4, .flag = "a30", .from = 1, .advert = true})
      .looks({"a30"}, 4)
      .seenIn("s2", 2)
      .plays(level1Picture("gbot_mc").sequence(2, 4, 400))
      .addTo(d);
  object("yac_mc").in("s16").touchedBy(tap)  // item 8; frame 6 holds item 22
      .takes({.item = 8, .flag = "a23", .from = 1, .advert = true})
      .looks({"a23"}, 6)
      .seenIn("s2")
      .plays(level1Picture("yac_mc").sequence(2, 6, 400))
      .addTo(d);
  // The little box: in "s12" item 9 opens it (frame 4 holds item 25); in "s28" it holds the candle.
  object("lbox_mc").in("s12").touchedBy(tap, "lbox_mc.lbox1_mc")
      .takes({.item = 9, .flag = "a21", .from = 1})
      .looks({"a21"}, 4)
      .plays(level1Picture("lbox_mc").sequence(2, 4, 400))
      .addTo(d);
  object("ctree_mc").in("s10").touchedBy(tap)  // item 19 lights the tree
      .takes({.item = 19, .flag = "a18", .from = 1, .advert = true})
      .looks({"a18"}, 5)
      .plays(level1Picture("ctree_mc").sequence(2, 5, 400))
      .addTo(d);
  // The balloon: item 6 sends it up behind the blocker and the level follows it to its close-up;
  // in "s1" it shows frame 6, where one hot spot leads to its close-up and one, until item 24
  // is taken, to the candle's.
  object("balon_mc").in("s21").touchedBy(press)
      .takes({.item = 6, .flag = "a29", .from = 1, .advert = true, .later = {{.ms = 1500, .scene = "ss27"}}})
      .looks({"a29"}, 7)
      .seenIn("s1", 6)
      .plays(PropSettings()
                 .blocker(2, true)
                 .sequence(2, 6, 400)
                 .link(6, "kkk", "ss27", press)
                 .hideIf(6, {"temp24"}, "zhit2")
                 .link(6, "zhit2", "s28", tap)
                 .blocker(7, false)
                 .neverTwin(),
             false)
      .addTo(d);
  // The candle in the little box: item 26 sets it up, item 27 lights it.
  object("lbox_mc.cand_mc").in("s28").touchedBy(tap)
      .takes({.item = 26, .flag = "a35", .from = 1})
      .takes({.item = 27, .flag = "a36", .from = 2, .to = 3, .release = false, .later = {item27Done}})
      .plays(level1Picture("cand_mc").frameIf(1, {"a35"}, 2).frameIf(2, {"a36"}, 4).step(3, 100, 4))
      .addTo(d);
  // The fire box, "s22": item 28 (frame 2), item 29 (frame 3, burning up to 6) and item 27 (frame
  // 7, to the lit fire on 9). Entered again it moves on by itself as far as the flags say.
  object("firebox_mc").in("s22").touchedBy(press)
      .takes({.item = 28, .flag = "a39", .from = 1})
      .takes({.item = 29, .flag = "a40", .from = 2, .to = 3})
      .takes({.item = 27, .flag = "a41", .from = 6, .to = 7, .release = false, .later = {item27Done}})
      .looks({"a39"}, 2)
      .seenIn("s2")
      // Seen beside another close-up's pieces, its light washes over them but takes none of their touches.
      .plays(level1Picture("firebox_mc").frameIf(2, {"a40"}, 6).sequence(3, 6, 300).frameIf(6, {"a41"}, 9).step(7, 300, 8).step(8, 500, 9)
                 .passesTouchesAsTwin())
      .addTo(d);
  // The way out: from here the player cannot go back; the door's last frame ends the level.
  object("fdoor_mc").in("s24").touchedBy(tap)
      .takes({.item = 30, .flag = "a44", .from = 1, .advert = true, .hidesBack = true})
      .looks({"a44"}, 4)
      .plays(PropSettings().sequence(2, 4, 500).exit(4), false)
      .addTo(d);
  // The sack in the panel of item 25: item 7 opens it (frame 3 holds item 28). Its panel passes
  // the touch on.
  RoomObject sack = object("sack_mc");
  sack.takes({.item = 7, .flag = "a38", .from = 1, .advert = true}).plays(PropSettings().step(2, 500, 3).neverTwin()).addTo(d);
  d.props.push_back({"pan4_mc", PropSettings().call(1, "sack_mc", tap, sack.useOperation()).neverTwin()});
}

}  // namespace sb
