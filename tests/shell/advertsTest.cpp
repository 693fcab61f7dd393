// Adverts, the rating prompt, music and the app's lifecycle as the shell asks for them.
#include "tests/shell/shellHarness.h"

namespace sb {
namespace {

using namespace sb::testing;

// Checks which advert, rating and sound requests the shell sends, and when, by driving it with
// text commands and reading back the recorded events. Each event carries a kind and a time, and
// the checks also look at the arguments. Reading events() empties the list, so tests often call it
// just to drop what earlier steps produced and then look at the next step alone. timesOf picks out
// the times of one kind, in order, which serves both for exact schedules and for counting; a kind
// that never came gives an empty list.
std::vector<std::int64_t> timesOf(const json& events, const std::string& kind) {
  std::vector<std::int64_t> t;
  for (const auto& e : events)
    if (e["kind"] == kind) t.push_back(e["t"]);
  return t;
}

TEST(Adverts, TheTitleSetsUpAdvertsAndTheRatingPromptOnceWithTheirTexts) {
  ShellRun run;
  run.toTitle();
  auto ev = run.events();
  std::vector<std::string> kinds;
  for (const auto& e : ev) kinds.push_back(e["kind"]);
  // The order matters to the checks below, which index into ev: 2 is the advert units, 3 the
  // banner, 4 the rating prompt, 8 the music.
  EXPECT_EQ(kinds, (std::vector<std::string>{"screen.awake", "screen.awake", "ads.units", "ads.banner", "rate.create",
                                             "ads2.setup", "ads2.load", "sound.stopAll", "sound.play"}));
  const auto& s = run.game->settings();
  EXPECT_EQ(unordered(ev[2]["arg"]), nlohmann::json::parse("{\"banner\":\"" + s.bannerUnit + "\",\"interstitial\":\"" + s.interstitialA + "\"}"));
  EXPECT_EQ(ev[3]["arg"]["size"], "SMART_BANNER");
  EXPECT_EQ(ev[3]["arg"]["position"], "BOTTOM_CENTER");
  EXPECT_EQ(unordered(ev[4]["arg"]), nlohmann::json::parse(R"({"id":"","title":"Rate This App","message":"If you like this app, please rate it!",
      "rate":"Rate Now","later":"Ask Me Later","never":"Don't ask again","numbers":[0,6,0]})"));
  EXPECT_EQ(ev[5]["arg"]["key"], s.publisherKey);
  // 2147483647 is the largest 32-bit signed int, so in effect the track repeats without end.
  EXPECT_EQ(unordered(ev[8]["arg"]), nlohmann::json::parse(R"({"track":"bgSound","start":0,"loops":2147483647})"));
  // Back on the title later: the set-up does not run again.
  run.cmd("tap play_btn");
  run.enterLevel(1);
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("tap menuBtn");
  EXPECT_TRUE(timesOf(run.events(), "rate.create").empty());
}

TEST(Adverts, IdleRequestsComeEveryTwentyOneSecondsWithoutATouch) {
  ShellRun run;
  run.toTitle();
  run.cmd("tap play_btn");
  std::int64_t play = run.state()["time"];
  run.events();
  run.cmd("wait 64000");
  auto shows = timesOf(run.events(), "ads2.show");
  // The idle count rises every 3 s and asks on the seventh step: 7 * 3 = 21 s, then at 42 and 63.
  // The wait ends at 64 s, before a fourth request.
  EXPECT_EQ(shows, (std::vector<std::int64_t>{play + 21000, play + 42000, play + 63000}));
}

TEST(Adverts, APressRestartsTheIdleCount) {
  ShellRun run;
  run.toTitle();
  run.cmd("tap play_btn");
  std::int64_t play = run.state()["time"];
  run.events();
  run.cmd("wait 20000");
  run.cmd("down 5 5");
  run.cmd("up 5 5");
  run.cmd("wait 20000");
  // The press resets the count but not the 3 s beat. The step at 21 s counts as one again, so the
  // seventh falls at 21 + 6 * 3 = 39 s. Restarting the timer as well would give 41 s, after the
  // waiting has ended.
  EXPECT_EQ(timesOf(run.events(), "ads2.show"), (std::vector<std::int64_t>{play + 39000}));
}

TEST(Adverts, NoCountWhileTheSecondServicesAdvertShowsOrTheGameIsAway) {
  ShellRun run;
  run.toTitle();
  run.cmd("service display on");
  run.cmd("tap play_btn");
  run.cmd("wait 21000");  // the first advert shows and stays
  EXPECT_EQ(run.state()["overlay"]["kind"], "ads2");
  EXPECT_EQ(run.shell()["adDisplay"], true);
  run.cmd("wait 30000");
  // Thirty seconds would be ten more steps, but the count holds at 7 while the advert is up.
  EXPECT_EQ(run.shell()["adCnt"], 7);
  run.cmd("service close");
  EXPECT_EQ(run.shell()["adDisplay"], false);
  run.cmd("app deactivate");
  // The timer stays on while the app is away; only the counting is held.
  EXPECT_EQ(run.shell()["adTimer"], true);
  run.cmd("wait 30000");
  EXPECT_EQ(run.shell()["adCnt"], 7);
  run.events();
  run.cmd("app activate");
  auto ev = run.events();
  // Just the music restarts. ShellRun defaults to x86, so no rate.launched joins it.
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["kind"], "sound.play");
  // Three seconds hold one step wherever in the beat the app came back, so 7 becomes 8.
  run.cmd("wait 3000");
  EXPECT_EQ(run.shell()["adCnt"], 8);
}

TEST(Adverts, AfterMutingActivationLeavesTheMusicOff) {
  ShellRun run;
  run.toTitle();
  run.cmd("tap play_btn");
  run.enterLevel(1);
  run.cmd("tap options");
  run.cmd("wait 500");
  run.cmd("tap sound");
  run.cmd("app deactivate");
  run.events();
  run.cmd("app activate");
  EXPECT_TRUE(run.events().empty());
}

TEST(Adverts, TheOptionsPanelShowsAReadyInterstitialOrLoadsOne) {
  ShellRun run;
  run.toTitle();
  run.cmd("tap play_btn");
  run.enterLevel(1);
  std::vector<std::string> kinds;
  // The second "off" shows that a load is asked for again at the next opening while nothing is
  // ready.
  for (const char* ready : {"off", "off", "on"}) {
    run.cmd(std::string("service ready ") + ready);
    run.events();
    run.cmd("tap options");
    run.cmd("wait 500");
    auto ev = run.events();
    // The units, the answer to the ready question, then the load or show. The size must hold
    // before ev is indexed.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0]["kind"], "ads.units");
    EXPECT_EQ(ev[0]["arg"]["interstitial"], run.game->settings().interstitialA);
    EXPECT_EQ(ev[1]["arg"], std::string(ready) == "on");
    kinds.push_back(ev[2]["kind"]);
    run.cmd("tap closeOp");
    run.cmd("wait 500");
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"ads.interstitial.load", "ads.interstitial.load", "ads.interstitial.show"}));
  run.events();
  run.main().videoAdFun();
  EXPECT_EQ(run.events()[0]["arg"]["interstitial"], run.game->settings().interstitialB);
}

TEST(RatingPrompt, ActivationTellsThePromptOnlyOnArm) {
  for (const char* arch : {"ARM", "x86"}) {
    ShellRun run("", arch);
    run.toTitle();
    run.events();
    run.cmd("app activate");
    auto launched = timesOf(run.events(), "rate.launched");
    EXPECT_EQ(launched.size(), std::string(arch) == "ARM" ? 1u : 0u) << arch;
  }
}

TEST(RatingPrompt, TheEscapeScreenAsksOnlyWhileUnrated) {
  ShellRun run;
  // Level 4 is locked at the default count of 3, and pressing a locked tile does nothing.
  run.main().selectCnt = 4;
  run.toLevelSelect();
  run.enterLevel(4);
  run.finishLevel(30);
  EXPECT_EQ(run.screen(), "escapepage");
  auto ev = run.events();
  auto shows = timesOf(ev, "rate.show");
  ASSERT_EQ(shows.size(), 1u);
  for (const auto& e : ev) {
    if (e["kind"] == "rate.show") {
      EXPECT_EQ(unordered(e["arg"]), nlohmann::json::parse(R"({"title":"Rate This App","message":"Please rate my app!"})"));
    }
  }
  EXPECT_EQ(run.shell()["idleTick"], false);
  run.cmd("wait 10");
  run.cmd("tap rate_mc");
  EXPECT_EQ(timesOf(run.events(), "rate.show").size(), 1u);
  run.cmd("service rated yes");
  run.cmd("press nextbtnn");
  run.cmd("press backbtnn");  // the escape screen again: rated now, so no prompt
  EXPECT_TRUE(timesOf(run.events(), "rate.show").empty());
}

}  // namespace
}  // namespace sb
