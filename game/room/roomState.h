#pragma once
// The state of a running level as one plain value: every flag and number, the strip and the
// selection, the open panel, the scene on view and the ways back, the frames that level-wide
// clips keep (the icons, the panels' contents), each puzzle's own state and the level's clock.
// It can be copied, compared and written to JSON and read back, with no art and no display: the
// level's view shows a state and turns touches into changes of it.
//
// Flags and numbers are kept by position; the level's RoomSchema gives each position its name
// and kind. Some positions are the engine's own bookkeeping (has the level started, is it
// ending); the schema marks them as not shown, so the runner's list of flags holds only the
// names the level gives.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/puzzles/puzzleState.h"

namespace sb {

struct RoomState {
  static constexpr int slotCount = 30;

  std::vector<std::int32_t> flags{};         // by the schema's positions; Booleans are 0 or 1
  std::array<std::int32_t, slotCount + 1> slots{};  // slots[k]: the item slot k holds, 0 for none (k = 1..30)
  std::int32_t page = 0;                     // the strip's page on view, 0-based
  std::int32_t selected = 0;                 // the selected item, 0 for none
  std::string panel{};                       // the open inspection panel, "" for none
  std::string scene{};                       // the scene on view
  std::vector<std::string> backStack{}, nextStack{};
  std::map<std::string, std::int32_t> looks{};  // level-wide clips (paths from the level) and the frame each keeps
  std::map<std::string, PuzzleState> puzzles{};  // by the puzzle's class name
  std::int32_t clockSeconds = 0;
  std::set<std::string> seen{};              // the scenes and panels the player has had on view

  bool operator==(const RoomState&) const = default;

  // The slot that holds the item, 0 when it is not in hand.
  int slotOf(int item) const;
  bool holds(int k) const { return k >= 1 && k <= slotCount && slots[static_cast<size_t>(k)] != 0; }
};

// The names and kinds of a level's flags and numbers, in the order the level declared them.
class RoomSchema {
 public:
  enum class Kind { Boolean, Number };
  struct Entry {
    std::string name;
    Kind kind = Kind::Boolean;
    bool shown = true;  // reported under its name; false for the engine's own bookkeeping
  };

  // The position of a new entry, or nullopt when the name is taken.
  std::optional<int> add(const std::string& name, Kind kind, bool shown = true);
  std::optional<int> position(const std::string& name) const;
  const Entry* entry(const std::string& name) const;
  bool has(const std::string& name) const { return index_.count(name) > 0; }
  bool isBoolean(const std::string& name) const;
  bool isNumber(const std::string& name) const;
  const std::vector<Entry>& entries() const { return entries_; }
  int size() const { return static_cast<int>(entries_.size()); }

  // The shown flags of a state under their names, in declaration order (Booleans as true or
  // false, numbers as numbers).
  nlohmann::ordered_json flagsJson(const RoomState& state) const;

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, int> index_;
};

// A state as JSON, every flag (shown or not) under its name, and back. Reading refuses what
// does not fit the schema or the level (a flag it does not declare or of another kind, a value
// out of range, an item number past the level's last); the error names the field and the fault.
// The views seen may be left out (nothing seen yet).
struct RoomStateLimits {
  int items = 0;  // items 1..items
};
nlohmann::ordered_json stateToJson(const RoomState& state, const RoomSchema& schema);
class RoomStateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
RoomState stateFromJson(const nlohmann::json& j, const RoomSchema& schema, const RoomStateLimits& limits);

}  // namespace sb
