#pragma once
// Level 1: a room with two main views ("s1" and "s2") and 26 close-ups, thirty items, five
// inspection panels, four targets that take three items each and five locks.
//
// The engine (RoomLevel) does the walking, the strip, pickups, selection and panels from the
// table in level1Table.cpp. This class adds the room itself: its flags, what each scene wires
// and restores as it is entered, the uses of items on the room's own targets, the four
// three-part targets, and what each panel's icon shows when the panel closes. The props (the
// clips with frame scripts of their own) are described in level1Props.cpp.
#include <array>
#include <string>

#include "engine/roomLevel.h"

namespace sb {

RoomTable level1Table();

// A family member's name: prefix, number, suffix ("b" 3 "_mc" gives "b3_mc").
inline std::string numbered(const std::string& prefix, int n, const std::string& suffix = "") {
  std::string name = prefix;
  name.append(std::to_string(n)).append(suffix);
  return name;
}

class level1 : public RoomLevel {
 public:
  level1() : RoomLevel(level1Table()) {}

  // ---- flags (the taken flags temp1..temp30, `game` and `p5` are the engine's)
  std::array<bool, 46> a{};  // a1..a45; a19 and a42 are not used
  bool p2 = false;  // "s14" seen: arms the lock puzzle2
  bool p3 = false;  // the panel of item 14 seen: arms the gift
  bool p4 = false;  // "s4" seen: arms the lock puzzle1
  bool p6 = false;  // the panel of item 21 seen: arms the box in the panel of item 17

  // ---- navigation
  void zhit2_fun(PointerEvent&);  // the balloon's hot spot in "s1": the candle's close-up
  void pa_fun();                  // after the balloon: its close-up "ss27"

  // ---- uses of items on the room's targets (tap unless noted)
  void fpot_fun(PointerEvent&);    // item 1 on the pot in "s5"
  void pclose_fun(PointerEvent&);  // item 3 in "s6"
  void gbot_fun(PointerEvent&);    // item 4 on the bottle in "s6" (press)
  void balon_fun(PointerEvent&);   // item 6 on the balloon in "s21" (press)
  void sack_fun(PointerEvent&);    // item 7 on the sack in the panel of item 25
  void yac_fun(PointerEvent&);     // item 8 in "s16"
  void lbox_fun(PointerEvent&);    // item 9 on the little box in "s12"
  void ctree_fun(PointerEvent&);   // item 19 on the tree in "s10"
  void cand_fun(PointerEvent&);    // items 26 and 27 on the candle in "s28"
  void fir_fun(PointerEvent&);     // items 28, 29 and 27 on the fire box in "s22" (press)
  void door_fun(PointerEvent&);    // item 30 on the way out in "s24"
  void fun27();                    // item 27 leaves once it has lit both candle and fire

  // ---- taps that need no item
  void med_fun(PointerEvent&);
  void gif_fun(PointerEvent&);
  void pot_fun(PointerEvent&);
  void bas_fun(PointerEvent&);
  void shopa_fun(PointerEvent&);
  void panch_fun(PointerEvent&);
  void cap_fun(PointerEvent&);
  void bfun7();  // the book's last page

  // ---- the four targets that take three items, one per slot
  void box_fun(PointerEvent&);  // the box in the panel of item 17: slots jj1..jj3 (tap)
  void s_fun(PointerEvent&);    // the box in "s8": slots s1..s3 (tap)
  void g_fun(PointerEvent&);    // the gift in "s20": slots g1..g3 (tap)
  void ice_fun(PointerEvent&);  // the bear in the panel of item 16: slots e1..e3 (press)

  // Hides every item display (sobjN_mc) under `holder` whose item has been taken.
  void hideTakenDisplays(Clip& holder);

 protected:
  void defineRoom() override;
  void beforeHitZone(int n) override;
  void panelClosed(const PanelSpec& panel) override;

 private:
  struct Slotted {
    const char* prefix;       // the slots' names: prefix + 1..3
    std::array<int, 3> items;
    std::array<const char*, 3> flags;
    int advertSlot;           // the slot whose use asks for an advert, 0 for none
  };
  void fillSlot(const Slotted& target, const UseRule& base, const MultiPart& completion, PointerEvent& ev);
  void scenePickups();
  void opener(const char* flag, const char* prop, int frame);
};

}  // namespace sb
