#pragma once
// A level's clue table (assets/<level>.clues.json, written by its art) held against its data:
// which scene or panel shows each puzzle's answer, every view where the answer can be read, the
// answer it shows, the flag that arms the puzzle, and where the puzzle lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/roomDriver.h"

namespace sb::testing {

inline nlohmann::json clueTable(const LevelData& data) { return readJson(sourcePath("assets/" + data.room.className + ".clues.json")); }

// What the code wants of a puzzle, and the flag that arms it.
struct Answer {
  std::vector<int> solution;
  std::string armedBy;
};

// Every puzzle of the level whose answer a clue shows, by class name, as its kind says: the
// locks' and the grids' targets, the reels' targets, the boards' solutions, the drawings' paths
// and the dials' zones in order. (A memory match shows its own cards and needs no clue.)
inline std::map<std::string, Answer> puzzleAnswers(const LevelData& d) {
  std::map<std::string, Answer> out;
  for (const auto& p : d.puzzles)
    if (auto a = p.answer()) out[p.className] = {a->solution, a->armedBy};
  return out;
}

// Where the data sets a flag: the scene of the shared use that sets it, the scene whose sight
// sets it, or the prop (a panel's content) whose control sets it; "" for none of these.
inline std::string whereSet(const LevelData& d, const std::string& flag) {
  for (const auto& u : d.sharedUses)
    if (u.rule.flag == flag) return u.rule.scene;
  for (const auto& s : d.scenes)
    for (const auto& r : s.restores)
      if (r.kind == Restore::Set && r.child == flag) return s.label;
  for (const auto& p : d.props)
    for (const auto& n : p.settings.names())
      if (n.input && std::find(n.flags.begin(), n.flags.end(), flag) != n.flags.end()) return p.symbol;
  return "";
}

// Every puzzle of the level has one clue in the table, showing exactly the answer the code
// holds, named with the flag that arms the puzzle, in the place that sets that flag.
inline void expectOneClueAPuzzleShowingItsAnswerWhereItIsArmed(const LevelData& d) {
  std::map<std::string, Answer> wanted = puzzleAnswers(d);
  std::set<std::string> clued;
  const nlohmann::json table = clueTable(d);
  for (const auto& c : table["clues"]) {
    std::string puzzle = c["puzzle"];
    SCOPED_TRACE(puzzle);
    ASSERT_TRUE(wanted.count(puzzle)) << "a clue for no puzzle of the level";
    EXPECT_TRUE(clued.insert(puzzle).second) << "two clues";
    EXPECT_EQ(c["solution"].get<std::vector<int>>(), wanted[puzzle].solution);
    EXPECT_EQ(c["armedBy"], wanted[puzzle].armedBy);
    EXPECT_EQ(c["shownIn"], whereSet(d, wanted[puzzle].armedBy));
  }
  EXPECT_EQ(clued.size(), wanted.size());
}

// Every view where a clue can be read: scenes, or panels by name.
inline std::vector<std::string> legibleIn(const nlohmann::json& clue) {
  return clue.contains("legibleIn") ? clue["legibleIn"].get<std::vector<std::string>>() : std::vector<std::string>{clue["shownIn"]};
}

// A clue that is a look of a piece ("wood frame 5": the clip at that frame), as its `where` says;
// none for a clue that is part of its view's background or a panel's picture.
struct ClueLook {
  std::string clip;
  int frame = 0;
};
inline std::optional<ClueLook> clueLook(const std::string& where) {
  std::istringstream words(where);
  std::string clip, word, number;
  words >> clip >> word >> number;
  if (word != "frame" || number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return ClueLook{clip, std::stoi(number)};
}

// Each puzzle of the table lies where its `lockIn` says: in that scene, or in that panel (the
// first word of "panel3_mc (clrbox frame 2)").
inline void expectEachPuzzleWhereTheTableSays(RoomDriver& r, const nlohmann::json& table) {
  for (const auto& c : table["clues"]) {
    std::string puzzle = c["puzzle"], lockIn = c["lockIn"];
    Place p = r.placeOf(puzzle);
    EXPECT_EQ(p.scene.empty() ? p.path.substr(0, p.path.find('.')) : p.scene, lockIn.substr(0, lockIn.find(' '))) << puzzle;
  }
}

}  // namespace sb::testing
