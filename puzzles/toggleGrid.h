#pragma once
// The toggle-grid lock: 25 two-state cells; when they show the target pattern and the level's
// candle is lit, the door behind the grid opens. It stays responsive after opening.
#include <array>

#include "platform/display/clip.h"

namespace sb {

class puzzle3 : public Clip {
 public:
  static constexpr int cellCount = 25;
  // Target states by cell: the state-2 cells read as an S in five rows of five.
  static constexpr std::array<int, cellCount> target = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
  void construct() override;
  void moufun(PointerEvent& ev);
  void checkfuns();
  std::array<int, cellCount + 1> u{};  // u[1..25]: each cell's state, 1 or 2
};

}  // namespace sb
