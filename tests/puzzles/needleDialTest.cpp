// The needle dial dragged by pointer: the needle follows the pointer, each release is judged by
// the zone under the tip, the steps go in order (the third and fourth either way round), the
// gate holds the opening, and the level takes over a moment after the last.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "game/puzzles/needleDial.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb {
namespace {

using testing::FakeLevel;
using testing::FakeShell;
using testing::PuzzleStage;

const DialSettings& dialRules() {
  static const DialSettings rules{.needle = "smallneedle1", .tip = "kit1", .zonePrefix = "hit", .zones = 11,
                              .order = {{1}, {2}, {3, 4}, {5}}, .lampPrefix = "s",
                              .lampGlow = Glow{Color{0, 0, 0.2, 1}, 1, 7, 7, 7, 7}, .needleOffset = 100,
                              .gate = "gap39", .solvedDelayMs = 300, .video = false, .flag = "open4",
                              .operation = "freefun4", .scene = "zoom25"};
  return rules;
}

constexpr double radius = 130;
// Where each zone lies round the dial, in degrees clockwise from the right. Zones 3 and 4 lie
// close enough for a tip between them to touch both.
const double zoneAngle[12] = {0, -90, -55, -20, -4, 30, 70, 110, 150, 190, 230, 250};

double rad(double deg) { return deg * std::numbers::pi / 180; }

// The dial: eleven 40-unit zones on a circle, five lamps, and a needle drawn pointing at -100
// degrees with its tip there, so that a rotation of the pointer's angle plus 100 points it at
// the pointer.
std::string dialArt() {
  std::ostringstream a;
  auto sq = [&](double cx, double cy, double size) {
    a << R"({"kind":"rect","x":)" << cx - size / 2 << R"(,"y":)" << cy - size / 2 << R"(,"w":)" << size << R"(,"h":)"
      << size << R"(,"fill":"#ffffff"})";
  };
  const double tx = radius * std::cos(rad(-100)), ty = radius * std::sin(rad(-100));
  a << R"({"symbols":{"fakeShell":{},"fakeLevel":{},)";
  a << R"("zone":{"shapes":[)";
  sq(0, 0, 40);
  a << "]},";
  a << R"("lamp":{"shapes":[)";
  sq(0, 0, 20);
  a << "]},";
  a << R"("tip":{"shapes":[)";
  sq(0, 0, 16);
  a << "]},";
  a << R"("needle":{"shapes":[{"kind":"polygon","points":[-4,0,4,0,)" << tx << "," << ty << R"(],"fill":"#000000"}],)"
    << R"("children":[{"name":"kit1","symbol":"tip","x":)" << tx << R"(,"y":)" << ty << "}]},";
  a << R"("joy4":{"children":[)";
  for (int k = 1; k <= 11; ++k)
    a << R"({"name":"hit)" << k << R"(","symbol":"zone","x":)" << radius * std::cos(rad(zoneAngle[k])) << R"(,"y":)"
      << radius * std::sin(rad(zoneAngle[k])) << "},";
  for (int k = 1; k <= 5; ++k) a << R"({"name":"s)" << k << R"(","symbol":"lamp","x":)" << -150 + 50 * k << R"(,"y":200},)";
  a << R"({"name":"smallneedle1","symbol":"needle"}]}}})";
  return a.str();
}

struct DialRun : PuzzleStage {
  NeedleDial* dial = nullptr;
  Point origin{400, 300};

  DialRun() : PuzzleStage(dialArt()) {
    registerPuzzle(registry, dialKind(), "joy4", dialRules());
    startLevel();
    place();
  }
  void place() {
    auto clip = stage->create("joy4", "joy4", inLevel);
    clip->setPosition(origin.x, origin.y);
    level->addChild(clip);
    dial = dynamic_cast<NeedleDial*>(clip.get());
  }
  Clip& needle() { return dial->child("smallneedle1"); }
  Point tip() {
    Rect b = needle().child("kit1").bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  Point toward(double deg, double r = 200) { return {origin.x + r * std::cos(rad(deg)), origin.y + r * std::sin(rad(deg))}; }
  // Takes the needle by its tip, turns it toward the angle and lets go there.
  void drag(double deg) {
    stage->pointerDown(tip());
    Point p = toward(deg);
    stage->pointerMove(p);
    stage->pointerUp(p);
  }
  void toZone(int k) { drag(zoneAngle[k]); }
  std::vector<bool> lit() {
    std::vector<bool> out;
    for (int k = 1; k <= 5; ++k) out.push_back(dial->child("s", k).glow().has_value());
    return out;
  }
};

using Lamps = std::vector<bool>;

TEST(NeedleDial, TheNeedleTurnsWithThePointerOnlyWhileDragged) {
  DialRun run;
  EXPECT_EQ(run.needle().rotation(), 0);
  run.stage->pointerMove(run.toward(45));  // no drag yet
  EXPECT_EQ(run.needle().rotation(), 0);
  run.stage->pointerDown(run.tip());
  EXPECT_TRUE(run.dial->dragging());
  EXPECT_EQ(run.needle().rotation(), 0);  // pressing alone leaves it where it is
  run.stage->pointerMove({run.origin.x + 30, run.origin.y + 40});
  EXPECT_EQ(run.dial->xx, 30);
  EXPECT_EQ(run.dial->yy, 40);
  EXPECT_EQ(run.dial->angles, 53);  // atan2(40, 30), whole degrees
  EXPECT_EQ(run.needle().rotation(), 153);
  // The pointer may leave the dial; the release is judged wherever it happens.
  run.stage->pointerMove({1000, 300});
  EXPECT_EQ(run.needle().rotation(), 100);
  run.stage->pointerUp({1000, 300});
  EXPECT_FALSE(run.dial->dragging());
  run.stage->pointerMove(run.toward(90));
  EXPECT_EQ(run.needle().rotation(), 100);
}

TEST(NeedleDial, BothOrdersOfTheMiddleStepsOpenTheLevelAMomentAfterTheFifth) {
  for (const std::vector<int>& order : {std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{1, 2, 4, 3, 5}}) {
    DialRun run;
    run.level->flags["gap39"] = true;
    Lamps expected(5, false);
    for (int zone : order) {
      run.toZone(zone);
      expected[static_cast<size_t>(zone) - 1] = true;
      EXPECT_EQ(run.lit(), expected) << "zone " << zone;
    }
    EXPECT_EQ(run.dial->mycount1, 5);
    EXPECT_EQ(run.dial->child("s", 1).glow()->color.b, 0.2);
    run.stage->advance(299);
    EXPECT_TRUE(run.level->calls.empty());
    run.stage->advance(1);
    EXPECT_EQ(run.level->calls, (std::vector<std::string>{"flag:open4", "op:freefun4", "scene:zoom25"}));
    EXPECT_EQ(run.shell->adverts, std::vector<std::string>{"inter"});
    EXPECT_TRUE(run.dial->solved());
    double before = run.needle().rotation();
    run.stage->pointerDown(run.tip());  // the needle no longer answers
    run.stage->pointerMove(run.toward(170));
    run.stage->pointerUp(run.toward(170));
    EXPECT_EQ(run.needle().rotation(), before);
  }
}

// Turned through before its gate holds, the dial stands with every lamp lit and says 'not yet';
// it opens a moment after the gate rises, as it is on view, or as it is shown again.
TEST(NeedleDial, TurnedThroughBeforeItsGateItStandsLitAndOpensOnceTheGateHolds) {
  for (bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain ? "shown again" : "on view");
    DialRun run;
    for (int zone : {1, 2, 3, 4, 5}) run.toZone(zone);
    EXPECT_EQ(run.lit(), Lamps(5, true));
    EXPECT_EQ(run.level->notYets, std::vector<std::string>{"joy4"});
    run.stage->advance(1000);
    EXPECT_TRUE(run.level->calls.empty());
    if (shownAgain) {
      run.level->removeChild(*run.dial);
      run.level->flags["gap39"] = true;
      run.place();
      EXPECT_EQ(run.lit(), Lamps(5, true));
    } else {
      run.level->arm("gap39");
    }
    run.stage->advance(299);
    EXPECT_TRUE(run.level->calls.empty());
    run.stage->advance(1);
    EXPECT_EQ(run.level->calls, (std::vector<std::string>{"flag:open4", "op:freefun4", "scene:zoom25"}));
  }
}

// A wrong release anywhere in the sequence puts every lamp out and starts over from the first.
struct WrongWay {
  const char* what;
  std::vector<int> before;  // zones released on first, all accepted
  int wrong;
};
void PrintTo(const WrongWay& w, std::ostream* os) { *os << w.what; }

class NeedleDialWrong : public ::testing::TestWithParam<WrongWay> {};

TEST_P(NeedleDialWrong, PutsEveryLampOutAndShakesTheDial) {
  const WrongWay& w = GetParam();
  DialRun run;
  run.level->flags["gap39"] = true;
  for (int zone : w.before) run.toZone(zone);
  EXPECT_EQ(run.dial->mycount1, static_cast<int>(w.before.size()));
  EXPECT_TRUE(run.level->notYets.empty());
  run.toZone(w.wrong);
  EXPECT_EQ(run.dial->mycount1, 0);
  EXPECT_EQ(run.lit(), Lamps(5, false));
  EXPECT_EQ(run.level->notYets, std::vector<std::string>{"joy4"});
  // and the first step is the way in again
  run.toZone(1);
  EXPECT_EQ(run.lit(), (Lamps{true, false, false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Releases, NeedleDialWrong,
    ::testing::Values(WrongWay{"the second zone first", {}, 2}, WrongWay{"the fifth zone before four lamps", {1, 2, 3}, 5},
                      WrongWay{"the third zone twice", {1, 2, 3}, 3}, WrongWay{"the fourth zone twice", {1, 2, 4}, 4},
                      WrongWay{"a zone of no step", {1, 2}, 8}, WrongWay{"the last zone", {1, 2, 3, 4}, 11},
                      WrongWay{"the first zone again", {1}, 1}),
    [](const auto& info) {
      std::string n;
      for (char c : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(NeedleDial, ATipOverBothMiddleZonesCountsTheThirdFirstThenTheFourth) {
  DialRun run;
  run.level->flags["gap39"] = true;
  const double between = (zoneAngle[3] + zoneAngle[4]) / 2;
  run.toZone(1);
  run.toZone(2);
  run.drag(between);
  ASSERT_TRUE(run.needle().child("kit1").hitTestObject(run.dial->child("hit3")));
  ASSERT_TRUE(run.needle().child("kit1").hitTestObject(run.dial->child("hit4")));
  EXPECT_EQ(run.lit(), (Lamps{true, true, true, false, false}));
  run.drag(between);
  EXPECT_EQ(run.lit(), (Lamps{true, true, true, true, false}));
}

TEST(NeedleDial, ASecondDragRightAfterTheFifthStepUndoesIt) {
  DialRun run;
  run.level->flags["gap39"] = true;
  for (int zone : {1, 2, 3, 4, 5}) run.toZone(zone);
  run.stage->advance(200);
  run.toZone(5);  // judged wrong: the dial starts over
  EXPECT_EQ(run.dial->mycount1, 0);
  run.stage->advance(1000);
  EXPECT_FALSE(run.dial->solved());
  EXPECT_TRUE(run.level->calls.empty());
  EXPECT_TRUE(run.shell->adverts.empty());
}

// Taken away before its check, the dial opens nothing then; the level keeps what it was turned
// through, so shown again it stands lit and opens.
TEST(NeedleDial, ADialTakenAwayBeforeTheCheckOpensNothingThenAndOpensWhenShownAgain) {
  DialRun run;
  run.level->flags["gap39"] = true;
  for (int zone : {1, 2, 3, 4, 5}) run.toZone(zone);
  run.level->removeChild(*run.dial);
  run.stage->advance(1000);
  EXPECT_TRUE(run.level->calls.empty());
  run.place();
  EXPECT_EQ(run.dial->mycount1, 5);
  EXPECT_EQ(run.lit(), Lamps(5, true));
  run.stage->advance(300);
  EXPECT_EQ(run.level->calls, (std::vector<std::string>{"flag:open4", "op:freefun4", "scene:zoom25"}));
}

}  // namespace
}  // namespace sb
