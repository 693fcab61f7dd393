#pragma once
// The hints as the player meets them. A press of the hint button (or of the options panel's)
// asks for the next useful step (game/room/hintPlanner.h) and shows it by light and motion,
// more of it with each press while the state stays as it was:
//   1  the way: a soft pulse on the hot spot, link or button that leads one step toward the
//      view where the step is done, or on the thing itself once it is on view;
//   2  the thing: a brighter light on it, and the slot of the item it needs glows gold (the
//      strip pages to it);
//   3  the detail: for a puzzle, the way to the view that shows its clue while the player has
//      not seen that, else a blink on its next part to touch, or a light gliding along the
//      stroke to draw.
// Any change of the state puts the light out, and the next press starts again at 1; while it
// shows, the light follows its clip (a panel sliding in) and a puzzle's next part is read again
// as the puzzle moves. Nothing of a hint is kept: the clock, the score and every saved value
// are as they would be without it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/room/hintPlanner.h"
#include "game/room/roomMap.h"
#include "game/room/roomState.h"
#include "runtime/art/geometry.h"

namespace sb {

class RoomLevel;
class Clip;

struct HintShown {
  int step = 0;
  std::string target{};       // the clip marked, a dotted path from the stage's root
  int item = 0;             // the item to select first, 0 for none
  std::vector<Point> path{};  // a stroke to draw, on the stage: press at the first point, release at the last
};

class RoomHints {
 public:
  explicit RoomHints(RoomLevel& level);
  RoomHints(const RoomHints&) = delete;
  RoomHints& operator=(const RoomHints&) = delete;

  void press();
  void clear();
  const std::optional<HintShown>& shown() const { return shown_; }
  const HintPlan& plan() const { return plan_; }
  const HintPlanner& planner() const { return planner_; }
  const RoomMap& map() const { return map_; }
  // {"step", "target", "item", "path"}, or null when no hint shows.
  nlohmann::ordered_json json() const;

 private:
  void tick();
  void show();
  std::string detail(std::vector<Point>& path);
  void follow();
  int look() const;
  RoomState key() const;
  std::string full(const std::string& pathFromLevel) const;

  RoomLevel& level_;
  RoomMap map_;
  HintPlanner planner_;
  HintPlan plan_;
  RoomState key_;
  std::optional<HintShown> shown_;
  std::string marked_{};      // the clip the light is on, a path from the level
  int slot_ = 0;            // the marker that glows for the item
  std::int64_t since_ = 0;  // when the light came on
  std::int64_t plannedAt_ = -1;
};

}  // namespace sb
