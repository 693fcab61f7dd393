// What level 1 shows a player: the places of the targets that take three items each take a
// touch at their middles, and every view of a piece of the room shows it as it is now.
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

// A piece the player has finished keeps its finished face: left and entered again, it shows it
// in its own close-up and in every other view that sees it. (The green box showed its three
// places filled, and empty with its lid open once entered again.)
TEST(Level1Views, AFinishedPieceShowsItsFinishedFaceInEveryViewAfterLeavingAndComingBack) {
  Level1Run r;
  r.enterLevel();
  Level1Walk w{r};
  w.takeStarters();
  w.openAll();
  w.slotBox();
  r.go("s1");
  const std::vector<Place> places = placesOf(r, "tbox_mc");
  ASSERT_GE(places.size(), 2u);
  for (int visit = 1; visit <= 2; ++visit)
    for (const auto& place : places) {
      SCOPED_TRACE(place.scene + " " + place.path + " visit " + std::to_string(visit));
      r.go(place.scene);
      EXPECT_EQ(r.frameOf(place.path), 3);  // open
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.frameOf(place.path + ".s" + std::to_string(k)), 2) << "place " << k;
    }
}

}  // namespace
}  // namespace sb
