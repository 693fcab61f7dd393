// Level 1's props: the clips in its scenes and panels that have frame scripts of their own,
// each described by a PropSpec and registered for the art symbol it is drawn with.
//
// Every level-1 prop also does two things on each frame it shows: the pickups on that frame
// (children "thinks" + N) react to a tap and hide once taken, and the pictures of items
// already taken (children "sobj" + N + "_mc") hide. Most props of the close-ups are drawn again,
// small, in a main view; there they are pictures: their pickups hide once taken but are never
// taken from there, and they take no touches.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prop.h"
#include "levels/level1/level1.h"
#include "levels/level1/registerLevel1.h"

namespace sb {

namespace {

constexpr int mostFrames = 16;  // more than any level-1 prop has
const std::set<std::string> mainViews{"s1", "s2"};
const std::set<std::string> nowhere{};  // never a picture: the panels' props, and those a main view uses itself

level1* room(RoomLevel* l) { return dynamic_cast<level1*>(l); }

void itemsOnFrame(Prop& p, RoomLevel* l) {
  level1* r = room(l);
  if (!r) return;
  const bool picture = p.twin();
  for (const auto& c : p.children()) {
    if (c->nameNumber(r->table().pickupPrefix) < 1) continue;
    if (picture) r->hideIfTaken(*c);
    else r->offerPickup(*c);
  }
  r->hideTakenDisplays(p);
}

// The common part, added after a prop's own actions (which may move it to another frame
// first: then the frame it arrives on does this).
PropSpec finish(PropSpec s, std::set<std::string> pictureIn = mainViews) {
  for (int f = 1; f <= mostFrames; ++f) s.on(f, itemsOnFrame);
  s.twinIn(std::move(pictureIn));
  return s;
}

PropSpec::LevelOperation onLevel(void (level1::*member)(PointerEvent&)) {
  return [member](RoomLevel& l, Prop&, PointerEvent& ev) {
    if (level1* r = room(&l)) (r->*member)(ev);
  };
}

// ---------------------------------------------------------------- timed sequences

PropSpec pot() {  // fpot_mc, "s5": item 1 starts it
  PropSpec s;
  s.frameIf(1, {"a12"}, 4);
  s.sequence(2, 4, 500);
  return finish(s);
}

PropSpec tree() {  // ctree_mc, "s10": item 19 starts it
  PropSpec s;
  s.frameIf(1, {"a18"}, 5);
  s.sequence(2, 5, 400);
  return finish(s);
}

PropSpec bottle() {  // gbot_mc, "s6": item 4 starts it; frame 4 holds item 23
  PropSpec s;
  s.sequence(2, 4, 400);
  return finish(s);
}

PropSpec yac() {  // yac_mc, "s16": item 8 starts it; frame 6 holds item 22
  PropSpec s;
  s.sequence(2, 6, 400);
  return finish(s);
}

// lbox_mc: in "s12" item 9 opens it (frame 4 holds item 25); in "s28" it holds the candle and
// shows itself open once it was opened.
PropSpec littleBox() {
  PropSpec s;
  s.frameIf(1, {"a21"}, 4);
  s.sequence(2, 4, 400);
  return finish(s);
}

PropSpec candle() {  // cand_mc, in lbox_mc in "s28": item 26, then item 27 lights it
  PropSpec s;
  s.frameIf(1, {"a35"}, 2);
  s.frameIf(2, {"a36"}, 4);
  s.step(3, 100, 4);
  return finish(s);
}

// firebox_mc, "s22": item 28 (to frame 2), item 29 (frame 3, burning up to 6) and item 27
// (frame 7, to the lit fire on 9). Entered again it moves on by itself as far as the flags say.
PropSpec fireBox() {
  PropSpec s;
  s.frameIf(2, {"a40"}, 6);
  s.sequence(3, 6, 300);
  s.frameIf(6, {"a41"}, 9);
  s.step(7, 300, 8);
  s.step(8, 500, 9);
  return finish(s);
}

PropSpec sack() {  // sack_mc, in the panel of item 25: item 7 opens it; frame 3 holds item 28
  PropSpec s;
  s.step(2, 500, 3);
  return finish(s, nowhere);
}

// balon_mc: in "s21" item 6 sends it up behind the blocker; in "s1" it shows frame 6, where
// one hot spot leads to its close-up and one, until item 24 is taken, to the candle's.
PropSpec balloon() {
  PropSpec s;
  s.blocker(2, true);
  s.sequence(2, 6, 400);
  s.link(6, "kkk", "ss27", Input::Press);
  s.hideIf(6, {"temp24"}, "zhit2");
  s.call(6, "zhit2", Input::Tap, onLevel(&level1::zhit2_fun));
  s.blocker(7, false);
  return finish(s, nowhere);
}

PropSpec exitDoor() {  // fdoor_mc, "s24": item 30 opens it and its last frame ends the level
  PropSpec s;
  s.sequence(2, 4, 500);
  s.exit(4);
  return finish(s);
}

PropSpec closet() {  // pclose_mc, "s6": item 3 opens it
  PropSpec s;
  s.frameIf(1, {"a11"}, 3);
  s.step(2, 200, 3);
  return finish(s);
}

// ---------------------------------------------------------------- three-part targets

PropSpec slotBox() {  // tbox_mc, "s8": items 18, 12, 5 in s1..s3; opens on frame 3
  PropSpec s;
  s.frameIf(1, {"a17"}, 3);
  const char* flags[] = {"a14", "a15", "a16"};
  for (int n = 1; n <= 3; ++n) {
    std::string slot = numbered("s", n);
    s.childFrameIf(1, {flags[n - 1]}, slot, 2);
    s.call(1, slot, Input::Tap, onLevel(&level1::s_fun));
  }
  s.step(2, 100, 3);
  return finish(s);
}

PropSpec gift() {  // pgift_mc, "s20": items 22, 2, 20 in g1..g3
  PropSpec s;
  const char* flags[] = {"a24", "a25", "a26"};
  for (int n = 1; n <= 3; ++n) {
    std::string slot = numbered("g", n);
    s.childFrameIf(1, {flags[n - 1]}, slot, 2);
    s.call(1, slot, Input::Tap, onLevel(&level1::g_fun));
  }
  return finish(s);
}

PropSpec giftPicture() {  // the gift as the main view shows it: gd1..gd3
  PropSpec s;
  const char* flags[] = {"a24", "a25", "a26"};
  for (int n = 1; n <= 3; ++n) s.childFrameIf(1, {flags[n - 1]}, numbered("gd", n), 2);
  return finish(s);
}

PropSpec giftInside() {  // pgift2_mc: open once the gift is complete; holds item 27
  PropSpec s;
  s.frameIf(1, {"a27"}, 2);
  return finish(s);
}

PropSpec panelBox() {  // rbox_mc, in the panel of item 17: items 10, 13, 15 in jj1..jj3
  PropSpec s;
  for (int n = 1; n <= 3; ++n) s.call(1, numbered("jj", n), Input::Tap, onLevel(&level1::box_fun));
  return finish(s, nowhere);
}

PropSpec bear() {  // tbear_mc, in the panel of item 16: items 11, 23, 24 in e1..e3 (pressed)
  PropSpec s;
  for (int n = 1; n <= 3; ++n) s.call(1, numbered("e", n), Input::Press, onLevel(&level1::ice_fun));
  return finish(s, nowhere);
}

PropSpec sackPanel() {  // pan4_mc: its sack takes item 7
  PropSpec s;
  s.call(1, "sack_mc", Input::Tap, onLevel(&level1::sack_fun));
  return finish(s, nowhere);
}

// ---------------------------------------------------------------- restored looks

PropSpec shownOnceSet(const char* flag, int frame) {
  PropSpec s;
  s.frameIf(1, {flag}, frame);
  return finish(s);
}

PropSpec bookStand() {  // shape, "s4": the book stays on its last page once it was reached
  PropSpec s;
  s.childFrameIf(1, {"a45"}, "bok_mc", 8);
  return finish(s);
}

// bok_mc: pages b1_mc..b6_mc each turn one page; the last page b7_mc opens the book on
// frame 8, where item 2 lies.
PropSpec book() {
  PropSpec s;
  for (int f = 1; f <= 6; ++f) s.advanceOn(f, numbered("b", f, "_mc"));
  s.call(7, "b7_mc", Input::Press, [](RoomLevel& l, Prop&, PointerEvent&) {
    if (level1* r = room(&l)) r->bfun7();
  });
  return finish(s);
}

// A prop whose only behaviour is the common part: the clips that hold a pickup, the openers
// the level sends to frame 2, and their pictures in the main views.
PropSpec holder(std::set<std::string> pictureIn = mainViews) { return finish(PropSpec(), std::move(pictureIn)); }

PropSpec peekBox() {  // a hot spot mhit_mc shows what is inside until the scene is left
  PropSpec s;
  s.opener(1, "mhit_mc");
  return finish(s);
}

}  // namespace

// Each art symbol and the behaviour it is drawn for.
std::vector<std::pair<std::string, PropSpec>> level1Props() {
  return {
      // timed sequences
      {"fpot_mc", pot()},
      {"ctree_mc", tree()},
      {"gbot_mc", bottle()},
      {"yac_mc", yac()},
      {"lbox_mc", littleBox()},
      {"cand_mc", candle()},
      {"firebox_mc", fireBox()},
      {"sack_mc", sack()},
      {"balon_mc", balloon()},
      {"fdoor_mc", exitDoor()},
      {"pclose_mc", closet()},
      // three-part targets
      {"tbox_mc", slotBox()},
      {"pgift_mc", gift()},
      {"pgiftRoom_mc", giftPicture()},
      {"pgift2_mc", giftInside()},
      {"rbox_mc", panelBox()},
      {"tbear_mc", bear()},
      {"pan4_mc", sackPanel()},
      // restored looks
      {"draw_mc", shownOnceSet("a20", 2)},
      {"l_mc", shownOnceSet("a20", 2)},
      {"star_mc", shownOnceSet("a22", 2)},
      {"big_mc", shownOnceSet("a10", 3)},
      {"dor_mc", shownOnceSet("a37", 2)},
      {"num_mc", shownOnceSet("a43", 2)},
      {"lbox2_mc", shownOnceSet("a21", 4)},  // the little box as the main view shows it
      {"shape", bookStand()},
      {"bok_mc", book()},
      {"mhit", peekBox()},
      // pickup holders, openers and the main views' pictures
      {"hold1_mc", holder()},
      {"hold3_mc", holder()},
      {"hold5_mc", holder()},
      {"hold7_mc", holder()},
      {"hold18_mc", holder()},
      {"hold19_mc", holder()},
      {"s_mc", holder(nowhere)},  // item 12 is taken from the main view itself
      {"ss", holder()},
      {"pot_mc", holder()},
      {"shopa_mc", holder()},
      {"bas_mc", holder()},
      {"cap_mc", holder()},
      {"gif_mc", holder()},
      {"panch_mc", holder()},
      {"tab_mc", holder()},
      {"gbotRoom_mc", holder()},
  };
}

void registerLevel1(ClassRegistry& registry) {
  registry.add<level1>("level1");
  for (auto& [symbol, setup] : level1Props()) registry.add(symbol, Prop::factory(std::move(setup)));
}

}  // namespace sb
