/*
 * Changes a room's state using plain data only: flags go through the schema's names, the item
 * strip is filled, emptied and paged, and the level's table is searched. RoomFlags turns a name
 * into a position, and its writes meet in setAt, the one place that runs the change callback. The
 * strip functions work directly on the slots and page of the state passed in and run no callback,
 * so their caller must show the result itself.
 */
#include "game/room/roomRules.h"

#include <algorithm>

namespace sb {

// ---------------------------------------------------------------- flags by name

bool RoomFlags::flag(const std::string& name) const {
  auto at = schema_.position(name);
  if (!at) {
    if (problem_) problem_(name, "is not declared");
    return false;
  }
  // The kind is not checked here, unlike in setFlag: a declared number reads as true when it is
  // not 0.
  return this->at(*at) != 0;
}

void RoomFlags::setFlag(const std::string& name, bool value) {
  if (!schema_.isBoolean(name)) {
    if (problem_) problem_(name, "is not a declared Boolean");
    return;
  }
  // The kind test above has also proved that the name is declared, so the position can be
  // dereferenced unchecked.
  setAt(*schema_.position(name), value ? 1 : 0);
}

std::int32_t RoomFlags::number(const std::string& name) const {
  if (!schema_.isNumber(name)) {
    if (problem_) problem_(name, "is not a declared number");
    return 0;
  }
  return at(*schema_.position(name));
}

void RoomFlags::setNumber(const std::string& name, std::int32_t value) {
  if (!schema_.isNumber(name)) {
    if (problem_) problem_(name, "is not a declared number");
    return;
  }
  setAt(*schema_.position(name), value);
}

bool RoomFlags::holds(const std::vector<std::string>& conditions) const {
  for (const auto& c : conditions) {
    bool negated = !c.empty() && c[0] == '!';
    // A condition fails when the flag equals its negation mark: "!open" with open set compares
    // true with true. An undeclared name reads as false, so "!name" passes for it. An empty list
    // holds.
    if (flag(negated ? c.substr(1) : c) == negated) return false;
  }
  return true;
}

std::int32_t RoomFlags::at(int position) const {
  return position >= 0 && static_cast<size_t>(position) < state_.flags.size() ? state_.flags[static_cast<size_t>(position)] : 0;
}

void RoomFlags::setAt(int position, std::int32_t value) {
  if (position < 0) return;
  if (static_cast<size_t>(position) >= state_.flags.size()) state_.flags.resize(static_cast<size_t>(position) + 1, 0);
  // Taken after the resize, which may move the elements and would leave an earlier reference
  // dangling.
  std::int32_t& at = state_.flags[static_cast<size_t>(position)];
  // Writing the value already held must stay silent, so that the callback means a real change.
  if (at == value) return;
  at = value;
  if (changed_) changed_();
}

namespace roomRules {

// ---------------------------------------------------------------- the strip

namespace {
constexpr int slotCount = RoomState::slotCount;
constexpr int pageSize = 5;
// No bounds check: k must be 1..30. Entry 0 of the array exists but holds no slot.
std::int32_t& slotAt(RoomState& s, int k) { return s.slots[static_cast<size_t>(k)]; }
}  // namespace

int firstFreeSlot(const RoomState& s) {
  for (int k = 1; k <= slotCount; ++k)
    if (!s.holds(k)) return k;
  return 0;
}

bool place(RoomState& s, int item, int items) {
  if (item < 1 || item > items) return false;
  if (s.slotOf(item)) {
    closeUp(s);
    return true;
  }
  int k = firstFreeSlot(s);
  if (k == 0) return false;  // all thirty taken: a level never holds that many
  slotAt(s, k) = item;
  closeUp(s);
  return true;
}

void closeUp(RoomState& s) {
  // With slots 7, 0, 9, 4 the first pass gives 7, 9, 0, 4 and the second 7, 9, 4, 0; the remaining
  // passes change nothing. Separate gaps merge as they move: 7, 0, 9, 0, 4 becomes 7, 9, 0, 0, 4
  // and stays so.
  for (int pass = 0; pass < slotCount; ++pass) {
    int k = firstFreeSlot(s);
    if (k == 0 || k == slotCount || !s.holds(k + 1)) continue;
    slotAt(s, k) = slotAt(s, k + 1);
    slotAt(s, k + 1) = 0;
  }
}

std::vector<int> release(RoomState& s, const std::vector<int>& items) {
  std::vector<int> gone;
  for (int item : items) {
    int k = s.slotOf(item);
    if (!k) continue;
    // Emptied at once, so an item listed twice is found and returned once. Closing up waits for
    // the whole list: releasing 9 and 4 from 7, 9, 4, 2 leaves 7, 0, 0, 2, where closing after
    // each would give 7, 2.
    slotAt(s, k) = 0;
    gone.push_back(item);
  }
  if (!gone.empty()) closeUp(s);
  return gone;
}

bool nextEnabled(const RoomState& s, const RoomTable& t) {
  // On page 1 this asks about slot 11. A slot number past 30 counts as empty in holds, so it needs
  // no test here.
  return s.page != t.lastPage && s.holds(pageSize * s.page + pageSize + 1);
}

bool prevEnabled(const RoomState& s) { return s.page != 0; }

int inHandBefore(const RoomState& s) {
  int n = 0;
  for (int k = 1; k <= pageSize * s.page && k <= slotCount; ++k) n += s.holds(k) ? 1 : 0;
  return n;
}

int inHandAfter(const RoomState& s) {
  int n = 0;
  for (int k = pageSize * s.page + pageSize + 1; k <= slotCount; ++k) n += s.holds(k) ? 1 : 0;
  return n;
}

void nextPage(RoomState& s, const RoomTable& t) {
  if (s.page < t.lastPage) ++s.page;
}

void prevPage(RoomState& s) {
  if (s.page > 0) --s.page;
}

// True only for slots of earlier pages: on page 1, slots 1..5 are parked, slot 7 has home 2 and
// slot 12 has home 7.
bool parked(const RoomState& s, int k) { return k <= pageSize * s.page; }

int homeOf(const RoomState& s, int k) { return k - pageSize * s.page; }

// ---------------------------------------------------------------- navigation

bool isMainView(const RoomTable& t, const std::string& label) {
  return std::any_of(t.mainViews.begin(), t.mainViews.end(), [&](const MainView& v) { return v.label == label; });
}

// The pointer leads into the table, so it lasts only while the table's parents stay unchanged. The
// first entry for a label wins.
const std::string* parentOf(const RoomTable& t, const std::string& label) {
  for (const auto& [zoom, parent] : t.parents)
    if (zoom == label) return &parent;
  return nullptr;
}

std::string hitTarget(const RoomTable& t, int n) {
  if (n < 0 || static_cast<size_t>(n) >= t.hitTargets.size()) return "";
  return t.hitTargets[static_cast<size_t>(n)];
}

std::string popTop(std::vector<std::string>& stack) {
  if (stack.empty()) return "";
  std::string label = stack.back();
  stack.pop_back();
  return label;
}

// ---------------------------------------------------------------- panels

const PanelSettings* panelOf(const RoomTable& t, int item) {
  for (const auto& p : t.panels)
    if (std::find(p.items.begin(), p.items.end(), item) != p.items.end()) return &p;
  return nullptr;
}

const PanelSettings* panelNamed(const RoomTable& t, const std::string& name) {
  for (const auto& p : t.panels)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace roomRules

}  // namespace sb
