// Level 1's props that no single object owns (the objects of level1Objects.cpp bring their own):
// the clips in its scenes and panels with frame scripts of their own, each described by a
// PropSettings under the art symbol it is drawn with (the level's prefix is added when they are
// registered). Every level-1 prop also offers its pickups and hides the pictures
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
      {"bas_mc", {"s15", "s20"}},
      {"bellsFar_mc", {"s3", "s11"}},
      {"big_mc", {"s5", "s7", "s18", "s24"}},
      {"book_mc", {"s23", "s24", "s25"}},
      {"cand_mc", {"s24", "ss27"}},
      {"cap_mc", {"s24"}},
      {"ctreeFoot_mc", {"s9", "s16", "s17", "s20"}},
      {"ctree_mc", {"s14"}},
      {"digitsFar_mc", {"s8", "s21"}},
      {"dor_mc", {"s8", "s13", "s21"}},
      {"draw_mc", {"s11"}},
      {"firebox_mc", {"s6", "s15", "s16"}},
      {"fpot_mc", {"s3", "s18", "s23", "s24"}},
      {"gbot_mc", {"s19"}},
      {"gif_mc", {"s20"}},
      {"gridFar_mc", {"s3", "s7", "s8", "s13", "s21"}},
      {"l_mc", {"s11"}},
      {"lbox2_mc", {"s24", "ss27"}},
      {"moonFar_mc", {"s6"}},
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

PropSettings level1Picture(const std::string& symbol) {
  PropSettings s;
  auto pictures = pictureIn().find(symbol);
  if (pictures != pictureIn().end()) {
    std::set<std::string> scenes = pictures->second;
    scenes.insert({"s1", "s2"});
    s.twinIn(std::move(scenes));
  }
  return s;
}

std::vector<PropEntry> level1Props() {
  const Input tap = Input::Tap, press = Input::Press;
  std::vector<PropEntry> p;
  auto add = [&p](const char* symbol, PropSettings s) { p.push_back({symbol, level1Picture(symbol).append(s)}); };

  // ---- the lower boughs of the tree, as the views by the floor see it
  add("ctreeFoot_mc", restored("a18", 5));

  // ---- targets that take three items
  // "s8": what went in shows first, so that a box entered again open still shows its three.
  add("tbox_mc", slots(PropSettings(), "s", {"a14", "a15", "a16"}, tap, "s_fun").append(restored("a17", 3).step(2, 100, 3)));
  add("pgift_mc", slots(PropSettings(), "g", {"a24", "a25", "a26"}, tap, "g_fun"));                         // "s20"
  add("pgiftRoom_mc", PropSettings().childFrameIf(1, {"a24"}, "gd1", 2).childFrameIf(1, {"a25"}, "gd2", 2).childFrameIf(1, {"a26"}, "gd3", 2));
  add("balloonUp_mc", restored("a29", 2));  // the balloon under the ceiling, seen beside the lantern
  add("pgift2_mc", restored("a27", 2));  // inside the gift, open once complete; holds item 27
  add("rbox_mc", slots(PropSettings(), "jj", {"", "", ""}, tap, "box_fun").neverTwin());  // the panel of item 17
  add("tbear_mc", slots(PropSettings(), "e", {"", "", ""}, press, "ice_fun").neverTwin());  // the panel of item 16

  // ---- restored looks of what the locks open, and the pictures of pieces seen elsewhere
  add("draw_mc", restored("a20", 2));
  add("l_mc", restored("a20", 2));
  add("star_mc", restored("a22", 2));
  add("big_mc", PropSettings().cellsOf(1, "n", 3, "puzzle1").append(restored("a10", 3)));  // its lock's cells on its plate
  add("dor_mc", restored("a37", 2));
  add("num_mc", restored("a43", 2));
  add("lbox2_mc", restored("a21", 4));  // the little box as the main view shows it
  add("book_mc", restored("a45", 2));   // the story book on its shelf, open once read to its end
  add("gbotRoom_mc", restored("a30", 2));  // the bottle on the cupboard, laid down once emptied
  add("shape", PropSettings().childFrameIf(1, {"a45"}, "bok_mc", 8));  // "s4": the book stays on its last page
  add("mhit", PropSettings().opener(1, "mhit_mc"));  // shows what is inside until the scene is left

  // ---- the locks as the views beside them see them: their cells show what the lock shows now,
  // and once it is solved its answer, for good
  add("bellsFar_mc", PropSettings().cellsOf(1, "n", 3, "puzzle"));
  add("digitsFar_mc", PropSettings().cellsOf(1, "num", 4, "puzzle4"));
  add("gridFar_mc", PropSettings().cellsOf(1, "z", 25, "puzzle3"));
  add("moonFar_mc", PropSettings().cellsOf(1, "n", 3, "puzzle2"));

  // ---- pickup holders: the common part only
  for (const char* holder : {"hold1_mc", "hold3_mc", "hold5_mc", "hold7_mc", "hold18_mc", "hold19_mc"}) add(holder, PropSettings());
  return p;
}

}  // namespace sb
