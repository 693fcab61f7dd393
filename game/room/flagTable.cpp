/*
 * Maps flag names to the level's own fields: the index gives a position in the entry list, and an
 * entry points at either a Boolean or a number, so a caller reads and writes the field itself.
 */
#include "game/room/flagTable.h"

namespace sb {

bool FlagTable::add(const std::string& name, bool& field) {
  // emplace leaves a known name alone, so a repeat returns before a second entry is pushed.
  if (!index_.emplace(name, entries_.size()).second) return false;
  entries_.push_back({name, &field, nullptr});
  return true;
}

bool FlagTable::add(const std::string& name, std::int32_t& field) {
  if (!index_.emplace(name, entries_.size()).second) return false;
  entries_.push_back({name, nullptr, &field});
  return true;
}

bool* FlagTable::boolean(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : entries_[it->second].boolean;
}

std::int32_t* FlagTable::number(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : entries_[it->second].number;
}

nlohmann::ordered_json FlagTable::json() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& e : entries_) {
    if (e.boolean) out[e.name] = *e.boolean;
    else out[e.name] = *e.number;
  }
  return out;
}

}  // namespace sb
