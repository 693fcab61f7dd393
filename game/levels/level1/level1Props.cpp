// Level 1's props: the clips in its scenes and panels with frame scripts of their own, each
// described by a PropSettings under the art symbol it is drawn with (the level's prefix is added
// when they are registered). Every level-1 prop also offers its pickups and hides the pictures
// of taken items on each frame it shows, and is a picture without input in the main views,
// unless it is marked neverTwin (level1Data.cpp).
//
// A piece of the room that a close-up sees beside its own pieces is a clip there too, a picture
// of the piece restored from the same flags as the piece itself; pictureIn below names those
// close-ups (the art places the clips, and its generator refuses a picture this table lacks).
#include <map>

#include "game/levels/level1/level1.h"

namespace sb {

namespace {

// The close-ups where a prop is only a picture of itself, besides the main views.
const std::map<std::string, std::set<std::string>>& pictureIn() {
  static const std::map<std::string, std::set<std::string>> table{
      {"balloonUp_mc", {"s12", "s24", "s28"}},
      {"bas_mc", {"s15", "s16", "s20"}},
      {"big_mc", {"s5", "s7", "s18", "s24"}},
      {"book_mc", {"s23", "s24", "s25"}},
      {"cand_mc", {"s24"}},
      {"cap_mc", {"s24"}},
      {"ctreeFoot_mc", {"s9", "s16", "s17", "s20"}},
      {"ctree_mc", {"s14"}},
      {"dor_mc", {"s8", "s13", "s21"}},
      {"draw_mc", {"s11"}},
      {"firebox_mc", {"s6", "s15", "s16"}},
      {"fpot_mc", {"s3", "s18", "s23", "s24"}},
      {"gbot_mc", {"s19"}},
      {"gif_mc", {"s20"}},
      {"l_mc", {"s11"}},
      {"lbox2_mc", {"s24"}},
      {"num_mc", {"s8", "s13", "s21"}},
      {"panch_mc", {"s4"}},
      {"pclose_mc", {"s22"}},
      {"pgift2_mc", {"s9", "s16", "s17"}},
      {"pgift_mc", {"s9", "s16", "s17"}},
      {"pot_mc", {"s5", "s18", "s24"}},
      {"shopa_mc", {"s4", "s7", "s23", "s25"}},
      {"ss", {"s5", "s24"}},
      {"star_mc", {"s6"}},
      {"tab_mc", {"s24"}},
      {"tbox_mc", {"s7", "s21", "s25"}},
      {"yac_mc", {"s10", "s14", "s15", "s17", "s22"}},
  };
  return table;
}

PropSettings restored(const char* flag, int frame) {
  PropSettings s;
  s.frameIf(1, {flag}, frame);
  return s;
}

// The three slots of a target that takes one item each: each shows its item once it is in,
// and is wired to the target's operation.
PropSettings slots(PropSettings s, const char* prefix, std::vector<const char*> flags, Input input, const char* operation) {
  for (int n = 1; n <= static_cast<int>(flags.size()); ++n) {
    std::string slot = numbered(prefix, n);
    if (flags[static_cast<size_t>(n) - 1][0]) s.childFrameIf(1, {flags[static_cast<size_t>(n) - 1]}, slot, 2);
    s.call(1, slot, input, operation);
  }
  return s;
}

}  // namespace

std::vector<PropEntry> level1Props() {
  const Input tap = Input::Tap, press = Input::Press;
  std::vector<PropEntry> p;
  auto add = [&p](const char* symbol, PropSettings s) {
    auto pictures = pictureIn().find(symbol);
    if (pictures != pictureIn().end()) {
      std::set<std::string> scenes = pictures->second;
      scenes.insert({"s1", "s2"});
      s.twinIn(std::move(scenes));
    }
    p.push_back({symbol, std::move(s)});
  };

  // ---- timed sequences
  add("fpot_mc", restored("a12", 4).sequence(2, 4, 500));     // "s5": item 1 waters the flower
  add("ctree_mc", restored("a18", 5).sequence(2, 5, 400));    // "s10": item 19 lights the tree
  add("ctreeFoot_mc", restored("a18", 5));  // the tree's lower boughs, as the views by the floor see them
  add("gbot_mc", restored("a30", 4).sequence(2, 4, 400));    // "s6": item 4; frame 4 holds item 23
  add("yac_mc", restored("a23", 6).sequence(2, 6, 400));      // "s16": item 8; frame 6 holds item 22
  // lbox_mc: in "s12" item 9 opens it (frame 4 holds item 25); in "s28" it holds the candle.
  add("lbox_mc", restored("a21", 4).sequence(2, 4, 400));
  add("cand_mc", restored("a35", 2).frameIf(2, {"a36"}, 4).step(3, 100, 4));  // items 26, then 27
  // firebox_mc, "s22": item 28 (frame 2), item 29 (frame 3, burning up to 6) and item 27 (frame 7,
  // to the lit fire on 9). Entered again it moves on by itself as far as the flags say.
  add("firebox_mc", restored("a39", 2).frameIf(2, {"a40"}, 6).sequence(3, 6, 300).frameIf(6, {"a41"}, 9).step(7, 300, 8).step(8, 500, 9));
  add("sack_mc", PropSettings().step(2, 500, 3).neverTwin());  // the panel of item 25: frame 3 holds item 28
  // balon_mc: in "s21" item 6 sends it up behind the blocker; in "s1" it shows frame 6, where one
  // hot spot leads to its close-up and one, until item 24 is taken, to the candle's.
  add("balon_mc", PropSettings()
                      .blocker(2, true)
                      .sequence(2, 6, 400)
                      .link(6, "kkk", "ss27", press)
                      .hideIf(6, {"temp24"}, "zhit2")
                      .link(6, "zhit2", "s28", tap)
                      .blocker(7, false)
                      .neverTwin());
  add("fdoor_mc", PropSettings().sequence(2, 4, 500).exit(4));  // "s24": item 30; the last frame ends the level
  add("pclose_mc", restored("a11", 3).step(2, 200, 3));     // "s6": item 3 opens the cupboard

  // ---- targets that take three items
  add("tbox_mc", slots(restored("a17", 3).step(2, 100, 3), "s", {"a14", "a15", "a16"}, tap, "s_fun"));  // "s8"
  add("pgift_mc", slots(PropSettings(), "g", {"a24", "a25", "a26"}, tap, "g_fun"));                         // "s20"
  add("pgiftRoom_mc", PropSettings().childFrameIf(1, {"a24"}, "gd1", 2).childFrameIf(1, {"a25"}, "gd2", 2).childFrameIf(1, {"a26"}, "gd3", 2));
  add("balloonUp_mc", restored("a29", 2));  // the balloon under the ceiling, seen beside the lantern
  add("pgift2_mc", restored("a27", 2));  // inside the gift, open once complete; holds item 27
  add("rbox_mc", slots(PropSettings(), "jj", {"", "", ""}, tap, "box_fun").neverTwin());  // the panel of item 17
  add("tbear_mc", slots(PropSettings(), "e", {"", "", ""}, press, "ice_fun").neverTwin());  // the panel of item 16
  add("pan4_mc", PropSettings().call(1, "sack_mc", tap, "sack_fun").neverTwin());  // its sack takes item 7

  // ---- restored looks
  add("draw_mc", restored("a20", 2));
  add("l_mc", restored("a20", 2));
  add("star_mc", restored("a22", 2));
  add("big_mc", restored("a10", 3));
  add("dor_mc", restored("a37", 2));
  add("num_mc", restored("a43", 2));
  add("lbox2_mc", restored("a21", 4));  // the little box as the main view shows it
  add("book_mc", restored("a45", 2));   // the story book on its shelf, open once read to its end
  add("gbotRoom_mc", restored("a30", 2));  // the bottle on the cupboard, laid down once emptied
  add("shape", PropSettings().childFrameIf(1, {"a45"}, "bok_mc", 8));  // "s4": the book stays on its last page
  // bok_mc: pages b1_mc..b6_mc each turn one page; the last page b7_mc opens the book on frame 8,
  // where item 2 lies.
  PropSettings book;
  for (int f = 1; f <= 6; ++f) book.advanceOn(f, numbered("b", f, "_mc"));
  book.call(7, "b7_mc", press, "bfun7");
  add("bok_mc", std::move(book));
  add("mhit", PropSettings().opener(1, "mhit_mc"));  // shows what is inside until the scene is left

  // ---- openers and their pictures: each shows itself opened once its flag is set, wherever it is
  for (const auto& [symbol, flag] : std::vector<std::pair<const char*, const char*>>{
           {"ss", "a4"}, {"shopa_mc", "a4"}, {"pot_mc", "a28"}, {"bas_mc", "a2"}, {"cap_mc", "a1"},
           {"gif_mc", "a3"}, {"panch_mc", "a5"}, {"tab_mc", "a5"}})
    add(symbol, restored(flag, 2));
  // ---- pickup holders: the common part only
  for (const char* holder : {"hold1_mc", "hold3_mc", "hold5_mc", "hold7_mc", "hold18_mc", "hold19_mc"}) add(holder, PropSettings());
  add("s_mc", PropSettings().neverTwin());  // item 12 is taken from the main view itself
  return p;
}

}  // namespace sb
