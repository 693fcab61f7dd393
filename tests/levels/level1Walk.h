#pragma once
// The way through level 1, step by step, as a player goes it. Each step starts from wherever
// the player stands, walks where it needs to and leaves the player there; the steps depend on
// each other the way the room's chain of items does, so they run in the order of untilItem27
// and the playthrough.
//
// Where the art put what the room leaves open (the locks' close-ups, the openers of items 4,
// 13 and 15, the pickups on view from the start) is read from assets/level1.clues.json.
#include "puzzles/cyclingLock.h"
#include "puzzles/toggleGrid.h"
#include "tests/levels/level1Play.h"

namespace sb::testing {

inline const LockSpec& lockSpec(const std::string& name) {
  for (const auto& l : level1Data().locks)
    if (l.className == name) return l.spec;
  throw std::runtime_error("no lock " + name);
}

struct Level1Walk {
  Level1Run& r;

  // ---- pickups on view from the start
  void takeStarters() {
    r.go("s2");
    r.take(16);
    r.go("s7");
    r.take(14);
    r.go("s15");
    r.take(6);
    r.go("s19");
    r.take(17);
    r.go("s23");
    r.take(21);
    for (const auto& [item, scene] : Level1Run::choices().pickupScene) {
      r.go(scene);
      r.take(item);
    }
  }

  // ---- the openers: a tap shows what they hold
  void openAll() {
    r.go("s26");
    r.tap("cap_mc");
    r.go("s17");
    r.tap("bas_mc");
    r.go("s9");
    r.tap("gg_mc");  // the ribbon round the present
    EXPECT_EQ(r.frameOf("gif_mc"), 2);
    r.go("s25");
    r.tap("panch_mc");
    for (int item : {4, 13, 15}) {
      const std::string& opener = Level1Run::choices().openerOf.at(item);
      r.go(openerScene(opener));
      r.take(item);
    }
    r.go("s18");
    r.tap("shopa_mc");
    r.take(10);
    r.go("s7");
    r.tap("pot_mc");
    r.take(11);
    r.go("s1");
    r.tap("s1_mc");  // the cushion
    r.take(12);
  }
  static std::string openerScene(const std::string& opener) {
    static const std::map<std::string, std::string> scenes{{"bas_mc", "s17"}, {"cap_mc", "s26"}, {"gif_mc", "s9"}, {"panch_mc", "s25"}};
    return scenes.at(opener);
  }

  // ---- the book in "s4": six pages turn, the last one opens it on item 2
  void book() {
    r.go("s4");
    for (int page = 1; page <= 7; ++page) r.press(numbered("b", page, "_mc"));
    EXPECT_EQ(r.frameOf("bok_mc"), 8);
    r.take(2);
  }

  // ---- locks
  void solve(const std::string& lock) {
    const LockSpec& rules = lockSpec(lock);
    r.go(r.lockScene(lock));
    r.enterCode(lock, rules.cellPrefix, rules.target);
    r.wait(100);
  }
  void solveGrid() {
    r.go(r.lockScene("puzzle3"));
    std::string path = r.lockPath("puzzle3");
    const std::vector<int>& target = level1Data().grids.front().spec.target;
    for (size_t k = 1; k <= target.size(); ++k)
      if (target[k - 1] == 2) r.press(path + ".z" + std::to_string(k));
  }

  // ---- uses, in the order the chain allows
  void bigLock() {  // the lock puzzle1 (armed by seeing "s4") opens the toy chest
    solve("puzzle1");
    EXPECT_EQ(r.frameOf("big_mc"), 3);
  }
  void closet() {  // item 3 opens the cupboard of "s6"
    r.go("s6");
    r.use(3, "tap", "pclose_mc");
    r.wait(200);
    EXPECT_EQ(r.frameOf("pclose_mc"), 3);
  }
  void pot() {  // item 1 waters the flower of "s5"
    r.go("s5");
    r.use(1, "tap", "fpot_mc");
    r.wait(1000);
    EXPECT_EQ(r.frameOf("fpot_mc"), 4);
  }
  void slotBox() {  // items 18, 12, 5 open the box of "s8"
    r.go("s8");
    std::string box = r.runner->resolve("tbox_mc").path();
    r.use(18, "tap", box + ".s1");
    r.use(12, "tap", box + ".s2");
    r.use(5, "tap", box + ".s3");
    r.wait(200);
    EXPECT_EQ(r.frameOf("tbox_mc"), 3);
  }
  void tree() {  // item 19 in "s10" lights the tree, which shows the code of puzzle
    r.go("s10");
    r.use(19, "tap", "ctree_mc");
    r.wait(1200);
    EXPECT_EQ(r.frameOf("ctree_mc"), 5);
  }
  void drawer() {  // the lock puzzle opens the drawer on item 9
    solve("puzzle");
    r.take(9);
  }
  void littleBox() {  // item 9 in "s12" gives item 25
    r.go("s12");
    r.use(9, "tap", "lbox1_mc");
    r.wait(800);
    r.take(25);
  }
  void sack() {  // item 7 on the sack in the panel of item 25 gives item 28; then 25 is done
    r.select(25);
    EXPECT_EQ(r.level()["panel"], "pan4_mc");
    r.use(7, "tap", "sack_mc");
    r.wait(500);
    r.take(28);
    r.tap("close4_mc");
    EXPECT_FALSE(r.inHand(25));
  }
  void star() {  // the lock puzzle2 (armed by seeing "s14") gives item 8
    solve("puzzle2");
    r.take(8);
  }
  void yac() {  // item 8 in "s16" gives item 22
    r.go("s16");
    r.use(8, "tap", "yac_mc");
    r.wait(1600);
    r.take(22);
  }
  void bottle() {  // item 4 in "s6" gives item 23
    r.go("s6");
    r.use(4, "press", "gbot_mc");
    r.wait(800);
    r.take(23);
  }
  void balloon() {  // item 6 in "s21": the room follows it to "ss27", where item 24 lies
    r.go("s21");
    r.use(6, "press", "balon_mc");
    r.wait(1500);
    EXPECT_EQ(r.scene(), "ss27");
    r.take(24);
  }
  void seePicture(int item, const std::string& close) {
    r.select(item);
    r.tap(close);
  }
  void panelBox() {  // the picture of item 21 shows how items 10, 13, 15 go into the box of item 17
    seePicture(21, "close3_mc");
    r.select(17);
    EXPECT_EQ(r.level()["panel"], "pan1_mc");
    r.use(10, "tap", "rbox_mc.jj1");
    r.use(13, "tap", "rbox_mc.jj2");
    r.use(15, "tap", "rbox_mc.jj3");
    r.wait(100);
    r.take(20);
    r.wait(100);
    EXPECT_FALSE(r.inHand(21));
    r.tap("close1_mc");
    EXPECT_FALSE(r.inHand(17));
  }
  void gift() {  // the picture of item 14 shows how items 22, 2, 20 go into the gift: item 27
    seePicture(14, "close_mc");
    r.go("s20");
    r.select(22);
    r.tapAt("g1", 0.5, 0.1);  // the ribbon, above the bow
    r.use(2, "tap", "g2");
    r.use(20, "tap", "g3");
    r.wait(100);
    r.take(27);
    r.wait(100);
    EXPECT_FALSE(r.inHand(14));
  }
  void bear() {  // items 11, 23, 24 in the snowman of item 16 give item 26
    r.select(16);
    EXPECT_EQ(r.level()["panel"], "pan2_mc");
    r.use(11, "press", "tbear_mc.e1");
    r.use(23, "press", "tbear_mc.e2");
    r.use(24, "press", "tbear_mc.e3");
    r.wait(100);
    r.take(26);
    r.tap("close2_mc");
    EXPECT_FALSE(r.inHand(16));
  }
  void candle() {  // items 26 and 27 light the candle in "s28"
    r.go("s28");
    r.use(26, "tap", "cand_mc");
    r.use(27, "tap", "cand_mc");
    r.wait(100);
    EXPECT_EQ(r.frameOf("cand_mc"), 4);
  }
  void grid() {  // the grid opens dor_mc on item 29 once the candle burns
    solveGrid();
    EXPECT_EQ(r.frameOf("dor_mc"), 2);
    r.take(29);
  }
  void fire() {  // items 28, 29 and 27 light the fire in "s22"
    r.go("s22");
    r.use(28, "press", "firebox_mc");
    r.use(29, "press", "firebox_mc");
    r.wait(900);
    EXPECT_EQ(r.frameOf("firebox_mc"), 6);
    r.use(27, "press", "firebox_mc");
    r.wait(800);
    EXPECT_EQ(r.frameOf("firebox_mc"), 9);
  }
  void numberLock() {  // the lock puzzle4 gives item 30 once the fire burns
    solve("puzzle4");
    r.take(30);
  }
  void door() {  // item 30 opens the way out
    r.go("s24");
    r.use(30, "tap", "fdoor_mc");
  }

  // Everything up to the moment item 27 is in hand, with the candle and the fire still dark.
  void untilItem27() {
    takeStarters();
    openAll();
    book();
    tree();
    drawer();
    littleBox();
    sack();
    star();
    yac();
    bottle();
    balloon();
    panelBox();
    gift();
    bear();
  }
};

}  // namespace sb::testing
