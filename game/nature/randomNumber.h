#pragma once
// Random permutations for dealing boards and cards.
//
// The draw takes, from the pool left, the entry nearest to r × (count − 1) (halves rounded
// up), not the integer part of r × count: the first and last entries remaining come half as
// often as those between them. Boards dealt this way are not uniform over all orders, and the
// game's puzzles are tuned to that, so the rule is kept.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/random.h"

namespace sb {

class randomNumber {
 public:
  using Draw = std::function<double()>;  // uniform in [0, 1)

  // Every integer from low to high once, in random order; empty when high < low.
  static std::vector<int> generateRandom(int low, int high, const Draw& draw);
  static std::vector<int> generateRandom(int low, int high, Random& random) {
    return generateRandom(low, high, [&random] { return random.next(); });
  }

  // A shuffled copy of the list, leaving out a leading blank entry (the empty text, 0 or false).
  template <class T>
  static std::vector<T> randomize(const std::vector<T>& list, const Draw& draw) {
    int start = !list.empty() && isBlank(list.front()) ? 1 : 0;
    std::vector<T> out;
    for (int i : generateRandom(start, static_cast<int>(list.size()) - 1, draw)) out.push_back(list[static_cast<size_t>(i)]);
    return out;
  }

 private:
  static bool isBlank(const std::string& s) { return s.empty() || s == "0"; }
  static bool isBlank(int v) { return v == 0; }
  static bool isBlank(double v) { return v == 0; }
  static bool isBlank(bool v) { return !v; }
};

}  // namespace sb
