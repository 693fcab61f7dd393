// Pointer input: hit tests on drawn shapes, press, tap, bubbling, blockers, stage-wide listeners.
#include <gtest/gtest.h>

#include "tests/runtime/stageFixture.h"

namespace sb {
namespace {

using testing::StageFixture;

// Builds a small scene from this art and drives the stage with pointer positions, then checks
// which clip was hit and which handlers ran. Positions are in stage units, so a nested clip lies
// at the sum of its offsets: the knob at 20,20 in a panel at 100,100 covers 120 to 180 both ways.
// Clips must be looked up after start has built the tree, and handlers registered before the
// pointer moves. Later children lie on top, which lets the blocker cover the rest once shown.
const std::string inputArt = R"({"symbols":{
  "host": {"children": [
    {"name": "panel", "symbol": "panel", "x": 100, "y": 100},
    {"name": "ghost", "symbol": "box", "x": 400, "y": 100, "alpha": 0},
    {"name": "ring", "symbol": "ring", "x": 700, "y": 300},
    {"name": "hidden", "symbol": "box", "x": 400, "y": 300, "visible": false},
    {"name": "under", "symbol": "box", "x": 600, "y": 500},
    {"name": "blocker", "symbol": "cover", "visible": false}
  ]},
  "panel": {"shapes": [{"kind":"rect","x":0,"y":0,"w":200,"h":200,"fill":"#1c2f5a"}],
            "children": [{"name": "knob", "symbol": "box", "x": 20, "y": 20}, {"name": "other", "symbol": "box", "x": 120, "y": 20}]},
  "box": {"shapes": [{"kind":"rect","x":0,"y":0,"w":60,"h":60,"fill":"#ffffff"}]},
  "ring": {"shapes": [{"kind":"path","fill":"#90caf9",
    "d":"M 80 0 C 80 44 44 80 0 80 C -44 80 -80 44 -80 0 C -80 -44 -44 -80 0 -80 C 44 -80 80 -44 80 0 Z M 40 0 C 40 -22 22 -40 0 -40 C -22 -40 -40 -22 -40 0 C -40 22 -22 40 0 40 C 22 40 40 22 40 0 Z"}]},
  "cover": {"shapes": [{"kind":"rect","x":0,"y":0,"w":1096,"h":658,"fill":"#000000","opacity":0}]}
}})";

// Handlers from as() keep a pointer to this recorder, so it must outlive any event sent to them.
// The entry uses ev.current, the clip whose handler is running, so one label on two clips still
// gives two distinct entries.
struct Recorder {
  std::vector<std::string> seen;
  PointerHandler as(const std::string& what) {
    return [this, what](PointerEvent& ev) { seen.push_back(what + "@" + ev.current->name()); };
  }
};

TEST(Input, HitsTheDrawnShapeNotItsBox) {
  StageFixture f(inputArt);
  f.start("host");
  struct Case { Point at; const char* expected; };
  // The ring's centre is 700,300 and its band runs from radius 40 to 80, so 760 is on it, 60 out,
  // and 700 is in the hole. At 250,250 the point is 150,150 inside the panel, below both of its
  // children, so the panel's own shape takes it.
  for (const Case& c : std::vector<Case>{
           {{760, 300}, "ring"},    // on the ring's band
           {{700, 300}, nullptr},   // in its hole: nothing of the ring is drawn there
           {{430, 130}, "ghost"},   // opacity 0 is still hit
           {{430, 330}, nullptr},   // hidden is not
           {{130, 130}, "knob"},    // the topmost, deepest clip
           {{250, 250}, "panel"},
       }) {
    Clip* hit = f.stage->hitTest(c.at);
    if (!c.expected) {
      EXPECT_EQ(hit, nullptr) << c.at.x << "," << c.at.y;
    } else {
      ASSERT_NE(hit, nullptr) << c.expected;
      EXPECT_EQ(hit->name(), c.expected);
    }
  }
}

TEST(Input, PressAndTapBubbleFromTheTargetToItsAncestors) {
  StageFixture f(inputArt);
  Clip& host = f.start("host");
  Recorder r;
  Clip& panel = host.child("panel");
  panel.child("knob").onPress("p", r.as("press"));
  // The key is the same as the knob's, yet both fire: a key is distinct only within one clip.
  panel.onPress("p", r.as("press"));
  panel.child("knob").onTap("t", r.as("tap"));
  panel.onTap("t", r.as("tap"));
  f.tapAt(130, 130);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"press@knob", "press@panel", "tap@knob", "tap@panel"}));
}

TEST(Input, ATapWhoseReleaseLandsElsewhereReachesOnlyTheCommonAncestors) {
  StageFixture f(inputArt);
  Clip& host = f.start("host");
  Recorder r;
  Clip& panel = host.child("panel");
  panel.child("knob").onTap("t", r.as("tap"));
  panel.child("other").onTap("t", r.as("tap"));
  panel.onTap("t", r.as("tap"));
  host.child("under").onTap("t", r.as("tap"));
  f.stage->pointerDown({130, 130});
  // The press was on the knob and "other" spans 220 to 280, so the panel is the nearest clip
  // holding both points.
  f.stage->pointerUp({230, 130});  // on "other"
  EXPECT_EQ(r.seen, (std::vector<std::string>{"tap@panel"}));
  r.seen.clear();
  f.stage->pointerDown({130, 130});
  // The press and the release now share only the host, which has no handler; "under" stays silent
  // although the release is on it.
  f.stage->pointerUp({630, 530});  // off the panel altogether
  EXPECT_TRUE(r.seen.empty());
}

TEST(Input, AVisibleBlockerAboveTakesTheTap) {
  StageFixture f(inputArt);
  Clip& host = f.start("host");
  Recorder r;
  host.child("under").onTap("t", r.as("tap"));
  // The cover's fill has opacity 0, so it blocks without being seen; being the last child it lies
  // above "under".
  host.child("blocker").show();
  f.tapAt(630, 530);
  EXPECT_TRUE(r.seen.empty());
  EXPECT_EQ(f.stage->hitTest({630, 530})->name(), "blocker");
  host.child("blocker").hide();
  f.tapAt(630, 530);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"tap@under"}));
}

class Owner : public Clip {
 public:
  int presses = 0;
  void onKnob(PointerEvent& ev) { ++presses; lastNumber = ev.current->nameNumber("knob"); }
  int lastNumber = 0;
};

TEST(Input, AHandlerRegisteredTwiceFiresOnce) {
  StageFixture f(inputArt);
  // Must come before start, which builds the clips; a panel not built as an Owner would make the
  // dynamic_cast below throw.
  f.registry.add<Owner>("panel");
  Clip& host = f.start("host");
  auto& panel = dynamic_cast<Owner&>(host.child("panel"));
  Clip& knob = panel.child("knob");
  knob.onPress(&panel, &Owner::onKnob);
  knob.onPress(&panel, &Owner::onKnob);
  int named = 0;
  knob.onPress("same", [&](PointerEvent&) { ++named; });
  // Adding 10 shows which handler ran: 1 means the first was kept, 10 that it was replaced, 11
  // that both fired.
  knob.onPress("same", [&](PointerEvent&) { named += 10; });
  f.tapAt(130, 130);
  EXPECT_EQ(panel.presses, 1);
  EXPECT_EQ(named, 1);
  // One removal undoes both registrations, since the second added nothing.
  knob.removeMember(PointerKind::Press, &panel, &Owner::onKnob);
  f.tapAt(130, 130);
  EXPECT_EQ(panel.presses, 1);
}

TEST(Input, StageWideListenersGetEveryEventAndAHandlerMayRemoveItsClip) {
  StageFixture f(inputArt);
  Clip& host = f.start("host");
  std::vector<std::string> seen;
  // A press on an empty spot still reaches the stage-wide listener, with a null target, so the
  // name is read only after a check.
  f.stage->stagePress.subscribe(host, "w", [&](PointerEvent& ev) { seen.push_back("press:" + (ev.target ? ev.target->name() : "none")); });
  f.stage->stageRelease.subscribe(host, "w", [&](PointerEvent&) { seen.push_back("release"); });
  f.stage->stageMove.subscribe(host, "w", [&](PointerEvent&) { seen.push_back("move"); });
  // Removes the clip while its own press is being handled; the release that follows must still
  // reach the stage listener.
  host.child("under").onPress("gone", [&host](PointerEvent& ev) { host.removeChild(*ev.current); });
  f.stage->pointerMove({5, 5});
  f.tapAt(630, 530);
  f.tapAt(5, 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"move", "press:under", "release", "press:none", "release"}));
  EXPECT_EQ(host.findChild("under"), nullptr);
}

TEST(Input, HandCursorOverControlsOnly) {
  StageFixture f(inputArt);
  Clip& host = f.start("host");
  host.child("under").onTap("t", [](PointerEvent&) {});
  EXPECT_TRUE(f.stage->handCursorAt({630, 530}));
  // This point does hit the ghost box, but nothing listens there, so being hit is not enough for a
  // hand.
  EXPECT_FALSE(f.stage->handCursorAt({430, 130}));
}

}  // namespace
}  // namespace sb
