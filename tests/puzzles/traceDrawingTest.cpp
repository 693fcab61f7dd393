// The trace drawing: the marker and its line, the path's checkpoints in order, the forbidden
// areas, the count carried from stroke to stroke and from one showing to the next, the arming
// flag and the completion after the release.
#include <gtest/gtest.h>

#include "tests/puzzles/traceDrawingFixture.h"

namespace sb {
namespace {

using testing::TraceRun;

TEST(TraceDrawing, OneStrokeAlongThePathDrawsTheLineAndSolvesItAMomentAfterTheRelease) {
  TraceRun t;
  t.arm();
  Clip& surface = t.drawing->child("mc");
  EXPECT_FALSE(t.drawing->child("ball").visible());
  EXPECT_EQ(t.man().x(), 10);
  EXPECT_EQ(t.man().y(), 20);

  // The press starts the stroke where the finger is: the marker's centre under it, the mark
  // shown, the pen down.
  Point start = TraceRun::at(14, 26);
  t.stage->pointerDown(start);
  EXPECT_TRUE(t.drawing->drawing());
  EXPECT_TRUE(t.drawing->child("ball").visible());
  EXPECT_EQ(t.man().x(), 14);
  EXPECT_EQ(t.man().y(), 26);
  const std::vector<std::string> path{"r1", "r2", "r1", "r4", "r1", "r3"};
  for (size_t i = 0; i < path.size(); ++i) {
    t.moveTo(path[i]);
    EXPECT_EQ(t.drawing->cnt, static_cast<int>(i) + 1) << path[i];
  }
  // The red line of the stroke, two pixels wide, in the surface's own coordinates.
  ASSERT_EQ(surface.lines().strokes().size(), 1u);
  const LineStroke& line = surface.lines().strokes().front();
  EXPECT_EQ(line.width, 2);
  EXPECT_EQ(line.color.r, 1);
  EXPECT_EQ(line.color.g, 0);
  EXPECT_EQ(line.color.b, 0);
  ASSERT_EQ(line.points.size(), 7u);
  EXPECT_EQ(line.points.front().x, 14);
  EXPECT_EQ(line.points.front().y, 26);
  EXPECT_EQ(line.points.back().x, 120);
  EXPECT_EQ(line.points.back().y, 320);
  EXPECT_EQ(t.adverts(), 0);

  // Letting go anywhere: the line goes, the marker glides home, an advert at once, and 200 ms
  // later the drawing opens the level's rosepuz.
  t.release();
  EXPECT_FALSE(t.drawing->drawing());
  EXPECT_TRUE(surface.lines().empty());
  EXPECT_EQ(t.adverts(), 1);
  EXPECT_EQ(t.shell->adverts.back(), "inter");
  EXPECT_TRUE(t.drawing->child("ball").visible());
  t.stage->advance(199);
  EXPECT_TRUE(t.level->calls.empty());
  EXPECT_EQ(t.rosepuz(), 1);
  t.stage->advance(1);
  EXPECT_EQ(t.level->calls, (std::vector<std::string>{"flag:opendraw", "op:freefun1"}));
  EXPECT_EQ(t.rosepuz(), 3);
  EXPECT_NE(t.man().y(), 20);  // still on its way
  t.stage->advance(300);
  EXPECT_EQ(t.man().x(), 10);
  EXPECT_EQ(t.man().y(), 20);
}

// One stroke, one move at a time: the count after each move.
struct Stroke {
  const char* what;
  bool armed;
  std::vector<std::string> moves;
  std::vector<int> counts;
};
void PrintTo(const Stroke& s, std::ostream* os) { *os << s.what; }

class TraceStroke : public ::testing::TestWithParam<Stroke> {};

TEST_P(TraceStroke, CountsTheCheckpointsPassedInOrder) {
  const Stroke& s = GetParam();
  TraceRun t;
  t.arm(s.armed);
  t.pressMan();
  for (size_t i = 0; i < s.moves.size(); ++i) {
    t.moveTo(s.moves[i]);
    EXPECT_EQ(t.drawing->cnt, s.counts[i]) << "after move " << i + 1 << " onto " << s.moves[i];
  }
  t.release();
  t.stage->advance(1000);
  // Only a stroke that ends on the sixth checkpoint passed opens anything, and only once armed:
  // unarmed it says 'not yet'.
  bool traced = !s.counts.empty() && s.counts.back() == 6, solved = s.armed && traced;
  EXPECT_EQ(t.adverts(), solved ? 1 : 0);
  EXPECT_EQ(t.rosepuz(), solved ? 3 : 1);
  EXPECT_EQ(t.level->notYets.size(), traced && !s.armed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TraceStroke,
    ::testing::Values(
        Stroke{"the whole path", true, {"r1", "none", "r2", "none", "r1", "r4", "r1", "r3"}, {1, 1, 2, 2, 3, 4, 5, 6}},
        Stroke{"the second checkpoint before the first, and the first twice", true, {"r2", "r1", "r1", "r2"}, {0, 1, 1, 2}},
        Stroke{"two checkpoints touched at once pass three steps", true, {"r1r2"}, {3}},
        Stroke{"a checkpoint out of its turn does nothing", true, {"r1", "r2", "r3", "r4"}, {1, 2, 2, 2}},
        Stroke{"a forbidden area sends the count back to nothing", true, {"r1", "r2", "a1", "r1"}, {1, 2, 0, 1}},
        Stroke{"even after the sixth checkpoint, before the release", true, {"r1", "r2", "r1", "r4", "r1", "r3", "a4"},
               {1, 2, 3, 4, 5, 6, 0}},
        Stroke{"unarmed, the checkpoints count all the same", false, {"r1", "r2", "r1", "r4", "r1", "r3"}, {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) {
      std::string n;
      for (char c : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(TraceDrawing, TheCountCarriesFromStrokeToStrokeAndOnlyAForbiddenAreaUndoesIt) {
  TraceRun t;
  t.arm();
  t.pressMan();
  for (const char* c : {"r1", "r2", "r1", "r4"}) t.moveTo(c);
  t.release();
  t.stage->advance(600);
  EXPECT_EQ(t.drawing->cnt, 4);
  EXPECT_EQ(t.adverts(), 0);
  // The next stroke goes on from the fourth.
  t.pressMan();
  t.moveTo("r1");
  EXPECT_EQ(t.drawing->cnt, 5);
  t.release();
  t.pressMan();
  t.moveTo("r3");
  EXPECT_EQ(t.drawing->cnt, 6);
  t.release();
  EXPECT_EQ(t.adverts(), 1);
  t.stage->advance(200);
  EXPECT_EQ(t.rosepuz(), 3);
}

TEST(TraceDrawing, AForbiddenAreaUndoesTheCountWhileUnarmedToo) {
  TraceRun t;
  t.arm();
  t.pressMan();
  t.moveTo("r1");
  t.moveTo("r2");
  t.arm(false);
  t.moveTo("r1");
  EXPECT_EQ(t.drawing->cnt, 3);
  t.moveTo("a3");
  EXPECT_EQ(t.drawing->cnt, 0);
  t.release();
  EXPECT_TRUE(t.level->notYets.empty());
}

// Traced before its flag holds, the drawing waits: the flag rising while it is on view, or a
// new showing once it has risen, opens it.
TEST(TraceDrawing, TracedBeforeItIsArmedItWaitsAndOpensOnceArmed) {
  for (bool shownAgain : {false, true}) {
    SCOPED_TRACE(shownAgain ? "shown again" : "on view");
    TraceRun t;
    t.pressMan();
    for (const char* c : {"r1", "r2", "r1", "r4", "r1", "r3"}) t.moveTo(c);
    t.release();
    t.stage->advance(1000);
    EXPECT_EQ(t.adverts(), 0);
    EXPECT_EQ(t.rosepuz(), 1);
    EXPECT_EQ(t.level->notYets, std::vector<std::string>{"puzzleddraw"});
    if (shownAgain) {
      t.level->removeChild(*t.drawing);
      t.arm();
      t.place();
    } else {
      t.level->arm("ph3");
    }
    EXPECT_EQ(t.adverts(), 1);
    t.stage->advance(200);
    EXPECT_EQ(t.rosepuz(), 3);
  }
}

TEST(TraceDrawing, OnlyAPressOnTheMarkerStartsAStrokeAndMovesOutsideOneDrawNothing) {
  TraceRun t;
  t.arm();
  Clip& surface = t.drawing->child("mc");
  t.stage->pointerMove(TraceRun::spot("r1"));
  t.stage->pointerDown(TraceRun::spot("none"));
  t.moveTo("r1");
  t.release();
  EXPECT_EQ(t.drawing->cnt, 0);
  EXPECT_TRUE(surface.lines().empty());
  EXPECT_FALSE(t.drawing->child("ball").visible());
  EXPECT_EQ(t.man().x(), 10);
  // After a stroke the marker no longer follows and moves count nothing.
  t.pressMan();
  t.moveTo("r1");
  t.release();
  Point left{t.man().x(), t.man().y()};
  t.moveTo("r2");
  EXPECT_EQ(t.drawing->cnt, 1);
  EXPECT_TRUE(surface.lines().empty());
  t.stage->advance(500);
  EXPECT_EQ(t.man().x(), 10);
  EXPECT_NE(left.x, 10);
}

TEST(TraceDrawing, APressWhileTheMarkerGlidesHomeTakesItFromWhereItIs) {
  TraceRun t;
  t.arm();
  t.pressMan();
  t.moveTo("r4");
  t.release(TraceRun::spot("r4"));
  t.stage->advance(100);
  Point c = t.manCentre();
  t.stage->pointerDown(c);
  t.stage->advance(500);
  EXPECT_NEAR(t.manCentre().x, c.x, 1e-9);  // it follows the finger, not the old glide
  EXPECT_NEAR(t.manCentre().y, c.y, 1e-9);
  t.stage->pointerMove(TraceRun::spot("r1"));
  EXPECT_EQ(t.drawing->cnt, 1);
  t.release();
}

TEST(TraceDrawing, LeavingBeforeTheCompletionDropsItAndAReleaseInTheWaitAsksAgain) {
  {
    TraceRun t;
    t.arm();
    t.pressMan();
    for (const char* c : {"r1", "r2", "r1", "r4", "r1", "r3"}) t.moveTo(c);
    t.release();
    EXPECT_EQ(t.adverts(), 1);
    t.stage->advance(150);
    t.level->removeChild(*t.drawing);
    t.stage->advance(1000);
    EXPECT_TRUE(t.level->calls.empty());
    EXPECT_EQ(t.rosepuz(), 1);
    // The level keeps it traced: shown again, it opens.
    t.place();
    t.stage->advance(200);
    EXPECT_EQ(t.rosepuz(), 3);
  }
  {
    // The marker stays wired in the wait: a second press and release, the count still full,
    // asks for a second advert and completes a second time.
    TraceRun t;
    t.arm();
    t.pressMan();
    for (const char* c : {"r1", "r2", "r1", "r4", "r1", "r3"}) t.moveTo(c);
    t.release();
    t.stage->advance(100);
    t.pressMan();
    t.release();
    EXPECT_EQ(t.adverts(), 2);
    t.stage->advance(100);
    EXPECT_EQ(t.level->calls, (std::vector<std::string>{"flag:opendraw", "op:freefun1"}));
    t.stage->advance(100);
    EXPECT_EQ(t.level->calls.size(), 4u);
  }
}

}  // namespace
}  // namespace sb
