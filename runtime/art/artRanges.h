#pragma once
// The values an art file's numbers may take, for every reader of art (the JSON files and the
// caches of their parsed form): one place, so that no reader is looser than another.
#include <string>

#include "runtime/art/artLibrary.h"

namespace sb {

// The values a number field may take, both ends included.
struct Range {
  double lo, hi;
  // False for NaN, as for anything outside.
  bool holds(double v) const { return v >= lo && v <= hi; }
};

namespace artRanges {
constexpr Range coordinate{-artLimits::coordinate, artLimits::coordinate};
constexpr Range size{0, artLimits::size};
constexpr Range unit{0, 1};
constexpr Range strokeWidth{0, artLimits::strokeWidth};
constexpr Range scale{-artLimits::scale, artLimits::scale};
constexpr Range rotation{-artLimits::rotation, artLimits::rotation};
constexpr Range textSize{0, artLimits::textSize};  // and above 0
// The points of the outline of a rectangle or an ellipse: its corner or centre is a
// coordinate and its size or radius a size.
constexpr Range boxOutline{-(artLimits::coordinate + artLimits::size), artLimits::coordinate + artLimits::size};
}  // namespace artRanges

// "1e+308", "0.25": a number as a message shows it.
std::string showNumber(double v);

}  // namespace sb
