// The search for dead ends. From many states a player could leave a level in, the player who
// only follows the hints (tests/support/hintPlayer.h) must still finish the level; a state it
// cannot finish from is a dead end, named with its seed, the moves that reached it and the
// state itself, so that it can be played again and mended in the level's data.
//
// Each state is reached from the level's first scene by a seeded prefix: stretches of the
// monkey's random moves (tests/support/monkey.h, kept in the room) between stretches of hinted
// play, so that random states come up all the way through the level and not only near its
// start. Everything runs in-process on the game's own rules; the level's state is read as one
// value. The number of prefixes is fixed (fewer under the sanitizer build, which runs several
// times slower); the time each level's search takes is printed, not held to a bound.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>

#include "game/levels/gameLevels.h"
#include "tests/support/hintPlayer.h"
#include "tests/support/monkey.h"

namespace sb {
namespace {

using namespace sb::testing;

// SNOWBOUND_DEAD_END_PREFIXES sets another number, for a longer search by hand.
int prefixesPerLevel() {
  if (const char* n = std::getenv("SNOWBOUND_DEAD_END_PREFIXES")) return std::max(1, std::atoi(n));
  return SNOWBOUND_SANITIZED ? 40 : 300;
}

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& l : gameLevels()) names.push_back(l.data->room.className);
  return names;
}

struct DeadEnd {
  unsigned seed = 0;
  std::vector<std::string> moves{};
  std::string state{}, stuck{}, tail{}, steps{};
};

std::string report(const DeadEnd& d, int level) {
  std::string moves;
  for (const auto& m : d.moves) moves += "    " + m + "\n";
  return "dead end, seed " + std::to_string(d.seed) + ": " + d.stuck + "\n  the last hints:\n" + d.tail + "  steps seen:\n" + d.steps +
         "  the state the prefix left:\n    " + d.state + "\n  to play it again: snowbound --headless --seed " + std::to_string(d.seed) +
         ", then `wait 4400`, `tap play_btn`, the level select paged to level " + std::to_string(level) + ", `press levl" +
         std::to_string(level) + "`, `wait 100` and the prefix's moves:\n" + moves;
}

class DeadEndSearch : public ::testing::TestWithParam<std::string> {};

TEST_P(DeadEndSearch, TheHintsFinishTheLevelFromEveryStateRandomPlayReaches) {
  const GameLevel* level = nullptr;
  for (const auto& l : gameLevels())
    if (l.data->room.className == GetParam()) level = &l;
  ASSERT_TRUE(level);
  const int number = level->data->room.number;
  RoomDriver r(*level->data);
  r.enterLevel();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  const auto began = std::chrono::steady_clock::now();
  std::vector<DeadEnd> deadEnds;
  int finishedInPrefix = 0, moves = 0;
  const int prefixes = prefixesPerLevel();
  for (int i = 0; i < prefixes; ++i) {
    const unsigned seed = 7919u * static_cast<unsigned>(number) + static_cast<unsigned>(i);
    // A fresh level, its chance seeded (the deals of its boards), entered as the level select
    // enters it: the runner plays it again with --seed and the moves of the report.
    r.game->stage().random.reseed(seed);
    r.main().lev = number;
    r.main().gotoAndStop("addlevel");
    r.runner->execute("wait 100");
    std::mt19937 rng(seed);
    DeadEnd d{.seed = seed};
    Monkey monkey{r, std::mt19937(rng()), true, &d.moves};
    HintPlayer guide(r);
    guide.moves = &d.moves;
    std::uniform_int_distribution<int> stretches(1, 6), randomMoves(0, 60), hintedRounds(0, 60);
    std::string stuck;
    for (int s = stretches(rng); s > 0 && stuck.empty() && !guide.finished(); --s) {
      for (int k = randomMoves(rng); k > 0 && !guide.finished(); --k) monkey.step();
      for (int k = hintedRounds(rng); k > 0 && stuck.empty() && !guide.finished(); --k) stuck = guide.round();
    }
    moves += static_cast<int>(d.moves.size());
    if (guide.finished() && stuck.empty()) {
      ++finishedInPrefix;
      continue;
    }
    d.state = stuck.empty() ? stateToJson(r.room().state(), r.room().schema()).dump() : "(the hinted stretch of the prefix got stuck)";
    HintPlayer player(r);
    if (stuck.empty()) stuck = player.play();
    if (stuck.empty()) continue;
    d.stuck = stuck;
    d.tail = (player.log().empty() ? guide : player).tail(8);
    if (guide.finished() == false)
      for (const auto& line : r.room().hints().planner().steps(r.room())) d.steps += "    " + line + "\n";
    deadEnds.push_back(std::move(d));
    if (deadEnds.size() >= 3) break;  // enough to mend before looking further
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << GetParam() << ": " << prefixes << " prefixes (" << moves << " moves, " << finishedInPrefix
            << " finished within their prefix), " << deadEnds.size() << " dead ends, " << seconds << " s\n";
  for (const auto& d : deadEnds) ADD_FAILURE() << report(d, number);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, DeadEndSearch, ::testing::ValuesIn(levelNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sb
