#include "game/nature/randomNumber.h"

namespace sb {

std::vector<int> randomNumber::generateRandom(int low, int high, const Draw& draw) {
  std::vector<int> pool, out;
  for (long long v = low; v <= high; ++v) pool.push_back(static_cast<int>(v));
  while (!pool.empty()) {
    double m = static_cast<double>(pool.size() - 1);
    // Nearest integer, halves rounded up; a draw just below 1 never reaches past the end.
    auto index = static_cast<size_t>(std::floor(draw() * m + 0.5));
    if (index >= pool.size()) index = pool.size() - 1;
    out.push_back(pool[index]);
    pool.erase(pool.begin() + static_cast<long>(index));
  }
  return out;
}

}  // namespace sb
