// The sound effects of level 1, played through the runner: every effect the game has is asked
// for in a walkthrough, each in the step that causes it and at the stage time it happens (as
// the runner's events show: {"kind": "sound.effect", "arg": {"service": "sound", "effect": …}}),
// and the sound button of the options panel mutes them with the music.
#include <map>
#include <set>

#include "game/room/feedback.h"
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;
using namespace sb::testing::level1Way;

struct Heard {
  std::string effect;
  std::int64_t t;
};

// The effects asked for since the last look, oldest first.
std::vector<Heard> heard(GameRun& r) {
  std::vector<Heard> out;
  for (const auto& e : r.events())
    if (e["kind"] == "sound.effect") {
      EXPECT_EQ(e["arg"]["service"], "sound");
      out.push_back({e["arg"]["effect"].get<std::string>(), e["t"].get<std::int64_t>()});
    }
  return out;
}

bool has(const std::vector<Heard>& list, const std::string& effect) {
  return std::any_of(list.begin(), list.end(), [&](const Heard& h) { return h.effect == effect; });
}

// What a walkthrough step must sound, by its verb: a step may sound more (a use selects its item
// first), and these come at the moment the step begins, as nothing in it waits before them.
const std::map<std::string, std::vector<std::string>> dueAtOnce = {
    {"take", {"pickup"}},  {"fetch", {"pickup"}}, {"select", {}},         {"use", {"place"}},
    {"solve", {"click"}},  {"close", {"panel"}},
};

TEST(FeelSounds, EveryEffectSoundsAtItsMomentInALevel1Walkthrough) {
  Level1Run r;
  r.enterLevel();
  heard(r);
  std::set<std::string> all;
  auto step = [&](const std::string& line) {
    SCOPED_TRACE(line);
    std::string scene = r.scene();
    std::int64_t began = r.state()["time"];
    r.step(line);
    std::vector<Heard> now = heard(r);
    for (const auto& h : now) all.insert(h.effect);
    std::string verb = line.substr(0, line.find(' '));
    if (verb == "go" && r.scene() != scene) {
      EXPECT_TRUE(has(now, "step")) << "another scene: a whoosh";
    }
    if (verb == "tap" && line.find("close") != std::string::npos) {
      EXPECT_TRUE(has(now, "panel"));
    }
    auto due = dueAtOnce.find(verb);
    if (due == dueAtOnce.end()) return;
    for (const auto& effect : due->second) {
      auto it = std::find_if(now.begin(), now.end(), [&](const Heard& h) { return h.effect == effect; });
      ASSERT_NE(it, now.end()) << "no " << effect;
      if (verb != "solve") {
        EXPECT_EQ(it->t, began) << effect << " at the touch";
      }
    }
    if (verb == "solve") {
      EXPECT_TRUE(has(now, "solved"));
    }
  };
  // Before the walkthrough: a touch that cannot work yet, then an item where it does not go.
  for (const std::string& line : Steps{"go s24", "tap fdoor_mc"}) step(line);
  EXPECT_TRUE(all.count("notYet"));
  for (const std::string& line : Steps{"fetch 6", "go " + r.placeOf("ctree_mc").scene, "select 6", "tap ctree_mc"}) step(line);
  EXPECT_TRUE(all.count("no"));
  // The way out, step by step; item 6 is in hand already.
  Steps rest;
  for (const auto& line : starters)
    if (line != "fetch 6") rest.push_back(line);
  std::vector<const Steps*> way = {&rest,   &openers, &book,      &tree, &drawer, &littleBox, &sack,
                                   &star,   &yac,     &bottle,    &balloon, &panelBox, &gift, &bear,
                                   &candle, &grid,    &fire,      &numberLock, &bigLock, &closet, &pot,
                                   &slotBox, &door};
  for (const Steps* s : way)
    for (const auto& line : *s) {
      step(line);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
  // The door opens, and the banner comes in with its fanfare.
  std::int64_t opened = r.state()["time"];
  r.cmd("wait 3500");
  std::vector<Heard> end = heard(r);
  auto fanfare = std::find_if(end.begin(), end.end(), [](const Heard& h) { return h.effect == "complete"; });
  ASSERT_NE(fanfare, end.end());
  EXPECT_GT(fanfare->t, opened);
  EXPECT_LT(fanfare->t, opened + 3200);
  all.insert("complete");
  for (const auto& name : Feedback::soundNames()) EXPECT_TRUE(all.count(name)) << name << " never sounded";
  EXPECT_EQ(all.size(), Feedback::soundNames().size()) << "an effect the game does not name";
}

TEST(FeelSounds, TheSoundButtonMutesTheEffectsWithTheMusic) {
  Level1Run r;
  r.enterLevel();
  auto touchSomething = [&] {
    heard(r);
    r.step("fetch 16");
    r.step("go s1");
    return heard(r);
  };
  auto toggleSound = [&] {
    r.cmd("tap options");
    r.cmd("wait 600");
    r.cmd("tap sound");
    r.cmd("tap closeOp");
    r.cmd("wait 600");
  };
  toggleSound();
  EXPECT_TRUE(touchSomething().empty()) << "muted";
  toggleSound();
  r.step("go s2");
  heard(r);
  r.step("select 16");
  EXPECT_TRUE(has(heard(r), "panel")) << "unmuted, they sound again";
}

TEST(FeelSounds, PlainPlayHasNone) {
  Level1Run r("", true);
  r.enterLevel();
  for (const std::string& line : Steps{"fetch 16", "fetch 6", "go " + r.placeOf("ctree_mc").scene, "select 6", "tap ctree_mc"})
    r.step(line);
  EXPECT_TRUE(heard(r).empty());
}

}  // namespace
}  // namespace sb
