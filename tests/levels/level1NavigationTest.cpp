// Walking level 1: its two main views, its hit zones and close-ups, the buttons of each, the
// balloon's ways to "ss27" and "s28", and what a scene shows when it is entered again.
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

std::vector<bool> buttons(Level1Run& r) {
  return {r.visible("next_btn"), r.visible("prev_btn"), r.visible("back_btn")};
}
using Shown = std::vector<bool>;

TEST(Level1Navigation, EveryHitZoneLeadsToItsCloseUpAndBackReturnsToItsMainView) {
  struct Zone {
    int n;
    std::string view, scene;
  };
  const std::vector<Zone> zones{
      {1, "s1", "s21"},  {2, "s1", "s8"},   {3, "s1", "s24"},  {4, "s1", "s11"},  {5, "s1", "s13"},
      {6, "s1", "s4"},   {7, "s1", "s5"},   {8, "s1", "s23"},  {9, "s1", "s18"},  {10, "s1", "s25"},
      {11, "s1", "s7"},  {12, "s1", "s3"},  {13, "s1", "s12"}, {14, "s1", "s26"}, {15, "s2", "s14"},
      {16, "s2", "s15"}, {17, "s2", "s17"}, {18, "s2", "s16"}, {19, "s2", "s6"},  {20, "s2", "s20"},
      {21, "s2", "s22"}, {22, "s2", "s6"},  {23, "s2", "s19"}, {24, "s2", "s10"}, {25, "s2", "s9"}};
  Level1Run r;
  r.enterLevel();
  for (const Zone& z : zones) {
    r.toMainView(z.view);
    EXPECT_EQ(buttons(r), (Shown{z.view == "s1", z.view == "s2", false})) << z.view;
    r.press(numbered("hit", z.n));
    EXPECT_EQ(r.scene(), z.scene) << "hit" << z.n;
    EXPECT_EQ(buttons(r), (Shown{false, false, true})) << z.scene;
    EXPECT_EQ(r.level()["backStack"].back(), z.view);
    r.tap("back_btn");
    EXPECT_EQ(r.scene(), z.view) << "back from " << z.scene;
    if (z.n == 6) {
      EXPECT_TRUE(r.flag("p4"));
    }
    if (z.n == 15) {
      EXPECT_TRUE(r.flag("p2"));
    }
  }
  // The hot spot zhit leads to the candle's close-up, which returns to "s1".
  r.toMainView("s1");
  r.tap("zhit");
  EXPECT_EQ(r.scene(), "s28");
  r.tap("back_btn");
  EXPECT_EQ(r.scene(), "s1");
}

TEST(Level1Navigation, OnlyTheTwoSeenCloseUpsArmTheirLocks) {
  Level1Run r;
  r.enterLevel();
  for (const auto& scene : r.scenes()) {
    if (scene == "s4" || scene == "s14" || scene == "ss27") continue;
    r.go(scene);
  }
  EXPECT_FALSE(r.flag("p4"));
  EXPECT_FALSE(r.flag("p2"));
  r.go("s4");
  r.go("s14");
  EXPECT_TRUE(r.flag("p4"));
  EXPECT_TRUE(r.flag("p2"));
}

TEST(Level1Navigation, TheMainViewsSwitchAnyNumberOfTimesWithOnlyTheirOwnButton) {
  Level1Run r;
  r.enterLevel();
  for (int round = 0; round < 4; ++round) {
    EXPECT_EQ(buttons(r), (Shown{true, false, false}));
    r.tap("next_btn");
    EXPECT_EQ(r.scene(), "s2");
    EXPECT_EQ(buttons(r), (Shown{false, true, false}));
    r.tap("prev_btn");
    EXPECT_EQ(r.scene(), "s1");
  }
  EXPECT_EQ(r.level()["stacks"]["nextArray"], json({"s2"}));
}

// The balloon, once used, rises to its close-up; in the main view its two hot spots lead
// there again and, until item 24 is taken, to the candle's close-up.
TEST(Level1Navigation, TheBalloonLeadsToItsCloseUpAndFromTheMainViewToBothOfItsPlaces) {
  Level1Run r;
  r.enterLevel();
  r.go("s15");
  r.take(6);
  r.go("s21");
  r.use(6, "press", "balon_mc");
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_EQ(r.cmd("tap balon_mc")["hit"], r.clip("stop_mc")["path"]);  // the blocker takes it
  r.wait(1499);
  EXPECT_EQ(r.scene(), "s21");
  EXPECT_EQ(r.frameOf("balon_mc"), 5);
  r.wait(1);
  EXPECT_EQ(r.scene(), "ss27");
  EXPECT_FALSE(r.visible("stop_mc"));
  EXPECT_EQ(r.level()["backStack"], json({"s1", "s1"}));
  r.tap("back_btn");
  EXPECT_EQ(r.scene(), "s1");
  EXPECT_EQ(r.frameOf("balon_mc"), 6);
  r.press("kkk");
  EXPECT_EQ(r.scene(), "ss27");
  r.tap("back_btn");
  r.tap("zhit2");
  EXPECT_EQ(r.scene(), "s28");
  EXPECT_EQ(r.level()["frame"], 29);
  EXPECT_FALSE(r.visible("stop_mc"));
  r.go("s21");
  EXPECT_EQ(r.frameOf("balon_mc"), 7);
  EXPECT_FALSE(r.visible("stop_mc"));
  r.go("s8");
  EXPECT_FALSE(r.visible("bb_mc"));
  r.go("ss27");
  r.take(24);
  r.go("s1");
  EXPECT_FALSE(r.visible("zhit2"));
}

TEST(Level1Navigation, ScenesEnteredAgainShowWhatWasDoneAndHideWhatWasTaken) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  // A book left before its last page starts again from its first.
  r.go("s4");
  r.press("b1_mc");
  r.press("b2_mc");
  EXPECT_EQ(r.frameOf("bok_mc"), 3);
  r.go("s1");
  r.go("s4");
  EXPECT_EQ(r.frameOf("bok_mc"), 1);
  w.book();
  r.go("s1");
  r.go("s4");
  EXPECT_EQ(r.frameOf("bok_mc"), 8);
  EXPECT_FALSE(r.visible("bok_mc.thinks2"));
  // Openers stay open through their flags; the pickups they held stay taken.
  w.takeStarters();
  w.openAll();
  for (const auto& [scene, opener] : std::vector<std::pair<std::string, std::string>>{
           {"s26", "cap_mc"}, {"s17", "bas_mc"}, {"s9", "gif_mc"}, {"s25", "panch_mc"}, {"s18", "shopa_mc"}, {"s7", "pot_mc"}}) {
    r.go("s1");
    r.go(scene);
    EXPECT_EQ(r.frameOf(opener), 2) << opener;
  }
  // The cushion and the ribbon, once lifted and untied, stay off what they covered.
  r.go("s9");
  EXPECT_FALSE(r.visible("gg_mc"));
  r.go("s7");
  EXPECT_FALSE(r.visible("pot_mc.thinks11"));
  EXPECT_FALSE(r.visible("thinks14"));
  r.go("s1");
  EXPECT_FALSE(r.visible("s1_mc"));
  EXPECT_EQ(r.frameOf("s_mc"), 2);
  EXPECT_EQ(r.frameOf("pot_mc"), 2);
  EXPECT_EQ(r.frameOf("cap_mc"), 2);
  EXPECT_EQ(r.frameOf("tab_mc"), 2);
  EXPECT_EQ(r.frameOf("ss"), 2);
  EXPECT_FALSE(r.visible("s_mc.thinks12"));
  EXPECT_FALSE(r.visible("sobj14_mc"));
  EXPECT_FALSE(r.visible("sobj21_mc"));
  r.go("s2");
  EXPECT_EQ(r.frameOf("gif_mc"), 2);
  EXPECT_EQ(r.frameOf("bas_mc"), 2);
  EXPECT_FALSE(r.visible("thinks16"));
  EXPECT_FALSE(r.visible("sobj6_mc"));
  EXPECT_FALSE(r.visible("sobj17_mc"));
  // An opened lock's chest stays open.
  w.bigLock();
  r.go("s1");
  r.go("s3");
  EXPECT_EQ(r.frameOf("big_mc"), 3);
}

TEST(Level1Navigation, AUseWaitsForItsItemAndKeepsTheSelectionOtherwiseAndAfterwards) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  r.go("s6");
  r.use(7, "tap", "pclose_mc");  // the cupboard wants item 3
  EXPECT_FALSE(r.flag("a11"));
  EXPECT_EQ(r.frameOf("pclose_mc"), 1);
  EXPECT_EQ(r.level()["selected"], 7);
  EXPECT_TRUE(r.runner->resolve("obj7").glow().has_value());
  r.use(3, "tap", "pclose_mc");
  EXPECT_TRUE(r.flag("a11"));
  EXPECT_FALSE(r.inHand(3));
  EXPECT_EQ(r.level()["selected"], 3);  // the number stays, its glow goes
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(r.runner->resolve(numbered("invantory.pos", k)).glow().has_value());
  EXPECT_EQ(r.frameOf("pclose_mc"), 2);
  r.wait(199);
  EXPECT_EQ(r.frameOf("pclose_mc"), 2);
  r.wait(1);
  EXPECT_EQ(r.frameOf("pclose_mc"), 3);
  r.tap("pclose_mc");  // used: nothing more happens
  EXPECT_EQ(r.frameOf("pclose_mc"), 3);
  r.go("s2");
  EXPECT_EQ(r.frameOf("pclose2_mc"), 3);  // the main view's picture of it
}

// An item taken past the five slots on view goes out of sight: each paging arrow that leads on
// carries the number of items that lie its way, and none while it leads nowhere.
TEST(Level1Navigation, EachPagingArrowShowsHowManyItemsLieItsWay) {
  Level1Run r;
  r.enterLevel();
  auto count = [&](const std::string& arrow) -> std::string {
    json badge = r.clip("invantory." + arrow + ".count_mc");
    return badge["shown"].get<bool>() ? badge["text"].get<std::string>() : "";
  };
  EXPECT_EQ(count("next_inv"), "");  // nothing in hand
  EXPECT_EQ(count("prev_inv"), "");
  r.run({"fetch 16", "fetch 14", "fetch 6", "fetch 17", "fetch 21"});
  EXPECT_EQ(count("next_inv"), "");  // the five on view are all there is
  EXPECT_EQ(count("prev_inv"), "");
  r.run({"fetch 1", "fetch 3"});
  EXPECT_EQ(count("next_inv"), "2");
  r.press("next_inv");
  EXPECT_EQ(count("next_inv"), "");
  EXPECT_EQ(count("prev_inv"), "5");
  r.use(3, "pclose_mc");  // one of the two fewer
  EXPECT_EQ(count("prev_inv"), "5");
  r.press("prev_inv");
  EXPECT_EQ(count("next_inv"), "1");
  EXPECT_EQ(count("prev_inv"), "");
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

using namespace sb::testing;

// The exit dialog of the back key is modal: the level's buttons and the options behind it take
// nothing until it is answered; then everything reacts again as before.
TEST(Level1Navigation, TheExitDialogTakesEveryTouchOutsideItUntilItIsAnswered) {
  Level1Run r;
  r.enterLevel();
  r.cmd("key back");
  const std::string veil = r.clip("stopPanel")["path"];
  for (const char* behind : {"next_btn", "options", "hit3"}) {
    EXPECT_EQ(r.cmd(std::string("tap ") + behind)["hit"], veil) << behind;
    EXPECT_EQ(r.cmd(std::string("press ") + behind)["hit"], veil) << behind;
  }
  EXPECT_EQ(r.scene(), "s1");
  EXPECT_EQ(r.shell()["clocks"], json::array({1}));  // the options panel did not open
  r.press("no_btn");
  r.wait(700);
  EXPECT_FALSE(r.visible("stopPanel"));
  r.tap("next_btn");
  EXPECT_EQ(r.scene(), "s2");
}

// With the options panel open, the dialog leaves the panel's veil up when it is answered.
TEST(Level1Navigation, TheExitDialogOverTheOptionsPanelLeavesItsVeil) {
  Level1Run r;
  r.enterLevel();
  r.tap("options");
  r.cmd("key back");
  r.press("no_btn");
  r.wait(700);
  EXPECT_TRUE(r.visible("stopPanel"));
  EXPECT_EQ(r.cmd("tap next_btn")["hit"], r.clip("stopPanel")["path"]);
}

}  // namespace
}  // namespace sb
