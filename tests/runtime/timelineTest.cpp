// Frames, labels, child spans and frame scripts.
#include <gtest/gtest.h>

#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

using testing::StageFixture;

// Exercises clip timelines built from small JSON arts: jumps by frame and label, children that
// exist on only part of their parent's frames, frame scripts, playback on the stage's clock, child
// lookup and class registration. Each test builds its own StageFixture, adds classes to its
// registry where needed, and takes the root clip from start; time moves only through the stage's
// advance. The script test also shares scriptLog with the two logging classes, and must set it
// before start, because the scripts of frame 1 already run there.
const std::string timelineArt = R"({"symbols":{
  "host": {"frames": 7, "labels": {"a": 2, "b": 5}, "stops": "all",
           "children": [
             {"name": "span", "symbol": "counter", "frames": [2, 5], "x": 10},
             {"name": "always", "symbol": "counter"},
             {"name": "late", "symbol": "counter", "frames": [6, 7]}
           ]},
  "counter": {"frames": 4, "stops": "all", "shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ff0000"}]},
  "player": {"frames": 3, "shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ff0000"}]},
  "stopper": {"frames": 4, "stops": [3]}
}})";

TEST(Timeline, JumpsByFrameAndLabelAndIgnoresUnknownLabels) {
  StageFixture f(timelineArt);
  Clip& host = f.start("host");
  EXPECT_EQ(host.currentFrame(), 1);
  host.gotoAndStop("b");
  EXPECT_EQ(host.currentFrame(), 5);
  EXPECT_EQ(host.frameLabel(), "b");
  host.gotoAndStop(6);
  EXPECT_EQ(host.currentLabel(), "b");  // the nearest label at or before the frame
  // frameLabel looks at the exact frame, and 6 has no label of its own, while currentLabel looks
  // back to the one on 5.
  EXPECT_EQ(host.frameLabel(), "");
  host.gotoAndStop("nowhere");
  EXPECT_EQ(host.currentFrame(), 6);
}

TEST(Timeline, ChildKeepsStateWithinItsSpanAndIsFreshAfterLeavingIt) {
  StageFixture f(timelineArt);
  Clip& host = f.start("host");
  // span lives on frames 2 to 5, so on frame 1 findChild gives null; it does not throw as the
  // strict child lookup does.
  EXPECT_EQ(host.findChild("span"), nullptr);
  host.gotoAndStop(2);
  Clip* span = host.findChild("span");
  ASSERT_NE(span, nullptr);
  // The art would put span on frame 1, visible, at x 10. Changing all three by code lets the
  // checks tell a kept clip from a fresh one.
  span->gotoAndStop(3);
  span->hide();
  span->setX(99);
  for (int frame : {3, 4, 5}) {
    host.gotoAndStop(frame);
    // An ASSERT, because the next lines dereference span, which would dangle if the host had
    // replaced the child.
    ASSERT_EQ(host.findChild("span"), span) << "frame " << frame;
    EXPECT_EQ(span->currentFrame(), 3);
    EXPECT_FALSE(span->visible());
  }
  // Frame 7 lies outside 2 to 5, so the host drops the child, and the old span pointer must not be
  // used from here on.
  host.gotoAndStop(7);
  EXPECT_EQ(host.findChild("span"), nullptr);
  host.gotoAndStop(3);
  Clip* fresh = host.findChild("span");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->currentFrame(), 1);
  EXPECT_TRUE(fresh->visible());
  EXPECT_EQ(fresh->x(), 10);  // back at its art position
}

TEST(Timeline, ChildrenKeepTheArtsDepthOrderAndCodeChildrenStayOnTop) {
  StageFixture f(timelineArt);
  Clip& host = f.start("host");
  auto extra = f.stage->createEmpty("extra");
  host.addChild(extra);
  // span arrives last of the three but is first in the art's list, so it goes in below always
  // instead of on top.
  host.gotoAndStop(2);
  std::vector<std::string> names;
  for (auto& c : host.children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"span", "always", "extra"}));
  host.gotoAndStop(7);
  names.clear();
  for (auto& c : host.children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"always", "late", "extra"}));
}

// Records the order in which frame scripts run.
std::vector<std::string>* scriptLog = nullptr;

class LoggingHost : public Clip {
 public:
  // Scripts have to be registered here, before the clip arrives on frame 1, or the one for frame 1
  // would miss its first run.
  void construct() override {
    addFrameScript(1, [this] { scriptLog->push_back("host1"); });
    addFrameScript(2, [this] {
      scriptLog->push_back("host2");
      gotoAndStop(5);  // a jump inside a script runs the target's script at once
      scriptLog->push_back("host2-after-jump");
    });
    addFrameScript(5, [] { scriptLog->push_back("host5"); });
  }
};

class LoggingCounter : public Clip {
 public:
  void construct() override {
    addFrameScript(1, [this] {
      // Logs the instance name, not the symbol's, so that always and span, both of the symbol
      // counter, can be told apart.
      scriptLog->push_back(name() + "1");
      // On arrival the clip already sits in its parent.
      scriptLog->push_back(parent() ? "hasParent" : "noParent");
    });
  }
};

TEST(Timeline, FreshChildScriptsRunBeforeTheParentsAndNestedJumpsRunAtOnce) {
  std::vector<std::string> log;
  scriptLog = &log;
  StageFixture f(timelineArt);
  // Both classes must be known before start, which creates the host and its child always.
  f.registry.add<LoggingHost>("host");
  f.registry.add<LoggingCounter>("counter");
  Clip& host = f.start("host");
  EXPECT_EQ(log, (std::vector<std::string>{"always1", "hasParent", "host1"}));
  log.clear();
  host.gotoAndStop(2);
  // span is new and runs its own frame 1 first. Then host2 begins, its jump logs host5 on the
  // spot, and only then does it finish. always stays on its frame and logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"span1", "hasParent", "host2", "host5", "host2-after-jump"}));
  EXPECT_EQ(host.currentFrame(), 5);
  // log is a local of this test, so the shared pointer must not outlive it.
  scriptLog = nullptr;
}

TEST(Timeline, PlayingClipAdvancesOneFramePerTickAndWraps) {
  StageFixture f(R"({"symbols":{"host":{"children":[{"name":"p","symbol":"player"}]},
    "player":{"frames":3,"shapes":[{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ff0000"}]}}})");
  Clip& host = f.start("host");
  Clip& p = host.child("p");
  EXPECT_TRUE(p.isPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    // A tick lasts 33.3 ms, so four steps of 34 make 136 ms: past the fourth tick at 133.3 and
    // well short of the fifth at 166.7.
    f.stage->advance(34);  // a little over one tick at 30 per second
    seen.push_back(p.currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  p.stop();
  f.stage->advance(1000);
  EXPECT_EQ(p.currentFrame(), 2);
}

TEST(Timeline, PlayheadStopsOnTheArtsStopFrames) {
  StageFixture f(R"({"symbols":{"host":{"children":[{"name":"s","symbol":"stopper"}]},"stopper":{"frames":4,"stops":[3]}}})");
  Clip& s = f.start("host").child("s");
  f.stage->advance(1000);
  EXPECT_EQ(s.currentFrame(), 3);
  EXPECT_FALSE(s.isPlaying());
  // The stop acts on arrival at frame 3, so after play a single tick moves on to 4.
  s.play();
  f.stage->advance(34);
  EXPECT_EQ(s.currentFrame(), 4);
}

TEST(Timeline, StrictLookupOfAMissingChildNamesClipChildAndFrame) {
  StageFixture f(timelineArt);
  Clip& host = f.start("host");
  host.gotoAndStop(2);
  try {
    host.child("span").child("nope");
    FAIL() << "expected an error";
  } catch (const MissingChild& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("'span'"), std::string::npos) << m;
    EXPECT_NE(m.find("'nope'"), std::string::npos) << m;
    // The message gives the frame of the clip that was searched: span stands on 1 while the host
    // is on 2.
    EXPECT_NE(m.find("frame 1"), std::string::npos) << m;
  }
  // Outside strict mode the lookup is logged once and the action lands on a stand-in.
  f.stage->strict = false;
  Clip& standIn = host.child("ghost");
  standIn.setX(5);
  host.child("ghost").onTap("t", [](PointerEvent&) {});
  EXPECT_FALSE(standIn.onStage());
  EXPECT_EQ(f.logged.size(), 1u);
}

TEST(Timeline, NameNumberReadsTheFamilyNumber) {
  StageFixture f(timelineArt);
  Clip& host = f.start("host");
  struct Case { std::string name, prefix; int number; };
  // The digits must follow the prefix directly. No digits, a letter in between or another prefix
  // all give -1.
  for (const Case& c : std::vector<Case>{{"hit12", "hit", 12}, {"hit", "hit", -1}, {"hitx1", "hit", -1},
                                         {"levl3", "levl", 3}, {"pos1", "hit", -1}}) {
    host.setName(c.name);
    EXPECT_EQ(host.nameNumber(c.prefix), c.number) << c.name;
  }
}

// Adds nothing to Clip: a type of its own is enough for dynamic_cast to show which class the
// registry built.
class Made : public Clip {};

TEST(Registry, CreatesClassesByNameWithTheirSymbol) {
  StageFixture f(timelineArt);
  f.registry.add<Made>("counter");
  f.start("host");
  auto made = f.stage->createClass("counter");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<Made*>(made.get()), nullptr);
  // The 4 comes from the symbol counter, so a clip made by class name is tied to its art as well.
  EXPECT_EQ(made->totalFrames(), 4);
  EXPECT_EQ(f.stage->createClass("level9"), nullptr);
  // Placed children of a registered symbol get its class too.
  EXPECT_NE(dynamic_cast<Made*>(&f.root().child("always")), nullptr);
}

}  // namespace
}  // namespace sb
