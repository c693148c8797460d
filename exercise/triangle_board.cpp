#include "triangle_board.h"

#include <cmath>
#include <limits>

namespace vertiso {

namespace {
constexpr std::int64_t kGrabReach = 4;  // a difference below this is within reach
}

bool NearPoint(std::int64_t x, std::int64_t y, const TGeoPoint& P) {
  // The reach is taken around the 32-bit vertex, where it cannot overflow;
  // subtracting the pointer instead would, for pointers near the 64-bit limits.
  const auto within = [](std::int64_t pointer, std::int32_t vertex) {
    return pointer > std::int64_t{vertex} - kGrabReach && pointer < std::int64_t{vertex} + kGrabReach;
  };
  return within(x, P.X) && within(y, P.Y);
}

bool OutOfBoard(std::int64_t x, std::int64_t y, BoardSize size) {
  return x < kBoardMargin || x > std::int64_t{size.W} - kBoardMargin || y < kBoardMargin ||
         y > std::int64_t{size.H} - kBoardMargin;
}

std::int32_t Distance(const TGeoPoint& P, const TGeoPoint& Q) {
  const auto dx = static_cast<double>(std::int64_t{P.X} - Q.X);
  const auto dy = static_cast<double>(std::int64_t{P.Y} - Q.Y);
  // Exact for any point on a real board; nearbyint rounds ties to even.
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
  constexpr auto kLongest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(length < kLongest ? length : kLongest);
}

namespace {
// Number of positions between the margins; 0 on a board too small to have any.
std::int32_t PlacementSpan(std::int32_t side) {
  const std::int64_t span = std::int64_t{side} - 2 * kBoardMargin;
  return span < 0 ? 0 : static_cast<std::int32_t>(span);
}
}  // namespace

void TBoard::PlaceAtRandom(BoardSize size, RandomSource& random) {
  static const std::array<std::string, 3> kNames{"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    Triplet[i].X = random.Random(PlacementSpan(size.W)) + kBoardMargin;
    Triplet[i].Y = random.Random(PlacementSpan(size.H)) + kBoardMargin;
  }
  for (int i = 1; i <= 3; ++i) Triplet[i].Name = kNames[static_cast<std::size_t>(i - 1)];
}

void TBoard::Grab(std::int64_t x, std::int64_t y) {
  // No early exit: when vertices overlap, the last one in reach wins (C over B over A).
  for (int i = 1; i <= 3; ++i) {
    if (NearPoint(x, y, Triplet[i])) DragIndex = i;
  }
}

bool TBoard::CanMove(std::int64_t x, std::int64_t y, BoardSize size) const {
  return DragIndex >= 1 && DragIndex <= 3 && !OutOfBoard(x, y, size);
}

bool TBoard::Move(std::int64_t x, std::int64_t y, BoardSize size) {
  if (!CanMove(x, y, size)) return false;
  // Inside the drag area, so both values fit the vertex's 32-bit fields.
  Triplet[DragIndex].X = static_cast<std::int32_t>(x);
  Triplet[DragIndex].Y = static_cast<std::int32_t>(y);
  return true;
}

}  // namespace vertiso
