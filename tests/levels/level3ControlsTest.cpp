// Every control a player can touch in level 3, in every scene and at every step of the way
// through it, as the art draws it: a finger wide (at least 60 by 60 stage pixels on view), its
// own (its centre, and a finger's width round it, land on it and on nothing above it), and
// clear of the tray, the back and options buttons and the advert band.
#include <functional>
#include <set>

#include "platform/display/stage.h"
#include "tests/levels/level3Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

bool within(const Clip& c, const Clip* holder) { return holder && holder->isAncestorOf(c); }

bool shown(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

Rect onStage(const Rect& r) { return r.intersected({0, 0, Stage::width, Stage::height}); }

bool meets(const Rect& a, const Rect& b) { return !a.intersected(b).empty(); }

// What is wrong with the controls on view now, one line each.
std::vector<std::string> controlProblems(Level3Run& r) {
  std::vector<std::string> out;
  RoomLevel& level = r.room();
  Stage& stage = level.stage();
  const RoomTable& t = r.table();
  Clip& strip = level.child(t.strip);
  Clip* back = level.findChild(t.backButton.name);
  Clip* options = r.main().findChild("options");
  const Clip* panel = level.panelIsOpen() ? level.findChild(level.openPanelName()) : nullptr;
  const bool blocked = level.child(t.blocker).visible();
  // Where scene controls must not be: the tray, the buttons, the advert band.
  std::vector<std::pair<std::string, Rect>> reserved{{"the tray", strip.globalMatrix().mapRect(strip.ownLocalBounds())},
                                                     {"the advert band", Rect{0, 600, double(Stage::width), 58}}};
  if (back && shown(*back)) reserved.emplace_back("the back button", back->bounds());
  if (options && shown(*options)) reserved.emplace_back("the options button", options->bounds());

  std::function<void(Clip&)> visit = [&](Clip& c) {
    if (!c.visible()) return;
    for (const auto& k : c.children()) visit(*k);
    if (!c.reactsToPointer() || &c == &level) return;
    const bool inStrip = within(c, &strip), isBack = &c == back, inPanel = within(c, panel);
    if (panel && !inPanel && !inStrip) return;   // behind the open panel and its blocker
    if (blocked && !inPanel && !inStrip && !isBack) return;  // a sequence runs; the room waits
    for (const char* arrow : {"next_inv", "prev_inv"})
      if (c.name() == arrow && strip.child(c.name() == std::string("next_inv") ? t.nextCover : t.prevCover).visible()) return;
    Rect box = onStage(c.bounds());
    if (box.empty()) return;                     // parked off the stage
    const std::string where = r.scene() + (panel ? " (" + level.openPanelName() + ")" : "") + ": " + c.path() + ": ";
    if (box.w < 60 || box.h < 60) out.push_back(where + "only " + std::to_string(int(box.w)) + " by " + std::to_string(int(box.h)));
    Point centre{box.x + box.w / 2, box.y + box.h / 2};
    for (Point d : {Point{0, 0}, Point{-20, -20}, Point{20, -20}, Point{-20, 20}, Point{20, 20}}) {
      Point p{centre.x + d.x, centre.y + d.y};
      Clip* hit = stage.hitTest(p);
      if (!hit || !c.isAncestorOf(*hit)) {
        out.push_back(where + (d.x == 0 ? "its centre" : "a finger's width from its centre") + " lands on " +
                      (hit ? hit->path() : std::string("nothing")));
        break;
      }
    }
    if (inStrip || isBack || inPanel) return;
    Rect finger{centre.x - 30, centre.y - 30, 60, 60};
    for (const auto& [name, area] : reserved)
      if (meets(finger, area)) out.push_back(where + "lies under " + name);
  };
  visit(level);
  return out;
}

TEST(Level3Controls, EveryControlOfEverySceneAndOfEveryStepOnTheWayIsAFingerWideAndItsOwn) {
  Level3Run r;
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::set<std::string> problems;
  auto check = [&] {
    for (const auto& p : controlProblems(r)) problems.insert(p);
  };
  // Every scene as it first looks (its locks wire their cells after a moment).
  for (const auto& label : r.scenes()) {
    r.room().showScene(label);
    r.wait(300);
    check();
  }
  r.room().showScene("bg1");
  r.wait(1);
  // Every step of the way, every look it brings.
  for (const Steps* stretch : level3Order()) {
    for (const auto& line : *stretch) {
      SCOPED_TRACE(line);
      r.step(line);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      check();
    }
  }
  EXPECT_EQ(problems, std::set<std::string>{});
}

}  // namespace
}  // namespace sb
