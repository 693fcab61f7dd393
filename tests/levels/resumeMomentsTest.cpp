// A level left at a moment of its walkthrough (just after a pickup, in the middle of a puzzle,
// with a panel open, while a timed step runs, on the last scene before the exit) and picked up
// again by a new game on the same files: the record the first game wrote is the state it had,
// the level select marks the level's tile, entering the level puts exactly that state back,
// and the rest of the walkthrough plays to the exit, which removes the record.
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "game/shell/resumeKeeper.h"
#include "tests/levels/level1Walk.h"
#include "tests/levels/level2Walk.h"
#include "tests/levels/level3Walk.h"
#include "tests/levels/level4Walk.h"
#include "tests/levels/room34Walk.h"
#include "tests/support/gameFolder.h"
#include "tests/support/levelScore.h"

namespace sb {
namespace {

using namespace sb::testing;

// One level's way through: the driver of a fresh game on a store, its stretches in order (the
// door's last) and what its door does once it has been used.
struct LevelWay {
  int number;
  std::function<std::unique_ptr<RoomDriver>(const std::string& store)> game;
  std::function<std::vector<const Steps*>()> order;
  std::function<void(RoomDriver&)> exit;
};

template <class Run>
std::function<std::unique_ptr<RoomDriver>(const std::string&)> gameOf() {
  return [](const std::string& store) { return std::make_unique<Run>(store); };
}

const LevelWay& wayOf(int level) {
  static const LevelWay ways[] = {
      {1, gameOf<Level1Run>(), level1Order,
       [](RoomDriver& r) {
         r.wait(1000);
         expectScoredAndHandedOver(r, {.level = 1, .saved = true, .screen = "levelpage"});
       }},
      {2, gameOf<Level2Run>(), [] { return level2Way::all; },
       [](RoomDriver& r) {
         r.wait(1200);
         expectScoredAndHandedOver(r, {.level = 2, .saved = true, .screen = "levelpage"});
       }},
      {3, gameOf<Level3Run>(), level3Order,
       [](RoomDriver& r) {
         expectTheDoorOpensOntoItsWall(r, "hita3");
         expectScoredAndHandedOver(r, {.level = 3, .saved = true, .screen = "levelpage"});
       }},
      {4, gameOf<Level4Run>(), level4Order,
       [](RoomDriver& r) {
         expectTheDoorOpensOntoItsWall(r, "hita");
         expectScoredAndHandedOver(r, {.level = 4, .saved = false, .screen = "escapepage"});
       }},
  };
  return ways[level - 1];
}

// The first `count` cells of a lock touched once each, the way its cells take touches.
std::function<void(RoomDriver&)> touchCells(const std::string& lock, int count) {
  return [lock, count](RoomDriver& r) {
    const LockSettings& s = lockOf(r.data, lock);
    r.goTo(r.placeOf(lock));
    if (s.variant != LockSettings::A) r.wait(300);  // its cells answer a moment after it appears
    RoomDriver::Hands hands(r, r.lockPath(lock));
    for (int k = 1; k <= count; ++k) {
      const std::string cell = s.cellPrefix + std::to_string(k);
      int before = hands.frameOf(cell);
      if (s.variant == LockSettings::A) hands.tap(cell);
      else hands.press(cell);
      EXPECT_NE(hands.frameOf(cell), before) << lock << "." << cell;
    }
  };
}

// Walks to the scene of the door's target.
std::function<void(RoomDriver&)> toTheDoor(const std::string& target) {
  return [target](RoomDriver& r) {
    std::string scene = r.sceneWiring(target);
    r.go(scene.empty() ? r.placeOf(target).scene : scene);
  };
}

std::function<void(RoomDriver&)> waitFor(int ms) {
  return [ms](RoomDriver& r) { r.wait(ms); };
}

// A moment of a level: within one stretch of its way, after its first `split` steps and then
// `extra`; the game keeps it the way it keeps a touch (a moment later), or at once because it
// goes to the back.
enum class Kept { AfterTheTouch, GoingToTheBack };
struct Moment {
  std::string name;
  int level;
  const Steps* stretch;
  size_t split;
  std::function<void(RoomDriver&)> extra;
  Kept kept = Kept::AfterTheTouch;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

nlohmann::ordered_json withoutClock(nlohmann::ordered_json state) {
  state.erase("clockSeconds");
  return state;
}

class ResumeAt : public ::testing::TestWithParam<Moment> {};

TEST_P(ResumeAt, TheSavedStateComesBackInANewGameAndTheWayGoesOnToTheExit) {
  const Moment& m = GetParam();
  const LevelWay& way = wayOf(m.level);
  const std::vector<const Steps*> order = way.order();
  GameFolder files;
  nlohmann::ordered_json saved;
  {
    std::unique_ptr<RoomDriver> first = way.game(files.store);
    first->enterLevel();
    ASSERT_FALSE(HasFatalFailure());
    playBefore(*first, order, *m.stretch);
    first->run(Steps(m.stretch->begin(), m.stretch->begin() + static_cast<long>(m.split)));
    if (m.extra) m.extra(*first);
    ASSERT_FALSE(HasFatalFailure());
    if (m.kept == Kept::GoingToTheBack) {
      EXPECT_TRUE(first->room().stepRunning()) << "the moment falls within a timed step";
      first->cmd("app deactivate");
      EXPECT_FALSE(first->room().stepRunning()) << "going to the back brought the step to its end";
    } else {
      first->wait(ResumeKeeper::checkDelayMs + 800);
    }
    auto text = files.recordText();
    ASSERT_TRUE(text) << "no record was written";
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text);
    EXPECT_EQ(record["version"], 1);
    EXPECT_EQ(record["level"], m.level);
    saved = record["state"];
    // The record is the state the level has now (its clock may have ticked on since).
    EXPECT_EQ(withoutClock(saved).dump(), withoutClock(first->room().savedState()).dump());
    EXPECT_EQ(saved["scene"], first->scene());
  }  // the game is thrown away, without another word to it

  std::unique_ptr<RoomDriver> next = way.game(files.store);
  RoomDriver& r = *next;
  r.cmd("wait 4400");
  for (const auto& line : r.logged) EXPECT_EQ(line.find("resume record"), std::string::npos) << line;
  if (r.main().selectCnt < m.level) r.main().selectCnt = m.level;
  r.tap("play_btn");
  r.toLevelPage(m.level);
  for (int n = 1; n <= 4; ++n) {
    json mark = r.runner->execute("clip levl" + std::to_string(n) + ".resume_mc");
    bool shown = mark.value("ok", false) && mark.value("shown", false);
    EXPECT_EQ(shown, n == m.level) << "the resume mark of level " << n;
  }
  r.press("levl" + std::to_string(m.level));
  r.cmd("wait 100");
  ASSERT_FALSE(r.state()["level"].is_null());
  EXPECT_EQ(r.room().savedState().dump(), saved.dump());
  const std::string clock = "timeCount" + std::to_string(m.level);
  EXPECT_EQ(r.shell()[clock], saved["clockSeconds"]);
  r.wait(1000);
  EXPECT_EQ(r.shell()[clock], saved["clockSeconds"].get<int>() + 1) << "the clock goes on from the saved seconds";

  r.run(Steps(m.stretch->begin() + static_cast<long>(m.split), m.stretch->end()));
  ASSERT_FALSE(HasFatalFailure());
  bool after = false;
  for (const Steps* s : order) {
    if (after) r.run(*s);
    ASSERT_FALSE(HasFatalFailure()) << "in the stretch after " << m.name;
    after = after || s == m.stretch;
  }
  way.exit(r);
  EXPECT_FALSE(files.recordText()) << "the level's end removed the record";
}

std::string nameOf(const ::testing::TestParamInfo<Moment>& info) { return info.param.name; }

// What a player sees of a scene: the frame and visibility of every clip of the scene on view
// (not the level-wide ones: the strip, the panels, the blockers, nor the passing looks of a touch
// in their look-only layer), by path, clips the art leaves unnamed by their place among their
// siblings, leaving out the frames of clips that play on by themselves.
std::map<std::string, std::string> sceneViewOf(const Clip& level) {
  std::set<std::string> levelWide;
  for (const auto& p : level.symbol()->placements) {
    bool everywhere = true;
    for (const auto& [label, frame] : level.symbol()->labels) everywhere = everywhere && p.frames.holds(frame);
    if (everywhere) levelWide.insert(p.name);
  }
  std::map<std::string, std::string> view;
  std::function<void(const Clip&, const std::string&)> visit = [&](const Clip& c, const std::string& path) {
    view[path] = (c.visible() ? "shown" : "hidden") + (c.isPlaying() ? std::string() : " on " + std::to_string(c.currentFrame()));
    for (size_t k = 0; k < c.children().size(); ++k) {
      const Clip& child = *c.children()[k];
      bool unnamed = child.name().rfind("instance", 0) == 0;
      visit(child, path + "." + (unnamed ? "#" + std::to_string(k) : child.name()));
    }
  };
  for (size_t k = 0; k < level.children().size(); ++k) {
    const Clip& c = *level.children()[k];
    if (levelWide.count(c.name()) || c.lookOnly) continue;
    visit(c, c.name().rfind("instance", 0) == 0 ? "#" + std::to_string(k) : c.name());
  }
  return view;
}

// Whatever state the level rests in on its way to the exit (no timed step under way), the
// check a record passes at start finds nothing wrong with it, and put on the level as a new
// visit makes it, it is the same state; and when the player has just walked into a scene, the
// scene looks the same too (within a scene a prop may be part way through its own steps, a
// book's pages say, which coming back to the scene starts again, as it does in play).
class EveryRestingState : public ::testing::TestWithParam<int> {};

TEST_P(EveryRestingState, OnTheWayToTheExitFitsItsLevelAndComesBackTheSame) {
  const LevelWay& way = wayOf(GetParam());
  std::unique_ptr<RoomDriver> game = way.game(""), other = way.game("");
  RoomDriver& r = *game;
  r.enterLevel();
  other->enterLevel();
  ASSERT_FALSE(HasFatalFailure());
  auto freshVisit = [&] {
    RoomDriver& o = *other;
    o.main().showScreen("levelpage");
    o.enterFromTheLevelSelect();
  };
  int checked = 0;
  for (const Steps* stretch : way.order()) {
    if (stretch == way.order().back()) break;  // the door: the level ends
    for (const auto& line : *stretch) {
      SCOPED_TRACE(line);
      r.step(line);
      ASSERT_FALSE(HasFatalFailure());
      RoomLevel& level = r.room();
      if (level.stepRunning()) continue;
      ++checked;
      nlohmann::ordered_json saved = level.savedState();
      ASSERT_EQ(level.faultOfSaved(saved, r.game->art()), "");
      freshVisit();
      ASSERT_FALSE(HasFatalFailure());
      other->room().resumeFrom(saved);
      other->cmd("wait 1");
      ASSERT_EQ(other->room().savedState().dump(), saved.dump());
      if (line.rfind("go ", 0) != 0) continue;
      auto seen = sceneViewOf(level), shown = sceneViewOf(other->room());
      for (const auto& [path, look] : seen) {
        auto it = shown.find(path);
        EXPECT_TRUE(it != shown.end() && it->second == look)
            << path << " is " << look << " in the level, " << (it == shown.end() ? "missing" : it->second) << " resumed";
      }
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryRestingState, ::testing::Values(1, 2, 3, 4));

INSTANTIATE_TEST_SUITE_P(Level1, ResumeAt,
                         ::testing::Values(Moment{"AfterAPickup", 1, &level1Way::starters, 3, nullptr},
                                           // the first scene, where the level starts, with the cushion just lifted
                                           Moment{"OnItsFirstSceneJustOpened", 1, &level1Way::openers, 20, nullptr},
                                           Moment{"MidPuzzle", 1, &level1Way::numberLock, 0, touchCells("puzzle4", 2)},
                                           Moment{"WithAPanelOpen", 1, &level1Way::sack, 2, nullptr},
                                           Moment{"DuringATimedStep", 1, &level1Way::balloon, 1, waitFor(500), Kept::GoingToTheBack},
                                           Moment{"OnTheLastSceneBeforeTheExit", 1, &level1Way::door, 0, toTheDoor("fdoor_mc")}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Level2, ResumeAt,
                         ::testing::Values(Moment{"AfterAPickup", 2, &level2Way::starters, 2, nullptr},
                                           Moment{"MidPuzzle", 2, &level2Way::toyBox, 0, touchCells("joy2", 3)},
                                           Moment{"WithAPanelOpenOnADealtBoard", 2, &level2Way::cards, 2, waitFor(400)},
                                           Moment{"DuringATimedStep", 2, &level2Way::machine, 1, waitFor(200), Kept::GoingToTheBack},
                                           Moment{"OnTheLastSceneBeforeTheExit", 2, &level2Way::door, 0, toTheDoor("hitstobj14")}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Level3, ResumeAt,
                         ::testing::Values(Moment{"AfterAPickup", 3, &level3Way::boxes, 3, nullptr},
                                           Moment{"MidPuzzle", 3, &level3Way::numberLock, 0, touchCells("puzzleb1", 2)},
                                           Moment{"WithAPanelOpen", 3, &level3Way::card, 1, nullptr},
                                           Moment{"DuringATimedStep", 3, &level3Way::present, 1, waitFor(500), Kept::GoingToTheBack},
                                           Moment{"OnTheLastSceneBeforeTheExit", 3, &level3Way::door, 0, toTheDoor("hitobj8")}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Level4, ResumeAt,
                         ::testing::Values(Moment{"AfterAPickup", 4, &level4Way::starball, 1, nullptr},
                                           Moment{"MidPuzzleInAPanel", 4, &level4Way::colourBox, 4, touchCells("puzzled1", 2)},
                                           Moment{"WithAPanelOpen", 4, &level4Way::sack, 2, nullptr},
                                           Moment{"DuringATimedStep", 4, &level4Way::chest, 1, waitFor(500), Kept::GoingToTheBack},
                                           Moment{"OnTheLastSceneBeforeTheExit", 4, &level4Way::door, 0, toTheDoor("hitobj5")}),
                         nameOf);

}  // namespace
}  // namespace sb
