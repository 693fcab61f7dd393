#pragma once
// The game's one source of chance: uniform numbers in [0, 1), reproducible from a seed.
#include <cstdint>
#include <random>

namespace sb {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void reseed(std::uint64_t seed) { engine_.seed(seed); }
  double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sb
