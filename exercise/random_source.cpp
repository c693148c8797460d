/*
 * Turns clock time into a seed and engine output into bounded integers.
 */
#include "random_source.h"

#include <chrono>

namespace vertiso {

RandomSource RandomSource::SeededFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mixed = static_cast<std::uint64_t>(ticks);
  // Folds in the upper half, which the cast alone would drop.
  return RandomSource(static_cast<std::uint32_t>(mixed ^ (mixed >> 32)));
}

std::int32_t RandomSource::Random(std::int32_t n) {
  // Below 1, the bounds would be reversed, which the distribution forbids.
  if (n < 1) return 0;
  std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
  return pick(engine_);
}

}  // namespace vertiso
