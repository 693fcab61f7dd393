#pragma once
// What a puzzle keeps of its own, by its kind's reading: the faces its cells, tiles, cards or
// reels show, what it dealt or how far it has come, and whether it is solved. The level keeps
// it with the rest of its state.
#include <cstdint>
#include <vector>

namespace sb {

struct PuzzleState {
  std::vector<std::int32_t> cells{};
  std::vector<std::int32_t> progress{};
  bool solved = false;
  bool operator==(const PuzzleState&) const = default;
};

}  // namespace sb
