#pragma once
// The room's rules that need no display: functions of a level's table, its flag schema and its
// state, which change the state. The level's view (RoomLevel) calls them as the player touches
// the room and then shows what the state now holds; a search for dead ends or a hint can call
// them on a copy of a state without any art.
#include <functional>
#include <string>
#include <vector>

#include "game/room/roomState.h"
#include "game/room/roomTable.h"

namespace sb {

// A level's flags and numbers by name, on one state. A name the schema lacks (or of the other
// kind) goes to `problem` and reads as false or 0; setting it does nothing.
class RoomFlags {
 public:
  using Problem = std::function<void(const std::string& name, const char* what)>;
  // `changed` runs after any flag or number takes a new value.
  RoomFlags(const RoomSchema& schema, RoomState& state, Problem problem = {}, std::function<void()> changed = {})
      : schema_(schema), state_(state), problem_(std::move(problem)), changed_(std::move(changed)) {}

  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value = true);
  std::int32_t number(const std::string& name) const;
  void setNumber(const std::string& name, std::int32_t value);
  // Every condition holds: a flag name, or "!name" for one that must not.
  bool holds(const std::vector<std::string>& conditions) const;

  // By position (the engine's own entries, whose positions it keeps).
  std::int32_t at(int position) const;
  void setAt(int position, std::int32_t value);

 private:
  const RoomSchema& schema_;
  RoomState& state_;
  Problem problem_;
  std::function<void()> changed_;
};

namespace roomRules {

// ---- the strip: thirty slots in taking order, five on view at a time

// The lowest empty slot, 0 when all thirty hold an item.
int firstFreeSlot(const RoomState& s);
// Item N into the lowest empty slot, then the strip closes up. An item already in hand keeps its
// one slot (a second would show one icon twice) and the strip only closes up. False when the item
// is out of the level's range or no slot is free.
bool place(RoomState& s, int item, int items);
// Thirty passes, each closing the gap at the lowest empty slot by one when the slot after it
// holds an item: a single gap closes completely, two or more adjacent empty slots stay open.
void closeUp(RoomState& s);
// The items leave their slots together, then the strip closes up once. Returns the items that
// were in hand.
std::vector<int> release(RoomState& s, const std::vector<int>& items);
// The next arrow leads on while the page is not the last and the next page's first slot holds
// an item; the previous arrow leads back from every page but the first.
bool nextEnabled(const RoomState& s, const RoomTable& t);
bool prevEnabled(const RoomState& s);
// The items in hand on the pages before the page on view, and on those after it.
int inHandBefore(const RoomState& s);
int inHandAfter(const RoomState& s);
void nextPage(RoomState& s, const RoomTable& t);
void prevPage(RoomState& s);
// Whether slot k's marker is parked out of view on the state's page, and the home position
// (1..30) it takes otherwise.
bool parked(const RoomState& s, int k);
int homeOf(const RoomState& s, int k);

// ---- navigation

bool isMainView(const RoomTable& t, const std::string& label);
const std::string* parentOf(const RoomTable& t, const std::string& label);
// Where hit zone n leads ("" for nowhere).
std::string hitTarget(const RoomTable& t, int n);
// The top of a stack comes off; "" when it is empty.
std::string popTop(std::vector<std::string>& stack);

// ---- panels

const PanelSettings* panelOf(const RoomTable& t, int item);
const PanelSettings* panelNamed(const RoomTable& t, const std::string& name);

}  // namespace roomRules

}  // namespace sb
