// What a scene would show, worked out from the level's data, its art and a state (the hints read
// every scene but the one on view so), is what the game shows when the scene is entered in that
// state and left to play out: the same clips that take touches on view, each prop on the same
// frame, the entry ending in the same scene and setting the same flags. Held in the states a
// player who follows the hints passes through, in every scene of every level.
#include <iostream>
#include <set>

#include "game/levels/gameLevels.h"
#include "game/room/roomHints.h"
#include "game/room/roomTouch.h"
#include "game/room/sceneLook.h"
#include "tests/support/hintPlayer.h"

namespace sb {
namespace {

using namespace sb::testing;

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& l : gameLevels()) names.push_back(l.data->room.className);
  return names;
}

// Long enough for every sequence an entry sets going to play out.
constexpr int settleMs = 4000;

// What differs between the worked-out look of a scene and the game's, a line each.
std::vector<std::string> differences(RoomDriver& game, const std::string& scene) {
  RoomLevel& level = game.room();
  const RoomMap& map = level.hints().map();
  RoomState before = level.state();
  SceneLook worked(map, level.schema(), before, scene);
  std::vector<std::string> out;
  if (worked.ends()) return out;  // the way out: entered, the level would end
  level.showScene(scene);
  game.wait(settleMs);
  const std::string where = scene + ": ";
  if (worked.movesOn()) return out;  // the game has moved on to another scene meanwhile
  if (level.frameLabel() != worked.landsIn()) out.push_back(where + "the entry ends in " + level.frameLabel() + ", worked out " + worked.landsIn());
  if (worked.landsIn() != scene) return out;
  LiveLook live(map, level, scene);
  const int frame = map.frameOf(scene);
  std::vector<int> todo;
  for (int k : map.top())
    if (!map.levelWide(k) && map.node(k).frames.holds(frame)) todo.push_back(k);
  while (!todo.empty()) {
    int n = todo.back();
    todo.pop_back();
    const MapNode& node = map.node(n);
    if (!live.exists(n) || !worked.exists(n)) {
      if (live.exists(n) != worked.exists(n) && !node.path.empty())
        out.push_back(where + node.path + (live.exists(n) ? " is there, worked out not" : " is not there, worked out there"));
      continue;
    }
    for (int k : node.children) todo.push_back(k);
    if (node.prop && live.frame(n) != worked.frame(n))
      out.push_back(where + node.path + " shows frame " + std::to_string(live.frame(n)) + ", worked out " + std::to_string(worked.frame(n)));
    Touch touch = touchOf(map, worked, n);
    if (touch.kind == Touch::None || node.path.empty() || worked.twin(n)) continue;
    const bool takes = live.shown(n) && (touch.kind == Touch::Puzzle || live.reacts(n));
    if (takes != worked.shown(n))
      out.push_back(where + node.path + (takes ? " takes touches on view, worked out not" : " takes no touch, worked out it does"));
  }
  RoomState after = level.state();
  RoomFlags flags(level.schema(), after);
  for (const auto& f : worked.sets())
    if (!flags.flag(f)) out.push_back(where + "the entry leaves " + f + " unset, worked out set");
  return out;
}

class WorkedOutScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(WorkedOutScenes, ShowWhatTheGameShowsInTheStatesOfAHintedPlaythrough) {
  const GameLevel* level = nullptr;
  for (const auto& l : gameLevels())
    if (l.data->room.className == GetParam()) level = &l;
  ASSERT_TRUE(level);
  RoomDriver player(*level->data), probe(*level->data);
  player.enterLevel();
  probe.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  HintPlayer hints(player);
  std::set<std::string> found;
  int states = 0;
  for (int round = 0; !hints.finished() && round < 800; ++round) {
    if (round % 3 == 0) {
      const RoomState state = player.room().state();
      const RoomMap& map = probe.room().hints().map();
      if (state.panel.empty() && !SceneLook(map, probe.room().schema(), state, state.scene).ends()) ++states;
      else continue;
      for (const auto& scene : map.scenes()) {
        // Onto the first scene first: a state put back on the scene it was taken in steps off
        // onto a neighbouring frame, whose set-up would run on the state before.
        if (probe.scene() == state.scene) probe.room().showScene(probe.table().firstScene);
        probe.room().restore(state);
        probe.wait(settleMs);  // what the scene on view sets going, before the one looked into
        auto ds = differences(probe, scene);
        for (const auto& d : ds) {
          found.insert(d);
        }
      }
    }
    ASSERT_EQ(hints.round(), "") << hints.tail();
  }
  EXPECT_GT(states, 10);
  std::cout << GetParam() << ": " << states << " states\n";
  std::string all;
  for (const auto& d : found) all += "  " + d + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " differences:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WorkedOutScenes, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
