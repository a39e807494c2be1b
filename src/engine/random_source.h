#pragma once

#include <cstdint>
#include <random>

namespace numeryx {

// The calculator's one pseudo-random generator, shared by the controller and every engine it
// builds, so that a seed stored by the user makes the following draws repeatable.
class RandomSource {
 public:
  RandomSource();  // seeded unpredictably
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

  void seed(std::uint64_t value) { engine_.seed(value); }

  // Uniform in [0, 1); never 1.0.
  double nextDouble() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

  // Uniform in [0, bound); bound must be at least 1.
  std::uint64_t nextBelow(std::uint64_t bound) {
    return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace numeryx
