/*
 * Defines the schema that ties flag names to positions, and carries a whole room state to JSON and
 * back. Writing walks the schema and trusts the state's shape; reading goes the other way and
 * checks each field as it fills a fresh state, throwing RoomStateError at the first misfit, so a
 * caller gets a complete state or none. Reading knows only the schema and the item limit. Whether
 * scenes, panels, puzzles and clips exist is left to RoomLevel::faultOf, which needs the state
 * this returns.
 */
#include "game/room/roomState.h"

namespace sb {

int RoomState::slotOf(int item) const {
  // Empty slots hold 0, so without this a search for item 0 would return the first empty slot as
  // if it held something.
  if (item < 1) return 0;
  for (int k = 1; k <= slotCount; ++k)
    if (slots[static_cast<size_t>(k)] == item) return k;
  return 0;
}

// ---------------------------------------------------------------- schema

std::optional<int> RoomSchema::add(const std::string& name, Kind kind, bool shown) {
  if (index_.count(name)) return std::nullopt;
  // The size before the push is the new entry's position. The list and the index must grow
  // together, and nothing removes an entry, so a position stays valid once given out.
  int at = size();
  entries_.push_back({name, kind, shown});
  index_.emplace(name, at);
  return at;
}

std::optional<int> RoomSchema::position(const std::string& name) const {
  auto it = index_.find(name);
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

// The pointer leads into the entries' vector, so a later add may invalidate it; use it at once.
const RoomSchema::Entry* RoomSchema::entry(const std::string& name) const {
  auto at = position(name);
  return at ? &entries_[static_cast<size_t>(*at)] : nullptr;
}

bool RoomSchema::isBoolean(const std::string& name) const {
  const Entry* e = entry(name);
  return e && e->kind == Kind::Boolean;
}

bool RoomSchema::isNumber(const std::string& name) const {
  const Entry* e = entry(name);
  return e && e->kind == Kind::Number;
}

namespace {
// A state may hold fewer values than the schema has entries; the rest read as 0, the same as in
// RoomFlags::at.
std::int32_t valueAt(const RoomState& s, size_t k) { return k < s.flags.size() ? s.flags[k] : 0; }
}  // namespace

nlohmann::ordered_json RoomSchema::flagsJson(const RoomState& state) const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (size_t k = 0; k < entries_.size(); ++k) {
    const Entry& e = entries_[k];
    if (!e.shown) continue;
    if (e.kind == Kind::Boolean) j[e.name] = valueAt(state, k) != 0;
    else j[e.name] = valueAt(state, k);
  }
  return j;
}

// ---------------------------------------------------------------- JSON

nlohmann::ordered_json stateToJson(const RoomState& s, const RoomSchema& schema) {
  using json = nlohmann::ordered_json;
  json flags = json::object();
  // Entries marked as not shown are written too, unlike in flagsJson: the engine's own bookkeeping
  // has to survive a save.
  for (size_t k = 0; k < schema.entries().size(); ++k) {
    const auto& e = schema.entries()[k];
    if (e.kind == RoomSchema::Kind::Boolean) flags[e.name] = valueAt(s, k) != 0;
    else flags[e.name] = valueAt(s, k);
  }
  json slots = json::array();
  // The list starts at slot 1, so JSON index 0 is slot 1 and index 29 is slot 30; the unused entry
  // 0 is not written.
  for (int k = 1; k <= RoomState::slotCount; ++k) slots.push_back(s.slots[static_cast<size_t>(k)]);
  json puzzles = json::object();
  for (const auto& [name, p] : s.puzzles) puzzles[name] = {{"cells", p.cells}, {"progress", p.progress}, {"solved", p.solved}};
  json looks = json::object();
  for (const auto& [path, frame] : s.looks) looks[path] = frame;
  return {{"flags", flags},         {"slots", slots},         {"page", s.page},
          {"selected", s.selected}, {"panel", s.panel},       {"scene", s.scene},
          {"backStack", s.backStack}, {"nextStack", s.nextStack}, {"looks", looks},
          {"puzzles", puzzles},     {"clockSeconds", s.clockSeconds}, {"seen", s.seen}};
}

namespace {

// Marked noreturn because the helpers below carry on after a failed test as if it had passed, for
// instance dereferencing an iterator in field.
[[noreturn]] void refuse(const std::string& what) { throw RoomStateError(what); }

// Returns a reference into j, which must outlive its use.
const nlohmann::json& field(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end()) refuse(std::string("'") + name + "' is missing");
  return *it;
}

// Both bounds are inclusive and must themselves fit 32 bits, or the final cast could lose value.
// The number is read as 64 bits first, so 3000000000 is refused as out of range, not cut down to
// fit. A fraction, and even 3.0, is refused as not whole.
std::int32_t wholeNumber(const nlohmann::json& v, const std::string& where, std::int64_t low, std::int64_t high) {
  if (!v.is_number_integer()) refuse(where + " is not a whole number");
  std::int64_t n = v.get<std::int64_t>();
  if (n < low || n > high) refuse(where + " is " + std::to_string(n) + ", outside " + std::to_string(low) + ".." + std::to_string(high));
  return static_cast<std::int32_t>(n);
}

std::string text(const nlohmann::json& v, const std::string& where) {
  if (!v.is_string()) refuse(where + " is not a text");
  return v.get<std::string>();
}

std::vector<std::int32_t> numbers(const nlohmann::json& v, const std::string& where) {
  // The length is tested before anything is copied, so an oversized list costs no memory here. The
  // index goes into the error, as in "puzzle 'x' cells[3]".
  if (!v.is_array() || v.size() > 1024) refuse(where + " is not a list of at most 1024 numbers");
  std::vector<std::int32_t> out;
  for (size_t k = 0; k < v.size(); ++k)
    out.push_back(wholeNumber(v[k], where + "[" + std::to_string(k) + "]", INT32_MIN, INT32_MAX));
  return out;
}

std::vector<std::string> labels(const nlohmann::json& v, const std::string& where) {
  if (!v.is_array() || v.size() > 1024) refuse(where + " is not a list of at most 1024 labels");
  std::vector<std::string> out;
  for (size_t k = 0; k < v.size(); ++k) out.push_back(text(v[k], where + "[" + std::to_string(k) + "]"));
  return out;
}

}  // namespace

RoomState stateFromJson(const nlohmann::json& j, const RoomSchema& schema, const RoomStateLimits& limits) {
  if (!j.is_object()) refuse("the state is not a JSON object");
  RoomState s;
  // Sized to the schema before reading, so the writes by position below are in range. A declared
  // flag that the JSON leaves out keeps 0, while an undeclared name is refused.
  s.flags.assign(static_cast<size_t>(schema.size()), 0);
  const nlohmann::json& flags = field(j, "flags");
  if (!flags.is_object()) refuse("'flags' is not an object");
  for (const auto& [name, value] : flags.items()) {
    auto at = schema.position(name);
    if (!at) refuse("flag '" + name + "' is not one the level declares");
    const auto& e = schema.entries()[static_cast<size_t>(*at)];
    if (e.kind == RoomSchema::Kind::Boolean) {
      if (!value.is_boolean()) refuse("flag '" + name + "' is not true or false");
      s.flags[static_cast<size_t>(*at)] = value.get<bool>() ? 1 : 0;
    } else {
      s.flags[static_cast<size_t>(*at)] = wholeNumber(value, "number '" + name + "'", INT32_MIN, INT32_MAX);
    }
  }
  const nlohmann::json& slots = field(j, "slots");
  if (!slots.is_array() || slots.size() != RoomState::slotCount) refuse("'slots' is not a list of 30 item numbers");
  for (int k = 1; k <= RoomState::slotCount; ++k) {
    std::int32_t item = wholeNumber(slots[static_cast<size_t>(k) - 1], "slot " + std::to_string(k), 0, limits.items);
    // Slots are filled in order, so slotOf sees only the earlier ones: item 7 in slots 2 and 5 is
    // refused at slot 5. Zero is exempt, as many slots may be empty. The rest of the code counts
    // on one slot per item, since slotOf returns just the first.
    if (item && s.slotOf(item)) refuse("item " + std::to_string(item) + " is in two slots");
    s.slots[static_cast<size_t>(k)] = item;
  }
  // Thirty slots at five a page give pages 0..5. A level may end sooner; RoomLevel::faultOf
  // compares the page with the table's lastPage.
  s.page = wholeNumber(field(j, "page"), "'page'", 0, RoomState::slotCount / 5 - 1);
  s.selected = wholeNumber(field(j, "selected"), "'selected'", 0, limits.items);
  s.panel = text(field(j, "panel"), "'panel'");
  s.scene = text(field(j, "scene"), "'scene'");
  s.backStack = labels(field(j, "backStack"), "'backStack'");
  s.nextStack = labels(field(j, "nextStack"), "'nextStack'");
  const nlohmann::json& looks = field(j, "looks");
  if (!looks.is_object()) refuse("'looks' is not an object");
  // Frames count from 1. The upper bound here is only a general one; faultOf holds each frame
  // against its own clip's frame count.
  for (const auto& [path, frame] : looks.items()) s.looks[path] = wholeNumber(frame, "the look of '" + path + "'", 1, 100000);
  const nlohmann::json& puzzles = field(j, "puzzles");
  if (!puzzles.is_object()) refuse("'puzzles' is not an object");
  for (const auto& [name, p] : puzzles.items()) {
    if (!p.is_object()) refuse("puzzle '" + name + "' is not an object");
    PuzzleState ps;
    ps.cells = numbers(field(p, "cells"), "puzzle '" + name + "' cells");
    ps.progress = numbers(field(p, "progress"), "puzzle '" + name + "' progress");
    const nlohmann::json& solved = field(p, "solved");
    if (!solved.is_boolean()) refuse("puzzle '" + name + "' solved is not true or false");
    ps.solved = solved.get<bool>();
    // Stored only after all three parts have been read. The name is not checked against the
    // level's puzzles here.
    s.puzzles[name] = std::move(ps);
  }
  s.clockSeconds = wholeNumber(field(j, "clockSeconds"), "'clockSeconds'", 0, INT32_MAX);
  // The one top-level field that may be absent, so it is looked up with find and not field, which
  // would refuse. Repeated labels collapse in the set.
  if (auto seen = j.find("seen"); seen != j.end())
    for (const auto& label : labels(*seen, "'seen'")) s.seen.insert(label);
  return s;
}

}  // namespace sb
