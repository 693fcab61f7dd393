// A monkey in every level: many random touches and waits, aimed half at random points of the
// stage and half at whatever on screen takes touches. Nothing may crash or hang (the sanitizer
// build runs it too), and after every step the level must be in a state its own rules allow:
// an item is in the strip only once it is taken and in one slot only, a taken item's pickup is
// never on screen again, an icon shows only while its item is in hand, the strip's page is one
// of its pages.
#include <iostream>
#include <random>
#include <set>

#include "game/levels/gameLevels.h"
#include "tests/support/roomDriver.h"

namespace sb {
namespace {

using namespace sb::testing;

struct Monkey {
  RoomDriver& r;
  std::mt19937 rng;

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

  std::string at(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

  void step() {
    std::uniform_int_distribution<int> kind(0, 99);
    int k = kind(rng);
    Runner& run = *r.runner;
    if (k < 45) {  // a touch on something that takes touches
      std::vector<Point> t = targets();
      if (!t.empty()) {
        Point p = t[std::uniform_int_distribution<size_t>(0, t.size() - 1)(rng)];
        run.execute("down " + at(p));
        run.execute("up " + at(p));
      }
    } else if (k < 80) {  // anywhere on the stage
      Point p{std::uniform_real_distribution<double>(0, Stage::width)(rng),
              std::uniform_real_distribution<double>(0, Stage::height)(rng)};
      run.execute("down " + at(p));
      if (kind(rng) < 20) run.execute("move " + at({p.x + 30, p.y + 10}));
      run.execute("up " + at(p));
    } else if (k < 92) {
      run.execute("wait " + std::to_string(std::uniform_int_distribution<int>(1, 700)(rng)));
    } else if (k < 98) {
      // The way back out of a close-up or a panel, as a player keeps finding it.
      auto* level = dynamic_cast<RoomLevel*>(r.main().bgClip.get());
      if (level && level->onStage()) {
        std::string out = level->table().backButton.name;
        if (const PanelSettings* p = level->panelNamed(level->openPanelName())) out = p->closeButton;
        run.execute("tap " + out);
        run.execute("press " + out);
      }
    } else {
      run.execute("key back");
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

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& l : gameLevels()) names.push_back(l.data->room.className);
  return names;
}

class MonkeyIn : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyIn, RandomTouchesAndWaitsKeepTheLevelWithinItsRules) {
  const int steps = 100000;
  for (const auto& l : gameLevels()) {
    if (l.data->room.className != GetParam()) continue;
    RoomDriver r(*l.data);
    r.enterLevel();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Monkey m{r, std::mt19937(20261224u + static_cast<unsigned>(l.data->room.number))};
    std::set<std::string> scenes;
    int inRoom = 0;
    for (int i = 0; i < steps; ++i) {
      m.step();
      m.check(l.data->room.className + " step " + std::to_string(i));
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasFailure()) return;
      // Wandered out of the room (options, the exit dialog, the end): back into it.
      Mainclass& shell = r.main();
      if (auto* level = dynamic_cast<RoomLevel*>(shell.bgClip.get()); level && level->onStage()) {
        ++inRoom;
        scenes.insert(level->frameLabel());
      }
      if (i % 50 == 0 && shell.currentLabel() != "addlevel") {
        shell.lev = l.data->room.number;
        shell.gotoAndStop("addlevel");
        r.cmd("wait 20");
      }
    }
    // The monkey really played: most steps in the room, and it did not stay stuck in one place
    // (many scenes need items a monkey rarely brings, so a quarter of them is plenty).
    EXPECT_GT(inRoom, steps / 2) << l.data->room.className;
    EXPECT_GE(scenes.size(), std::max<size_t>(3, l.data->scenes.size() / 4)) << l.data->room.className;
    std::cout << l.data->room.className << ": " << inRoom << " steps in the room, " << scenes.size() << " scenes seen\n";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MonkeyIn, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
