#pragma once
// A monkey in a level: random touches and waits, aimed half at random points of the stage and
// half at whatever on screen takes touches, now and then the way back out of a close-up or a
// panel, now and then the back key; and the rules a level's state must keep whatever it does.
// The monkey test plays it for long stretches; the dead-end search plays short stretches of it
// to reach states a player might leave a level in.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/roomDriver.h"

namespace sb::testing {

struct Monkey {
  RoomDriver& r;
  std::mt19937 rng;
  // Touches that would land outside the level (the options button) and the back key are left
  // out, so that the monkey stays in the room.
  bool staysInTheRoom = false;
  // Each move, as a runner command line, when set.
  std::vector<std::string>* moves = nullptr;

  // The clips on screen that take touches, with where a touch would land.
  std::vector<Point> targets() {
    std::vector<Point> out;
    std::vector<Clip*> todo{r.game->stage().root()};
    while (!todo.empty()) {
      Clip* c = todo.back();
      todo.pop_back();
      if (!c->visible()) continue;
      if (c->reactsToPointer()) {
        Rect b = c->bounds().intersected({0, 0, Stage::width, Stage::height});
        if (!b.empty()) out.push_back({b.x + b.w / 2, b.y + b.h / 2});
      }
      for (const auto& k : c->children()) todo.push_back(k.get());
    }
    return out;
  }

  static std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

  void run(const std::string& line) {
    if (moves) moves->push_back(line);
    r.runner->execute(line);
  }

  bool inTheRoom(Point p) {
    if (!staysInTheRoom) return true;
    Clip* hit = r.game->stage().hitTest(p);
    Clip* level = r.main().bgClip.get();
    return hit && level && level->isAncestorOf(*hit);
  }

  void step() {
    std::uniform_int_distribution<int> kind(0, 99);
    int k = kind(rng);
    if (k < 45) {  // a touch on something that takes touches
      std::vector<Point> t = targets();
      if (!t.empty()) {
        Point p = t[std::uniform_int_distribution<size_t>(0, t.size() - 1)(rng)];
        if (!inTheRoom(p)) return;
        run("down " + at(p));
        run("up " + at(p));
      }
    } else if (k < 80) {  // anywhere on the stage
      Point p{std::uniform_real_distribution<double>(0, Stage::width)(rng),
              std::uniform_real_distribution<double>(0, Stage::height)(rng)};
      bool drags = kind(rng) < 20;
      if (!inTheRoom(p)) return;
      run("down " + at(p));
      if (drags) run("move " + at({p.x + 30, p.y + 10}));
      run("up " + at(p));
    } else if (k < 92) {
      run("wait " + std::to_string(std::uniform_int_distribution<int>(1, 700)(rng)));
    } else if (k < 98) {
      // The way back out of a close-up or a panel, as a player keeps finding it.
      auto* level = dynamic_cast<RoomLevel*>(r.main().bgClip.get());
      if (level && level->onStage()) {
        std::string out = level->table().backButton.name;
        if (const PanelSettings* p = level->panelNamed(level->openPanelName())) out = p->closeButton;
        run("tap " + out);
        run("press " + out);
      }
    } else if (!staysInTheRoom) {
      run("key back");
    }
  }

  // The rules a level's state must keep.
  void check(const std::string& when) {
    Mainclass& shell = r.main();
    auto* level = dynamic_cast<RoomLevel*>(shell.bgClip.get());
    if (!level || !level->onStage()) return;
    const RoomTable& t = level->table();
    std::vector<int> slotOfItem(static_cast<size_t>(t.items) + 1, 0);
    for (int k = 1; k <= RoomLevel::slotCount; ++k) {
      int item = level->slotItem(k);
      if (item == 0) continue;
      ASSERT_TRUE(item >= 1 && item <= t.items) << when << ": slot " << k << " holds " << item;
      ASSERT_EQ(slotOfItem[static_cast<size_t>(item)], 0) << when << ": item " << item << " in two slots";
      slotOfItem[static_cast<size_t>(item)] = k;
      if (!t.takenPrefix.empty() && item <= t.takenLimit && item != t.counted.item) {
        ASSERT_TRUE(level->taken(item)) << when << ": item " << item << " in hand but never taken";
      }
    }
    ASSERT_TRUE(level->page() >= 0 && level->page() <= t.lastPage) << when;
    // Pickups of taken items and icons of items not in hand are never on screen.
    std::vector<std::pair<Clip*, bool>> todo{{level, true}};
    const Clip* strip = level->findChild(t.strip);
    while (!todo.empty()) {
      auto [c, shown] = todo.back();
      todo.pop_back();
      shown = shown && c->visible();
      if (!shown) continue;
      int n = c->nameNumber(t.pickupPrefix);
      if (n >= 1 && n <= t.takenLimit && level->taken(n) && strip && !strip->isAncestorOf(*c) && c->alpha() > 0 &&
          !c->bounds().intersected({0, 0, Stage::width, Stage::height}).empty())
        FAIL() << when << ": the pickup " << c->path() << " of taken item " << n << " is on screen";
      if (strip && c->parent() == strip) {
        int icon = c->nameNumber(t.iconPrefix);
        if (icon >= 1 && icon <= t.items && !c->bounds().intersected({0, 0, Stage::width, Stage::height}).empty() &&
            slotOfItem[static_cast<size_t>(icon)] == 0 && level->openPanelName().empty())
          FAIL() << when << ": the icon of item " << icon << " is on screen but the item is not in hand";
      }
      for (const auto& k : c->children()) todo.push_back({k.get(), shown});
    }
  }
};

}  // namespace sb::testing
