#pragma once

#include <cstdint>
#include <random>

namespace vertiso {

// Uniform integers for dealing triangles. Seeded once: from the clock in the
// program, from a fixed number in tests so that a deal can be replayed. The
// same seed deals the same triangles in every edition, whatever standard
// library it is built with.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed) : engine_(seed) {}
  static RandomSource SeededFromClock();

  // A uniform integer in 0 … n − 1; 0 when n < 1, so that a board too small
  // for its margins still yields a defined position instead of failing.
  std::int32_t Random(std::int32_t n);

 private:
  std::mt19937 engine_;
};

}  // namespace vertiso
