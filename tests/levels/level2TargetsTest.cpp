// Every control of level 2 a finger can reach, as the art places it: every hit zone, link,
// pickup, use target, lock cell, card and the dial's needle in every scene and every panel, in
// the room's first state and with everything opened. Each is at least 60 by 60 stage pixels,
// clear of the strip, the buttons and the advert band, and a touch on its middle reaches it. A
// picture of a piece seen from another close-up, which only leads to where the piece works, is
// drawn as large as that view shows it: a finger's width round its middle is clear of them.
#include <functional>

#include "game/room/prop.h"

#include "tests/levels/level2Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

struct Keep {
  const char* what;
  Rect box;
};
// Where the level's controls and the shell's buttons sit, and the advert band.
const Keep keepOut[] = {{"the strip", {258, 513, 584, 92}},
                        {"the back button", {20, 518, 80, 80}},
                        {"the options button", {1008, 8, 74, 74}},
                        {"the advert band", {0, 600, 1096, 58}}};

// A clip inside a prop that is a picture of itself in this scene.
bool inPicture(const Clip& c) {
  for (const Clip* p = c.parent(); p; p = p->parent())
    if (auto* prop = dynamic_cast<const Prop*>(p); prop && const_cast<Prop*>(prop)->twin()) return true;
  return false;
}

bool shown(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

// The clips under `from` that a touch would set going, not looking inside the level-wide ones.
void reachable(Clip& from, const std::vector<std::string>& skip, std::vector<Clip*>& out) {
  for (const auto& c : from.children()) {
    if (!c->visible() || std::find(skip.begin(), skip.end(), c->name()) != skip.end()) continue;
    if (c->reactsToPointer()) out.push_back(c.get());
    reachable(*c, {}, out);
  }
}

struct Checker {
  Level2Run& r;
  std::vector<std::string> faults{};

  int checked = 0;

  void check(const std::string& where, const std::vector<Clip*>& targets) {
    Stage& stage = r.game->stage();
    checked += static_cast<int>(targets.size());
    for (Clip* t : targets) {
      if (!shown(*t)) continue;
      Rect b = t->bounds();
      const std::string name = where + " " + t->path() + " [" + std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) +
                               " " + std::to_string(int(b.w)) + "x" + std::to_string(int(b.h)) + "]";
      Point mid{b.x + b.w / 2, b.y + b.h / 2};
      const bool picture = inPicture(*t);
      if (b.w < 60 || b.h < 60) faults.push_back(name + " is under 60 by 60");
      const Rect finger{mid.x - 30, mid.y - 30, 60, 60};
      for (const auto& k : keepOut)
        if ((picture ? finger : b).overlaps(k.box)) faults.push_back(name + " lies under " + k.what);
      Clip* hit = stage.hitTest(mid);
      if (!hit || !t->isAncestorOf(*hit)) faults.push_back(name + ": its middle reaches " + (hit ? hit->path() : std::string("nothing")));
    }
  }

  void scene(const std::string& label, const std::string& pass) {
    r.room().showScene(label);
    r.wait(20);  // the start of the room, and the locks wiring their cells
    if (r.scene() != label) return;  // a finished piece moves the room on at once
    std::vector<Clip*> targets;
    const RoomTable& t = r.table();
    std::vector<std::string> levelWide{t.strip, t.backButton.name, t.blocker, t.panelBlocker, t.banner};
    for (const auto& p : t.panels) levelWide.push_back(p.name);
    reachable(r.room(), levelWide, targets);
    check(pass + " " + label, targets);
  }

  // Every look of a panel's item clip, with what it offers on that look.
  void panel(const PanelSettings& p) {
    r.room().showScene("bg1");
    r.wait(20);
    r.room().openPanel(p);
    r.wait(500);
    Clip& panel = r.room().child(p.name);
    std::vector<Clip*> holders;
    for (const auto& c : panel.children())
      if (c->totalFrames() > 1) holders.push_back(c.get());
    if (holders.empty()) {
      std::vector<Clip*> targets;
      reachable(panel, {}, targets);
      check(p.name, targets);
    }
    for (Clip* h : holders)
      for (int f = 1; f <= h->totalFrames(); ++f) {
        h->gotoAndStop(f);
        if (h->findChild("joy1")) r.wait(300);  // the board deals first
        std::vector<Clip*> targets;
        reachable(panel, {}, targets);
        check(p.name + " frame " + std::to_string(f), targets);
      }
    r.room().closePanel(p);
    r.wait(500);
  }
};

TEST(Level2Targets, EveryControlIsBigEnoughClearOfTheButtonsAndReachedByATouchOnItsMiddle) {
  Level2Run r;
  r.enterLevel();
  Checker c{r};
  for (const auto& s : level2Data().scenes) c.scene(s.label, "first");
  // Everything opened, nothing taken: the props show their open looks and offer their items.
  for (const char* f : {"use1", "gap6", "gap4", "gap5", "open2", "open3", "use9", "use10", "use11", "use12", "use13", "open4"})
    r.room().setFlag(f);
  for (const auto& s : level2Data().scenes) c.scene(s.label, "opened");
  r.room().setFlag("use2");
  for (const auto& p : level2Data().room.panels) c.panel(p);
  for (const auto& f : c.faults) ADD_FAILURE() << f;
  EXPECT_GT(c.checked, 150);  // the room was there to look at
}

}  // namespace
}  // namespace sb
