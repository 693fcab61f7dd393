#pragma once
// A level's flags by name: the level keeps each flag as a field of its own and declares it here
// once, so that props, puzzles and the runner can read and set it by its name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sb {

class FlagTable {
 public:
  // Declares a Boolean or whole-number field under a name. The field must live as long as the
  // table (a member of the same level). Declaring a name twice is a programming error: it
  // returns false and the first declaration stays.
  bool add(const std::string& name, bool& field);
  bool add(const std::string& name, std::int32_t& field);

  bool* boolean(const std::string& name) const;      // null when no Boolean has that name
  std::int32_t* number(const std::string& name) const;  // null when no number has that name
  bool has(const std::string& name) const { return index_.count(name) > 0; }

  // Every field under its name, in declaration order.
  nlohmann::ordered_json json() const;

 private:
  struct Entry {
    std::string name;
    bool* boolean = nullptr;
    std::int32_t* number = nullptr;
  };
  std::vector<Entry> entries_;
  std::map<std::string, size_t> index_;
};

}  // namespace sb
