// The screens of the shell, driven as a player drives them.
#include "tests/shell/shellHarness.h"

namespace sb {
namespace {

using namespace sb::testing;

// Drives the shell's screens with text commands such as wait, press and tap, and compares what
// clip, shell, screen and events report afterwards. Tests first bring the run to the title, the
// level select or a level, then wait out slides and fades before they check a resting position.
// events hands out what has happened since it was last called, so a bare call to it empties the
// list just before the action whose events are counted.
TEST(ScreenFlow, LoadingReachesTheTitleAfterAHundredTicksAndASecond) {
  ShellRun run;
  EXPECT_EQ(run.state()["screen"]["frame"], 1);
  // At 30 ticks per second a hundred ticks take 3333.3 ms. With the second added that makes
  // 4333.3, so this wait ends just short of the title.
  run.cmd("wait 4333");
  EXPECT_NE(run.state()["screen"]["frame"], 3);
  run.cmd("wait 67");
  EXPECT_EQ(run.screen(), "playPage");
  EXPECT_EQ(run.clip("stopPanel")["visible"], false);
}

TEST(ScreenFlow, FirstRunOpensTheLevelSelectOnPageTwoWithThreeLevelsOpen) {
  ShellRun run;
  run.toLevelSelect();
  EXPECT_EQ(run.screen(), "levelpage");
  // The strip rests at x 60, -1000 or -2000. This is the middle page, which is why both arrows
  // show.
  EXPECT_EQ(run.clip("comlevel")["x"], -1000);
  EXPECT_EQ(run.clip("comlevel")["y"], -24.9);
  EXPECT_EQ(run.clip("nextlevel")["visible"], true);
  EXPECT_EQ(run.clip("prevlevel")["visible"], true);
  // Frame 2 is the look of an open button and frame 1 that of a locked one.
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(run.clip("levl" + std::to_string(n))["frame"], n <= 3 ? 2 : 1) << "levl" << n;
  run.cmd("press levl4");  // locked: nothing happens
  run.cmd("wait 50");
  EXPECT_EQ(run.screen(), "levelpage");
  run.cmd("press levl3");
  EXPECT_EQ(run.screen(), "addlevel");
  EXPECT_EQ(run.shell()["lev"], 3);
  EXPECT_EQ(run.shell()["hfj2"], true);
}

TEST(ScreenFlow, TheArrowsSlideTheStripOnePageAtATime) {
  ShellRun run;
  run.toLevelSelect();
  run.cmd("press nextlevel");
  run.cmd("wait 500");
  run.cmd("press prevlevel");  // while sliding: the strip is on no page, so nothing happens
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("comlevel")["x"], 60);
  // 60 is the last position in this direction, so the arrow leading further goes away.
  EXPECT_EQ(run.clip("nextlevel")["visible"], false);
  run.cmd("press prevlevel");
  run.cmd("wait 1000");
  EXPECT_EQ(run.clip("comlevel")["x"], -1000);
  EXPECT_EQ(run.clip("nextlevel")["visible"], true);
  EXPECT_EQ(run.clip("prevlevel")["visible"], true);
  run.cmd("press prevlevel");
  run.cmd("wait 1000");
  EXPECT_EQ(run.clip("comlevel")["x"], -2000);
  EXPECT_EQ(run.clip("prevlevel")["visible"], false);
  run.refused("press prevlevel");  // hidden: a finger cannot reach it
}

TEST(ScreenFlow, TheLevelHostCreatesAFreshLevelEachVisit) {
  ShellRun run;
  run.toLevelSelect();
  // levl1 is on the page at x 60, so the strip is brought there first; levl3 can be pressed on the
  // page that opens.
  run.cmd("press nextlevel");
  run.cmd("wait 1000");
  run.cmd("press levl1");
  EXPECT_TRUE(run.cmd("find testLevel1")["paths"].empty());  // created 10 ms after entry
  run.cmd("wait 10");
  EXPECT_EQ(run.cmd("find testLevel1")["paths"].size(), 1u);
  Clip* first = run.main().bgClip.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->onStage());
  EXPECT_EQ(run.clip("ophide")["visible"], false);
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("tap levelSelectBtn");
  run.enterLevel(1);
  EXPECT_NE(run.main().bgClip.get(), first);
  // Exactly one path: the level of the first visit has left the display and is not just covered by
  // the new one.
  EXPECT_EQ(run.cmd("find testLevel1")["paths"].size(), 1u);
}

TEST(ScreenFlow, LeavingAndReenteringTheHostAtOnceMakesOneLevel) {
  ShellRun run;
  run.toLevelSelect();
  run.cmd("press levl3");
  // Leaves before the 10 ms to the level's creation are over and enters again at once. If the
  // first visit's creation stayed pending, two levels would appear.
  run.main().gotoAndStop("levelpage");
  run.cmd("press levl3");
  run.cmd("wait 20");
  EXPECT_EQ(run.cmd("find testLevel3")["paths"].size(), 1u);
  // clocks lists the levels whose clock is running, so a second level 3 would show up here too.
  EXPECT_EQ(run.shell()["clocks"], json::array({3}));
}

TEST(ScreenFlow, ALevelWithoutAClassGoesBackToTheLevelSelectAndSaysSo) {
  ShellRun run;
  run.toLevelSelect();
  // Sets lev and jumps to the host directly, past the level buttons, to get there with a number
  // that has no class.
  run.main().lev = 9;
  run.main().gotoAndStop("addlevel");
  run.cmd("wait 20");
  EXPECT_EQ(run.main().bgClip, nullptr);
  EXPECT_EQ(run.screen(), "levelpage");
  ASSERT_FALSE(run.logged.empty());
  EXPECT_NE(run.logged.back().find("level9"), std::string::npos);
}

// A level the game does not hold yet keeps its button locked, whatever the unlock counter says.
TEST(ScreenFlow, ALevelWithoutItsClassKeepsItsButtonLocked) {
  // Uses GameRun directly so that the test picks the level classes itself. level2 does get a
  // class, but one tied to a symbol without art.
  GameRun run("tests/shell/testLevel.art.json", [](ClassRegistry& r) {
    r.replace("level1", [] { return std::make_shared<StandInLevel>(1); }, "testLevel1");
    r.replace("level3", [] { return std::make_shared<StandInLevel>(3); }, "testLevel3");
    r.replace("level2", [] { return std::make_shared<StandInLevel>(2); }, "noSuchSymbol");
  });
  // 4400 ms is the whole loading time, after which the title and its play_btn are there.
  run.cmd("wait 4400");
  run.cmd("tap play_btn");
  EXPECT_EQ(run.clip("levl3")["frame"], 2);
  EXPECT_EQ(run.clip("levl2")["frame"], 1);  // its class shows no art: it cannot be hosted
  run.cmd("press nextlevel");
  run.cmd("wait 1000");
  run.cmd("press levl2");
  run.cmd("wait 20");
  EXPECT_EQ(run.screen(), "levelpage");
  // levl1 shares the page with levl2 and does open, so it was the lock that held levl2 back, not
  // the page.
  run.cmd("press levl1");
  run.cmd("wait 20");
  EXPECT_EQ(run.screen(), "addlevel");
}

TEST(OptionsPanel, StopsTheClockAndClosingRestartsItWithOneTimer) {
  ShellRun run;
  run.toLevelSelect();
  run.enterLevel(2);
  run.cmd("wait 5000");
  EXPECT_EQ(run.shell()["clocks"], json::array({2}));
  run.cmd("tap options");
  EXPECT_EQ(run.shell()["clocks"], json::array());
  EXPECT_EQ(run.clip("stopPanel")["visible"], true);
  // The panel needs this time to slide in: closed it rests at y -489.2, open at 329.8.
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("optionsPanel")["x"], 542);
  EXPECT_EQ(run.clip("optionsPanel")["y"], 329.8);
  run.cmd("wait 10000");
  // Read while the clock stands still, so the three seconds after closing must give exactly 3
  // more; two timers at work would give 6.
  int before = run.shell()["timeCount2"];
  run.cmd("tap closeOp");
  run.cmd("tap closeOp");  // a second tap while it slides away must not start a second clock
  // All three seconds count, the slide included, because the clock starts again at the first tap
  // and not once the panel is gone.
  run.cmd("wait 3000");
  EXPECT_EQ(run.shell()["clocks"], json::array({2}));
  EXPECT_EQ(run.shell()["timeCount2"].get<int>(), before + 3);
  EXPECT_EQ(run.clip("optionsPanel")["y"], -489.2);
  EXPECT_EQ(run.clip("stopPanel")["visible"], false);
}

TEST(OptionsPanel, LeavingByMenuOrLevelSelectLeavesTheClockStopped) {
  // Each button leaves the level, so each gets a run of its own.
  for (const char* button : {"menuBtn", "levelSelectBtn"}) {
    ShellRun run;
    run.toLevelSelect();
    run.enterLevel(1);
    run.cmd("wait 4000");
    run.cmd("tap options");
    run.cmd("wait 500");
    run.events();
    run.cmd(std::string("tap ") + button);
    EXPECT_EQ(run.screen(), std::string(button) == "menuBtn" ? "playPage" : "levelpage") << button;
    run.cmd("wait 5000");
    EXPECT_EQ(run.shell()["clocks"], json::array()) << button;
    // Still the 4 seconds from before the options opened: neither the time in the panel nor the 5
    // seconds after leaving it were added.
    EXPECT_EQ(run.shell()["timeCount1"], 4) << button;
  }
}

TEST(OptionsPanel, TheSoundButtonMutesAndShowsItsLook) {
  ShellRun run;
  run.toLevelSelect();
  run.enterLevel(1);
  run.cmd("tap options");
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("sound")["frame"], 1);
  run.events();
  run.cmd("tap sound");
  EXPECT_EQ(run.clip("sound")["frame"], 2);
  EXPECT_EQ(run.shell()["pauseSoundVar"], true);
  auto ev = run.events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["kind"], "sound.stopAll");
  // Closing and opening the panel again must not reset the button, which has to go on showing that
  // the sound is muted.
  run.cmd("tap closeOp");
  run.cmd("wait 500");
  run.cmd("tap options");
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("sound")["frame"], 2);
  run.cmd("tap sound");
  ev = run.events();
  // Takes the newest event, since the list also covers the closing and reopening of the panel
  // since the last call.
  EXPECT_EQ(ev.back()["kind"], "sound.play");
  // The largest signed 32-bit number, so in practice the sound loops without end.
  EXPECT_EQ(ev.back()["arg"]["loops"], 2147483647);
  EXPECT_EQ(run.clip("sound")["frame"], 1);
}

TEST(OptionsPanel, TheWalkthroughOpensTheCurrentLevelsPage) {
  ShellRun run;
  run.toLevelSelect();
  run.enterLevel(3);
  run.cmd("tap options");
  run.cmd("wait 500");
  run.events();
  run.cmd("tap walk_mc");
  auto ev = run.events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["kind"], "link.open");
  // The list is indexed by the level number itself: level 3 reads entry 3, not 2.
  EXPECT_EQ(ev[0]["arg"]["url"], run.game->settings().walkthrough[3]);
  EXPECT_EQ(ev[0]["arg"]["window"], "_blank");
}

TEST(ExitDialog, TwoBackKeysShowOneDialogAndNoFadesItAway) {
  ShellRun run;
  run.toTitle();
  EXPECT_EQ(run.cmd("key back")["handled"], true);
  run.cmd("key back");
  auto dialog = run.clip("gamesClose_mc");
  EXPECT_EQ(dialog["alpha"], 1);
  EXPECT_EQ(dialog["x"], 548.5);
  EXPECT_EQ(dialog["y"], 329);
  EXPECT_EQ(dialog["shown"], true);
  run.cmd("press no_btn");
  // Lands in the middle of the fade, so alpha must lie strictly between 0 and 1. With the next 400
  // ms the fade is over.
  run.cmd("wait 350");
  double mid = run.clip("gamesClose_mc")["alpha"];
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  run.cmd("wait 400");
  dialog = run.clip("gamesClose_mc");
  EXPECT_EQ(dialog["visible"], false);
  // After the fade the dialog is not just hidden but also moved away, from y 329 to 1500.
  EXPECT_EQ(dialog["y"], 1500);
  EXPECT_EQ(run.screen(), "playPage");
}

// Over the open options the dialog is modal too: none of the panel's buttons answers until it is
// gone, and then the options are as they were, veil and all, and close as always.
TEST(ExitDialog, OverTheOptionsNoneOfTheirButtonsAnswersUntilItIsGone) {
  ShellRun run;
  run.toLevelSelect();
  run.enterLevel(3);
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("key back");
  run.events();
  for (const char* button : {"closeOp", "hintBtn", "menuBtn", "levelSelectBtn", "sound", "walk_mc"}) {
    run.cmd(std::string("tap ") + button);
    EXPECT_EQ(run.screen(), "addlevel") << button;
    // The call also empties the list, so each round sees only the events of its own button.
    EXPECT_TRUE(run.events().empty()) << button;
  }
  EXPECT_EQ(run.clip("optionsPanel")["y"], 329.8);
  run.cmd("press no_btn");
  // Waits until the dialog has faded out, since the panel's buttons answer only after that.
  run.cmd("wait 700");
  EXPECT_EQ(run.clip("stopPanel")["visible"], true);
  run.cmd("tap closeOp");
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("stopPanel")["visible"], false);
  EXPECT_EQ(run.clip("optionsPanel")["y"], -489.2);
}

TEST(ExitDialog, YesStopsTheSoundAndExits) {
  ShellRun run;
  run.toLevelSelect();
  run.cmd("key back");
  run.events();
  run.cmd("press yes_btn");
  auto ev = run.events();
  // The order counts as well as the number: the sound is stopped before the exit is asked for.
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0]["kind"], "sound.stopAll");
  EXPECT_EQ(ev[1]["kind"], "app.exit");
  EXPECT_TRUE(run.game->headless().lifecycle().exitRequested());
}

TEST(MoreGames, LinksOpenTheirOwnEntryAndTheListScrolls) {
  ShellRun run;
  run.toTitle();
  run.cmd("tap more_btn");
  run.cmd("wait 700");
  EXPECT_EQ(run.clip("gamesPanel_mc")["y"], 364);
  // The list starts at its top, so there is nothing to scroll back to; the arrow appears once
  // up_mc has moved it.
  EXPECT_EQ(run.clip("down_mc")["visible"], false);
  run.events();
  for (int n : {1, 2}) {
    run.cmd("press link" + std::to_string(n));
    auto ev = run.events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0]["arg"]["url"], run.game->settings().moreGames[n]);
  }
  // Scroll until link 12 is in the window, then press it.
  for (int i = 0; i < 5; ++i) {
    run.cmd("press up_mc");
    run.cmd("press up_mc");  // while scrolling: ignored
    run.cmd("wait 500");
  }
  // Five rows of 162 from -180 give -990. Had the second press of each round counted, the list
  // would have gone further.
  EXPECT_EQ(run.clip("clip_mc")["y"], -180 - 5 * 162);
  EXPECT_EQ(run.clip("down_mc")["visible"], true);
  run.cmd("press link12");
  auto ev = run.events();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["arg"]["url"], run.game->settings().moreGames[12]);
  run.cmd("press close_mc");
  run.cmd("wait 700");
  EXPECT_EQ(run.clip("gamesPanel_mc")["y"], 1500);
}

}  // namespace
}  // namespace sb
