// The hints as a player meets them, through the runner: each press of the hint button shows more
// (the way, the thing with the item it needs, a puzzle's detail), the light on what it marks;
// any change of the state puts it out and the next press starts over; nothing shows while
// something plays out; the options panel's hint button does the same; and a hint changes no
// saved value and stops no clock. The walkthroughs only bring the level to the states looked at.
#include "game/levels/gameLevels.h"
#include "tests/levels/level1Walk.h"
#include "tests/levels/level2Walk.h"
#include "tests/levels/level4Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// The hint as the runner reports it, after one more press of the hint button.
json pressHint(RoomDriver& r) {
  r.tap("hint_btn");
  return r.state()["hint"];
}

// What the hint marks is a clip a touch at whose middle lands on it.
void expectTouchable(RoomDriver& r, const json& hint) {
  ASSERT_TRUE(hint.is_object());
  json c = r.clip(hint["target"].get<std::string>());
  EXPECT_TRUE(c["shown"].get<bool>()) << hint.dump();
  json box = c["box"];
  Point middle{box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  Clip* hit = r.game->stage().hitTest(middle);
  EXPECT_TRUE(hit && r.runner->resolve(hint["target"].get<std::string>()).isAncestorOf(*hit)) << hint.dump();
}

json lightOf(RoomDriver& r) { return r.clip(r.table().hintLight); }

struct Level1Hints : InLevel<Level1Run> {};
struct Level2Hints : InLevel<Level2Run> {};
struct Level4Hints : InLevel<Level4Run> {};

TEST_F(Level1Hints, EachPressShowsMoreUntilTheStateChangesAndThenItStartsOver) {
  EXPECT_TRUE(r.state()["hint"].is_null());
  EXPECT_FALSE(lightOf(r)["visible"].get<bool>());
  json first = pressHint(r);
  EXPECT_EQ(first["step"], 1);
  EXPECT_TRUE(first["item"].is_null());
  EXPECT_TRUE(first["path"].is_null());
  expectTouchable(r, first);
  EXPECT_TRUE(lightOf(r)["visible"].get<bool>());
  EXPECT_EQ(lightOf(r)["frame"], 1);
  for (int step : {2, 3, 3}) {
    json h = pressHint(r);
    EXPECT_EQ(h["step"], step);
    EXPECT_EQ(lightOf(r)["frame"], 2);  // the third look is a puzzle's detail only
    expectTouchable(r, h);
  }
  // The clock runs on and the strip may page: still the same state, still the third step.
  r.wait(1500);
  EXPECT_EQ(r.state()["hint"]["step"], 3);
  // Doing what it marks changes the state: the light goes out, and the next press starts over.
  json h = r.state()["hint"];
  r.tap(h["target"].get<std::string>());
  r.wait(100);
  EXPECT_TRUE(r.state()["hint"].is_null());
  EXPECT_FALSE(lightOf(r)["visible"].get<bool>());
  EXPECT_EQ(pressHint(r)["step"], 1);
}

// A use on view: its second step names the item, whose slot glows gold on the page the strip
// turns to.
TEST_F(Level1Hints, TheThingsStepNamesTheItemItNeedsAndItsSlotGlowsOnView) {
  r.run(level1Way::starters);  // eleven items: the first lies on the strip's second page
  r.go("s5");
  ASSERT_GT(r.slotOf(1), 5);
  ASSERT_EQ(r.level()["strip"]["page"], 0);
  json way = pressHint(r);
  EXPECT_EQ(way["step"], 1);
  EXPECT_TRUE(way["item"].is_null());
  json thing = pressHint(r);
  EXPECT_EQ(thing["step"], 2);
  EXPECT_EQ(thing["target"], way["target"]);
  EXPECT_EQ(thing["item"], 1);
  EXPECT_EQ(r.level()["strip"]["page"], (r.slotOf(1) - 1) / 5);
  const Clip& marker = r.room().marker(r.slotOf(1));
  ASSERT_TRUE(marker.glow().has_value());
  EXPECT_GT(marker.glow()->color.r, marker.glow()->color.b);  // gold, not the white of a selection
  // Selecting the item as it says is a change: the light goes, the white glow of the selection stays.
  r.select(1);
  r.wait(50);
  EXPECT_TRUE(r.state()["hint"].is_null());
  ASSERT_TRUE(marker.glow().has_value());
  EXPECT_EQ(marker.glow()->color.b, 1);
  r.tap(thing["target"].get<std::string>());
  EXPECT_TRUE(r.flag("a12"));  // the flower is watered: the hint led to a use that did something
}

// Hints stop no clock and change no saved value; the options panel's hint button closes the
// options (the clock runs again) and is one more press of the hint.
TEST_F(Level1Hints, ChangeNoSavedValueAndStopNoClockAndTheOptionsPanelGivesThemToo) {
  json store = r.state()["store"];
  RoomState before = r.room().state();
  for (int k = 0; k < 4; ++k) pressHint(r);
  EXPECT_EQ(r.state()["store"], store);
  RoomState after = r.room().state();
  before.clockSeconds = after.clockSeconds = 0;
  before.page = after.page = 0;
  EXPECT_EQ(stateToJson(after, r.room().schema()), stateToJson(before, r.room().schema()));
  const int counted = r.shell()["timeCount1"];
  r.wait(2000);
  EXPECT_GE(r.shell()["timeCount1"].get<int>(), counted + 2);
  r.tap("options");
  r.wait(500);
  EXPECT_EQ(r.shell()["clocks"], json::array());
  r.tap("hintBtn");
  r.wait(500);
  EXPECT_EQ(r.shell()["clocks"], json::array({1}));
  EXPECT_EQ(r.clip("stopPanel")["visible"], false);
  json h = r.state()["hint"];
  EXPECT_EQ(h["step"], 3);
  expectTouchable(r, h);
  r.tap(h["target"].get<std::string>());
  r.wait(100);
  r.tap("options");
  r.wait(500);
  r.tap("hintBtn");
  r.wait(500);
  EXPECT_EQ(r.state()["hint"]["step"], 1);
}

// While something plays out under the blocker there is nothing to do: no hint shows.
TEST_F(Level2Hints, NothingShowsWhileSomethingPlaysOut) {
  r.fetch(1);
  r.use(1, "hitstobj1");
  EXPECT_TRUE(r.visible("stop_mc"));
  EXPECT_TRUE(pressHint(r).is_null());
  r.wait(1300);
  EXPECT_FALSE(r.visible("stop_mc"));
  expectTouchable(r, pressHint(r));
}

// The toy box's lock is armed by taking the card; while the card's own view (its panel) was never
// on screen the detail is the way to it (the card's icon), then the lock's next cell.
TEST_F(Level2Hints, APuzzlesDetailLeadsToItsClueUntilItsViewWasSeenThenToItsNextPart) {
  playBefore(r, level2Way::all, level2Way::card);
  ASSERT_TRUE(r.inHand(11));
  r.go("zoom14");
  json h;
  for (int k = 0; k < 3; ++k) h = pressHint(r);
  ASSERT_EQ(h["step"], 3) << h.dump();
  const std::string card = r.table().strip + "." + r.table().iconPrefix + "11";
  EXPECT_EQ(h["target"], r.room().path() + "." + card);
  expectTouchable(r, h);
  r.run(level2Way::card);  // the card's panel, opened and closed
  for (int k = 0; k < 3; ++k) h = pressHint(r);
  const std::string target = h["target"];
  EXPECT_NE(target.find("joy2.s"), std::string::npos) << target;
  expectTouchable(r, h);
}

// A drawing's detail is the stroke to draw: press at its first point, on the marker.
TEST_F(Level4Hints, ADrawingsDetailIsTheStrokeThroughItsCheckpoints) {
  playBefore(r, level4Order(), level4Way::drawing);
  r.go("s5");
  json h;
  for (int k = 0; k < 3; ++k) h = pressHint(r);
  ASSERT_EQ(h["step"], 3) << h.dump();
  ASSERT_TRUE(h["path"].is_array()) << h.dump();
  const TraceSettings& d = puzzleSettings<TraceSettings>(r.data, "puzzleddraw");
  EXPECT_EQ(h["path"].size(), d.path.size() + 1);
  json marker = r.clip(h["target"].get<std::string>());
  json box = marker["box"];
  const double x = h["path"][0][0], y = h["path"][0][1];
  EXPECT_TRUE(x >= box[0].get<double>() && x <= box[0].get<double>() + box[2].get<double>() && y >= box[1].get<double>() &&
              y <= box[1].get<double>() + box[3].get<double>())
      << h.dump() << " " << box.dump();
  // The light glides along it.
  json at = lightOf(r);
  r.wait(400);
  EXPECT_NE(lightOf(r)["x"], at["x"]);
}

// The hint button is a finger wide and its own in every scene of every level, nothing to touch
// lies under it, and it answers above the blocker and the panels.
TEST(HintButton, IsAFingerWideAndClearOfEveryTargetInEveryScene) {
  for (const auto& l : gameLevels()) {
    RoomDriver r(*l.data);
    r.enterLevel();
    std::set<std::string> problems;
    for (const auto& label : r.scenes()) {
      r.room().showScene(label);
      r.wait(300);
      for (const auto& p : r.controlProblems())
        if (p.find("hint") != std::string::npos) problems.insert(p);
    }
    EXPECT_EQ(problems, std::set<std::string>{}) << l.data->room.className;
    json box = r.clip(r.table().hintButton.name)["box"];
    EXPECT_GE(box[2].get<double>(), 60);
    EXPECT_GE(box[3].get<double>(), 60);
    r.room().showScene(r.table().firstScene);
    r.wait(100);
    Clip& blocker = r.room().child(r.table().blocker);
    blocker.show();
    r.tap(r.table().hintButton.name);
    blocker.hide();
  }
}

}  // namespace
}  // namespace sb
