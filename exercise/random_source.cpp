#include "random_source.h"

#include <chrono>

namespace vertiso {

RandomSource RandomSource::SeededFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mixed = static_cast<std::uint64_t>(ticks);
  // Folds in the upper half, which the cast alone would drop.
  return RandomSource(static_cast<std::uint32_t>(mixed ^ (mixed >> 32)));
}

// The engine's numbers are the same everywhere, but how a library's
// uniform_int_distribution maps them to 0 … n − 1 is its own. Here, a draw
// from the largest multiple of n below 2^32, taken modulo n.
std::int32_t RandomSource::Random(std::int32_t n) {
  if (n < 1) return 0;
  const auto range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<std::int32_t>(draw % range);
}

}  // namespace vertiso
