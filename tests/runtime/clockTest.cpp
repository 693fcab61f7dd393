// Timers and delays on the virtual clock, bound to the clips that schedule them.
#include <gtest/gtest.h>

#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

using testing::StageFixture;

const std::string clockArt = R"({"symbols":{
  "host": {"frames": 2, "stops": "all", "children": [
    {"name": "a", "symbol": "thing"}, {"name": "scene", "symbol": "thing", "frames": 1}]},
  "thing": {"shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ff0000"}]}
}})";

TEST(Clock, RepeatingTimerFiresOnExactSecondsAndCancelsById) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  std::vector<std::int64_t> at;
  int id = host.setInterval(1000, [&] { at.push_back(f.stage->now()); });
  // Stepping in awkward slices must not make the timer drift.
  for (int i = 0; i < 45; ++i) f.stage->advance(77);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 2000, 3000}));
  host.clearInterval(id);
  f.stage->advance(5000);
  EXPECT_EQ(at.size(), 3u);
  EXPECT_FALSE(f.stage->timerActive(id));
}

TEST(Clock, DelaysDueTogetherRunInCreationOrderAndZeroDelaysRunInTheSameWait) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  std::vector<std::string> order;
  host.setTimeout(500, [&] { order.push_back("first"); });
  host.setTimeout(300, [&] {
    order.push_back("early");
    host.setTimeout(200, [&] { order.push_back("third"); });  // also due at 500
  });
  host.setTimeout(500, [&] {
    order.push_back("second");
    host.setTimeout(0, [&] { order.push_back("now"); });
  });
  f.stage->advance(499);
  EXPECT_EQ(order, (std::vector<std::string>{"early"}));
  f.stage->advance(1);
  EXPECT_EQ(order, (std::vector<std::string>{"early", "first", "second", "third", "now"}));
}

TEST(Clock, TimersOfAClipThatLeftTheDisplayNeverRun) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  int delays = 0, repeats = 0, ticks = 0;
  {
    Clip& scene = host.child("scene");
    scene.setTimeout(100, [&scene, &delays] { ++delays; scene.setX(1); });
    scene.setInterval(50, [&scene, &repeats] { ++repeats; scene.setY(1); });
    f.stage->tick.subscribe(scene, "tick", [&ticks] { ++ticks; });
  }
  f.stage->advance(60);
  EXPECT_EQ(repeats, 1);
  int ticksBefore = ticks;
  host.gotoAndStop(2);  // the scene child leaves and is destroyed
  EXPECT_EQ(host.findChild("scene"), nullptr);
  f.stage->advance(1000);  // under AddressSanitizer a stray callback would touch freed memory
  EXPECT_EQ(delays, 0);
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_EQ(f.stage->activeTimers().size(), 0u);
}

TEST(Clock, ARemovedButLivingClipStaysSilentEvenWhenAddedBack) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  auto kept = host.childPtr("a");
  int runs = 0;
  kept->setTimeout(100, [&] { ++runs; });
  host.removeChild(*kept);
  host.addChild(kept);
  f.stage->advance(200);
  EXPECT_EQ(runs, 0);
  kept->setTimeout(100, [&] { ++runs; });  // scheduled afresh once back on the display
  f.stage->advance(200);
  EXPECT_EQ(runs, 1);
}

// What a clip and the clips below it have set going: their pending delays (not the repeating
// timers, not those of other clips or of clips that left), run one at a time ahead of their
// time, earliest first, those they set going in turn too.
TEST(Clock, TheDelaysWithinAClipAreSeenAndRunAheadOfTheirTime) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  Clip& a = host.child("a");
  Clip& scene = host.child("scene");
  std::vector<std::string> order;
  host.setInterval(1000, [&] { order.push_back("tick"); });
  EXPECT_FALSE(f.stage->delaysPendingWithin(host)) << "a repeating timer is no delay";
  a.setTimeout(800, [&] {
    order.push_back("a");
    a.setTimeout(500, [&] { order.push_back("a again"); });
  });
  scene.setTimeout(300, [&] { order.push_back("scene"); });
  EXPECT_TRUE(f.stage->delaysPendingWithin(host));
  EXPECT_TRUE(f.stage->delaysPendingWithin(a));

  EXPECT_TRUE(f.stage->runNextDelayWithin(a));
  EXPECT_EQ(order, (std::vector<std::string>{"a"})) << "a's, though the scene's is due first";
  EXPECT_EQ(f.stage->now(), 0) << "the clock stays where it is";
  while (f.stage->runNextDelayWithin(host)) {
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "scene", "a again"}));
  EXPECT_FALSE(f.stage->delaysPendingWithin(host));
  f.stage->advance(1000);
  EXPECT_EQ(order.back(), "tick");
  EXPECT_EQ(order.size(), 4u) << "nothing ran twice";

  scene.setTimeout(100, [&] { order.push_back("gone"); });
  host.gotoAndStop(2);  // the scene leaves, and its delay with it
  EXPECT_FALSE(f.stage->delaysPendingWithin(host));
  EXPECT_FALSE(f.stage->runNextDelayWithin(host));
}

TEST(Clock, FrameTicksComeThirtyTimesASecond) {
  StageFixture f(clockArt);
  Clip& host = f.start("host");
  int ticks = 0;
  f.stage->tick.subscribe(host, "count", [&] { ++ticks; });
  f.stage->tick.subscribe(host, "count", [&] { ticks += 100; });  // the same key again: ignored
  f.stage->advance(1000);
  EXPECT_EQ(ticks, 30);
  f.stage->advance(2000);
  EXPECT_EQ(ticks, 90);
}

}  // namespace
}  // namespace sb
