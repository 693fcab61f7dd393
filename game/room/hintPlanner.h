#pragma once
// The next useful step of a level from where the player stands, and the way to it, derived from
// the level's data, its art and its state (no level carries a script of its hints):
//   - the steps a view offers: an item to take, a use whose item is in hand and whose conditions
//     hold, a slot of a target to fill, an opener, a puzzle that is armed, a hot spot that arms
//     something by being seen, a scene whose entry sets something going, a panel whose opening
//     does, and the touches inside a prop that lead to one of these (a book's pages, a lid);
//   - the views are found by walking the ways between them from where the player stands (hit
//     zones, links, the back button, the main-view buttons, a panel's item in the strip, its
//     close button): the scene on view as the display shows it, every other one worked out
//     (game/room/sceneLook.h);
//   - the level's milestones come first, in their order, where it names some; then the nearest
//     step, the first the search meets.
// Every step it offers changes the state once it is done: it never points at what does nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/room/roomMap.h"
#include "game/room/sceneLook.h"

namespace sb {

class RoomLevel;

struct HintPlan {
  enum class Kind { None, Wait, Step };
  Kind kind = Kind::None;              // Wait: something under way must end first
  std::string view{};                    // where the step is done: a scene, or a panel
  std::vector<std::string> way{};        // the controls on the way, as paths from the level; the first is on view
  std::vector<std::string> through{};    // the views the way passes, the last being `view`
  std::string thing{};                   // the clip the step touches (a path from the level); "" when being there is the step
  int item = 0;                        // the item the step needs selected
  const PuzzleEntry* puzzle = nullptr; // the puzzle the step solves
  std::string what{};                    // the step in a few words, for reports
};

// The scenes worked out for one set of flags (what they show depends on nothing else), kept
// while the flags stay as they are.
struct WorkedScenes {
  std::vector<std::int32_t> flags;
  std::map<std::string, std::unique_ptr<SceneLook>> looks;
};

class HintPlanner {
 public:
  explicit HintPlanner(const RoomMap& map) : map_(map) {}
  HintPlan plan(RoomLevel& level) const;
  // The controls on the way from where the player stands to a view: empty when it is on view,
  // nothing when it is out of reach.
  std::optional<std::vector<std::string>> wayTo(RoomLevel& level, const std::string& view) const;
  // Every step it sees now, the one it chooses first, then in the order it would choose them:
  // a line each (where, how many touches away, what), to tell why a hint shows what it shows.
  std::vector<std::string> steps(RoomLevel& level) const;

 private:
  const RoomMap& map_;
  mutable WorkedScenes worked_;
};

// The view where a puzzle's clue can be read: the one that arms it ("" for a puzzle that needs
// none, or whose arming no view shows).
std::string clueViewOf(const RoomMap& map, const PuzzleEntry& puzzle);

}  // namespace sb
