// What level 1 shows a player: the places of the targets that take three items each take a
// touch at their middles, and every view of a piece of the room shows it as it is now.
#include <functional>
#include <map>

#include "game/room/levelRegistry.h"
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// The places of the four targets, by where they are on view: a close-up, or the panel of the
// item that opens it. A tap at the middle of each lands on that place, not on a neighbour
// drawn over it.
TEST(Level1Targets, EveryPlaceOfTheFourTargetsTakesATapAtItsMiddle) {
  struct Target {
    std::string scene;
    int panelItem;
    std::string closeButton;
    std::vector<std::string> places;
  };
  const std::vector<Target> targets{{"s20", 0, "", {"pgift_mc.g1", "pgift_mc.g2", "pgift_mc.g3"}},
                                    {"s8", 0, "", {"tbox_mc.s1", "tbox_mc.s2", "tbox_mc.s3"}},
                                    {"", 17, "close1_mc", {"rbox_mc.jj1", "rbox_mc.jj2", "rbox_mc.jj3"}},
                                    {"", 16, "close2_mc", {"tbear_mc.e1", "tbear_mc.e2", "tbear_mc.e3"}}};
  Level1Run r;
  r.enterLevel();
  r.run({"fetch 16", "fetch 17"});
  for (const auto& t : targets) {
    if (!t.scene.empty()) r.go(t.scene);
    if (t.panelItem) r.select(t.panelItem);
    for (const auto& place : t.places) {
      SCOPED_TRACE(place);
      r.tap(place);  // the driver checks where the touch landed
      EXPECT_EQ(r.frameOf(place), 1);  // nothing selected fits: the place stays empty
    }
    if (!t.closeButton.empty()) r.tap(t.closeButton);
  }
}

// With the ribbon spool selected and the picture of the present seen, a tap at the middle of
// the ribbon's place puts the ribbon on.
TEST(Level1Targets, TheSpoolFillsTheRibbonPlaceTappedAtItsMiddle) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  w.star();
  w.yac();
  w.seePicture(14, "close_mc");
  r.go("s20");
  r.select(22);
  json box = r.clip("pgift_mc.g1")["box"];
  double x = box[0].get<double>() + box[2].get<double>() / 2, y = box[1].get<double>() + box[3].get<double>() / 2;
  json down = r.cmd("down " + std::to_string(x) + " " + std::to_string(y));
  r.cmd("up " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_EQ(down["hit"].get<std::string>().rfind(r.runner->resolve("pgift_mc.g1").path(), 0), 0u) << down.dump();
  EXPECT_TRUE(r.flag("a24"));
  EXPECT_EQ(r.frameOf("pgift_mc.g1"), 2);
  EXPECT_FALSE(r.inHand(22));
}

// At the end of the level every clip drawn with the same piece's symbol, in the main views and
// in every close-up that sees the piece beside its own, shows the same frame as the piece.
TEST(Level1Views, EveryViewOfAPieceShowsItAsItIsNow) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.untilTheDoor();
  std::map<std::string, size_t> views;  // symbol -> how many views were compared
  for (const auto& p : level1Data().props) {
    if (levelProp(level1Data(), p).twinScenes().empty()) continue;
    std::map<int, std::vector<std::string>> frames;  // frame -> where it is shown
    for (const auto& place : r.locate(propSymbol(level1Data(), p))) {
      if (place.scene.empty()) continue;
      r.go(place.scene);
      frames[r.frameOf(place.path)].push_back(place.scene + " " + place.path);
    }
    EXPECT_LE(frames.size(), 1u) << p.symbol << ": " << ::testing::PrintToString(frames);
    for (const auto& [frame, where] : frames) views[p.symbol] += where.size();
  }
  // The pieces a first play-test found shown shut elsewhere after they were opened.
  for (const char* piece : {"pgift_mc", "star_mc", "tbox_mc", "big_mc", "fpot_mc", "bas_mc"})
    EXPECT_GE(views[piece], 2u) << piece;
}

// Every place the art draws a piece: the scene it is drawn in and the clip there, the piece's own
// close-up first.
std::vector<Place> placesOf(Level1Run& r, const std::string& symbol) {
  std::vector<Place> out;
  for (const auto& place : r.locate(symbol))
    if (!place.scene.empty()) out.insert(place.picture ? out.end() : out.begin(), place);
  return out;
}

// What every view of a piece shows, as one expectation: the piece's own frame (0: any) and the
// frames of some of its children.
struct Face {
  std::string symbol;
  int frame = 0;
  std::string childPrefix{};
  std::vector<int> children{};
};

void expectEveryViewShows(Level1Run& r, const Face& f, const std::string& when) {
  const std::vector<Place> places = placesOf(r, f.symbol);
  EXPECT_GE(places.size(), 2u) << f.symbol;  // its own view and another, at least
  for (const auto& place : places) {
    SCOPED_TRACE(f.symbol + " in " + place.scene + " (" + place.path + ") " + when);
    r.go(place.scene);
    if (f.frame) {
      EXPECT_EQ(r.frameOf(place.path), f.frame);
    }
    for (size_t k = 0; k < f.children.size(); ++k)
      EXPECT_EQ(r.frameOf(place.path + "." + f.childPrefix + std::to_string(k + 1)), f.children[k]) << "child " << k + 1;
  }
}

// A piece the player has finished keeps its finished face: left and entered again, it shows it
// in its own close-up and in every other view that sees it. (The green box showed its three
// places filled, and empty with its lid open once entered again; the moon panel of the star box
// showed moon, moon, moon again while the box above it stood open.)
TEST(Level1Views, AFinishedPieceShowsItsFinishedFaceInEveryViewAfterLeavingAndComingBack) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  w.openAll();
  w.slotBox();
  w.star();
  const std::vector<int>& moonMittenTree = lockSettings("puzzle2").target;
  const std::vector<Face> finished{{"tbox_mc", 3, "s", {2, 2, 2}},  // the green box open, its three in
                                   {"star_mc", 2},                  // the star box open
                                   {"moonFar_mc", 0, "n", moonMittenTree}};
  for (int visit = 1; visit <= 2; ++visit) {
    const std::string when = "on visit " + std::to_string(visit);
    for (const auto& f : finished) expectEveryViewShows(r, f, when);
    r.go(r.lockScene("puzzle2"));
    for (size_t k = 0; k < moonMittenTree.size(); ++k)
      EXPECT_EQ(r.frameOf(r.lockPath("puzzle2") + ".n" + std::to_string(k + 1)), moonMittenTree[k]) << "the moon panel " << when;
    r.go("s1");
  }
}

// Every view of a lock shows its cells as the lock shows them: what the player has entered,
// before it is armed too, and once it is solved its answer. (The room views showed the chest's
// and the bell drawer's locks blank while their close-ups showed symbols set.)
TEST(Level1Views, EveryViewOfALockShowsWhatIsEnteredOnIt) {
  struct Lock {
    std::string puzzle, far, cells;  // the lock, the symbol of its far views, its cells' prefix
    int count;
    bool pressed;                    // its cells react to a press rather than a tap
  };
  const std::vector<Lock> locks{{"puzzle", "bellsFar_mc", "n", 3, false},  {"puzzle1", "big_mc", "n", 3, false},
                                {"puzzle2", "moonFar_mc", "n", 3, false},  {"puzzle3", "gridFar_mc", "z", 25, true},
                                {"puzzle4", "digitsFar_mc", "num", 4, false}};
  Level1Run r;
  r.enterLevel();
  for (const auto& l : locks) {
    r.go(r.lockScene(l.puzzle));
    const std::string first = r.lockPath(l.puzzle) + "." + l.cells + "1";
    if (l.pressed) r.press(first);
    else r.tap(first);
  }
  for (const auto& l : locks) {
    std::vector<int> entered(static_cast<size_t>(l.count), 1);
    entered[0] = 2;
    expectEveryViewShows(r, {l.far, 0, l.cells, entered}, "with its first cell turned once");
  }
  Level1Walk w{r};
  w.untilTheDoor();
  for (const auto& l : locks) {
    const PuzzleEntry* p = puzzleNamed(level1Data().puzzles, l.puzzle);
    ASSERT_TRUE(p && p->answer());
    expectEveryViewShows(r, {l.far, 0, l.cells, p->answer()->solution}, "solved");
  }
}

// The places on the way to the fire that wait for a piece show it faintly until it is in: the
// grate its logs (frame 1), its pine cone (2) and a lit match (6), the candle holder its candle
// (1) and a flame (2). At every step each view of them shows the frame of what it waits for now.
TEST(Level1Views, EachPlaceThatWaitsForAPieceShowsWhatItWaitsForInEveryView) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  auto expectEverywhere = [&](const std::string& symbol, int frame, const std::string& when) {
    const std::string back = r.scene();
    const std::vector<Place> places = placesOf(r, symbol);
    EXPECT_GE(places.size(), 2u) << symbol;  // its own close-up and the main view, at least
    for (const auto& place : places) {
      r.go(place.scene);
      EXPECT_EQ(r.frameOf(place.path), frame) << symbol << " in " << place.scene << " " << when;
    }
    r.go(back);
  };
  expectEverywhere("firebox_mc", 1, "at the start");
  expectEverywhere("cand_mc", 1, "at the start");
  w.untilItem27();
  r.go("s28");
  r.use(26, "tap", "cand_mc");
  expectEverywhere("cand_mc", 2, "with the candle in");
  r.use(27, "tap", "cand_mc");
  r.wait(100);
  expectEverywhere("cand_mc", 4, "lit");
  w.grid();
  r.go("s22");
  r.use(28, "press", "firebox_mc");
  expectEverywhere("firebox_mc", 2, "with the logs laid");
  r.use(29, "press", "firebox_mc");
  r.wait(900);
  expectEverywhere("firebox_mc", 6, "with the pine cone in and the logs standing");
  r.use(27, "press", "firebox_mc");
  r.wait(800);
  expectEverywhere("firebox_mc", 9, "burning");
}

// ---------------------------------------------------------------- what is seen works

// The pictures of items (sobjN_mc) a close-up shows a finger wide, whole on the stage and clear of
// the tray, the buttons and the advert band: each is a thing a player will try to take, so none
// may be a picture only. (The bear in the star box's close-up, the pump and the watering can
// beside the jack-in-the-box and the hearth could not be taken there.)
std::vector<std::string> picturesOnlyOnView(Level1Run& r) {
  std::vector<std::string> out;
  RoomLevel& level = r.room();
  const Rect stage{0, 0, Stage::width, 600};
  std::vector<Rect> controls{level.strip().globalMatrix().mapRect(level.strip().ownLocalBounds()),
                             level.child("back_btn").bounds(), r.main().child("options").bounds()};
  std::function<void(Clip&)> visit = [&](Clip& c) {
    if (!c.visible()) return;
    for (const auto& k : c.children()) visit(*k);
    if (c.name().rfind("sobj", 0) != 0) return;
    const Rect b = c.bounds();
    const Rect on = b.intersected(stage);
    if (b.w < 60 || b.h < 60 || on.w < b.w || on.h < b.h) return;  // a glimpse, or cut by the edge
    Rect finger{b.x + b.w / 2 - 30, b.y + b.h / 2 - 30, 60, 60};
    for (const Rect& control : controls)
      if (!finger.intersected(control).empty()) return;
    out.push_back(r.scene() + ": " + c.name());
  };
  visit(level);
  return out;
}

TEST(Level1Views, EveryItemACloseUpShowsLyingWholeIsTakenThere) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  std::vector<std::string> problems;
  auto look = [&] {
    for (const auto& label : r.scenes()) {
      if (r.isMainView(label) || label == "ss27") continue;  // the main views lead to the close-ups
      r.go(label);
      for (const auto& p : picturesOnlyOnView(r)) problems.push_back(p);
    }
  };
  look();
  w.openAll();  // what the openers hold shows too
  look();
  EXPECT_EQ(problems, std::vector<std::string>{});

  // Each is taken where it is seen, whichever of its views the player is in; the bear also where
  // the edge of a close-up cuts it, a finger wide.
  const std::vector<std::pair<std::string, int>> seen{{"s19", 16}, {"s6", 16}, {"s14", 16}, {"s16", 6},
                                                      {"s16", 1},  {"s22", 6}, {"s22", 1},  {"s10", 7}};
  for (const auto& [scene, item] : seen) {
    SCOPED_TRACE(scene + " item " + std::to_string(item));
    Level1Run fresh;
    fresh.enterLevel();
    fresh.go(scene);
    fresh.take(item);
    for (const auto& place : fresh.locate(fresh.pickupName(item))) {
      if (place.scene == scene) {
        EXPECT_FALSE(fresh.visible(place.path));
      }
    }
  }
}

// The main views show the items lying about the room small, as pictures: a tap at the middle of
// each leads to the close-up where it is taken (the fallen star by the presents, the knob on the
// little shelf, ...).
TEST(Level1Views, ATapOnAnItemLyingInAMainViewLeadsToWhereItIsTaken) {
  Level1Run r;
  r.enterLevel();
  int tried = 0;
  for (const auto& view : r.table().mainViews) {
    r.go(view.label);
    std::vector<std::pair<int, Point>> pictures;  // item, the middle of its picture
    std::function<void(Clip&)> visit = [&](Clip& c) {
      if (!c.visible()) return;
      for (const auto& k : c.children()) visit(*k);
      const std::string& n = c.name();
      if (n.rfind("sobj", 0) != 0 || n.size() < 8) return;
      const Rect b = c.bounds();
      pictures.emplace_back(std::stoi(n.substr(4, n.size() - 7)), Point{b.x + b.w / 2, b.y + b.h / 2});
    };
    visit(r.room());
    for (const auto& [item, at] : pictures) {
      SCOPED_TRACE(view.label + " item " + std::to_string(item));
      r.go(view.label);
      const std::string xy = std::to_string(at.x) + " " + std::to_string(at.y);
      r.cmd("down " + xy);
      r.cmd("up " + xy);
      r.wait(0);
      ASSERT_NE(r.scene(), view.label);
      EXPECT_TRUE(r.onDisplay(r.pickupName(item))) << "in " << r.scene();
      ++tried;
    }
  }
  EXPECT_GE(tried, 10);
}

// The pieces a close-up sees beside its own, a finger wide: a tap on each leads to the close-up
// where it works (the scenes' links to other close-ups, from level1Scenes.cpp).
TEST(Level1Views, APieceSeenBesideACloseUpsOwnLeadsToWhereItWorks) {
  Level1Run r;
  r.enterLevel();
  int links = 0;
  for (const auto& scene : level1Data().scenes) {
    if (r.isMainView(scene.label)) continue;
    for (const auto& link : scene.links) {
      SCOPED_TRACE(scene.label + ": " + link.child);
      r.go(scene.label);
      r.touch(r.verbOf(link.input), link.child);  // the driver checks that it lands on the piece
      r.wait(0);
      EXPECT_EQ(r.scene(), link.scene);
      ++links;
    }
  }
  EXPECT_GE(links, 20);
}

// Once the fire burns, its light washes over the pieces round it in every view of it, and takes
// none of their touches: the watering can left lying by the hearth is taken there, and the jack-in-
// the-box seen from the pump's corner still leads to its own close-up.
TEST(Level1Views, TheLitFiresLightTakesNoTouchFromThePiecesRoundIt) {
  using namespace level1Way;
  Level1Run r;
  r.enterLevel();
  Steps leaveTheCan;
  for (const auto& s : starters)
    if (s != "fetch 1") leaveTheCan.push_back(s);
  const std::vector<const Steps*> toTheFire{&leaveTheCan, &openers, &book,    &tree,     &drawer, &littleBox,
                                            &sack,         &star,    &yac,     &bottle,   &balloon, &panelBox,
                                            &gift,         &bear,    &candle,  &grid,     &fire};
  for (const Steps* s : toTheFire) {
    r.run(*s);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
  }
  for (const char* scene : {"s16", "s22"}) {
    r.go(scene);
    EXPECT_EQ(r.controlProblems(), std::vector<std::string>{}) << scene;
  }
  r.go("s15");
  r.tap("yac_mc");
  r.wait(0);
  EXPECT_EQ(r.scene(), "s16");
  r.go("s22");
  r.take(1);
}

// The knitting basket stands whole beside the jack-in-the-box: its cloth lifts there, the yarn
// is taken there, and its own close-up shows it so.
TEST(Level1Views, TheBasketsClothLiftsBesideTheJackInTheBoxAsInItsOwnCloseUp) {
  Level1Run r;
  r.enterLevel();
  r.go("s16");
  r.tap("bas_mc");
  EXPECT_TRUE(r.flag("a2"));
  EXPECT_EQ(r.frameOf("bas_mc"), 2);
  r.take(15);
  r.go("s17");
  EXPECT_EQ(r.frameOf("bas_mc"), 2);
  EXPECT_FALSE(r.visible("bas_mc.thinks15"));
  r.go("s16");
  EXPECT_EQ(r.frameOf("bas_mc"), 2);
}

}  // namespace
}  // namespace sb
