#include "triangle_board.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vertiso {

namespace {
constexpr std::int64_t kGrabReach = 4;     // a difference below this is within reach
constexpr std::int64_t kFingerReach = 16;  // a difference up to this is within reach

// The reach is taken around the 32-bit vertex, where it cannot overflow;
// subtracting the pointer instead would, for pointers near the 64-bit limits.
bool WithinOnBothAxes(std::int64_t x, std::int64_t y, const TGeoPoint& P, std::int64_t reach) {
  const auto within = [reach](std::int64_t pointer, std::int32_t vertex) {
    return pointer >= std::int64_t{vertex} - reach && pointer <= std::int64_t{vertex} + reach;
  };
  return within(x, P.X) && within(y, P.Y);
}

// Squared straight-line distance from a pointer already within finger reach,
// so both differences are small.
std::int64_t SquaredDistance(std::int64_t x, std::int64_t y, const TGeoPoint& P) {
  const std::int64_t dx = x - P.X;
  const std::int64_t dy = y - P.Y;
  return dx * dx + dy * dy;
}
}  // namespace

bool NearPoint(std::int64_t x, std::int64_t y, const TGeoPoint& P) {
  return WithinOnBothAxes(x, y, P, kGrabReach - 1);
}

bool WithinFingerReach(std::int64_t x, std::int64_t y, const TGeoPoint& P) {
  return WithinOnBothAxes(x, y, P, kFingerReach);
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

void TBoard::Grab(std::int64_t x, std::int64_t y, PointerKind kind) {
  if (kind == PointerKind::Mouse) {
    // No early exit: when vertices overlap, the last one in reach wins (C over B over A).
    for (int i = 1; i <= 3; ++i) {
      if (NearPoint(x, y, Triplet[i])) DragIndex = i;
    }
    return;
  }
  int nearest = 0;
  std::int64_t nearestDistance = 0;
  for (int i = 1; i <= 3; ++i) {
    if (!WithinFingerReach(x, y, Triplet[i])) continue;
    const std::int64_t distance = SquaredDistance(x, y, Triplet[i]);
    // "Or equal": a later vertex at the same distance wins, as with the mouse.
    if (nearest == 0 || distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  DragIndex = nearest;
}

void TBoard::Hold(int number) {
  if (number >= 1 && number <= 3) DragIndex = number;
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

namespace {
// The step from V along one axis, stopped at the drag area's edges LOW and
// HIGH when it would leave the area, and never taken backwards: a vertex that
// somehow lies outside the area is not pulled in against the step.
std::int64_t Step(std::int32_t v, std::int64_t d, std::int64_t low, std::int64_t high) {
  // A step longer than any board is as good as one across the whole range;
  // bounding it keeps the sum from overflowing.
  constexpr std::int64_t kLongest = std::int64_t{1} << 33;
  const std::int64_t target = std::int64_t{v} + std::clamp(d, -kLongest, kLongest);
  const std::int64_t clamped = std::clamp(target, low, high);
  if (d > 0) return std::max<std::int64_t>(v, clamped);
  if (d < 0) return std::min<std::int64_t>(v, clamped);
  return v;
}
}  // namespace

bool TBoard::Nudge(std::int64_t dx, std::int64_t dy, BoardSize size) {
  const std::int64_t right = std::int64_t{size.W} - kBoardMargin;
  const std::int64_t bottom = std::int64_t{size.H} - kBoardMargin;
  if (DragIndex < 1 || DragIndex > 3 || right < kBoardMargin || bottom < kBoardMargin) return false;
  TGeoPoint& held = Triplet[DragIndex];
  const std::int64_t x = Step(held.X, dx, kBoardMargin, right);
  const std::int64_t y = Step(held.Y, dy, kBoardMargin, bottom);
  if (x == held.X && y == held.Y) return false;
  // Each lies between the vertex's own 32-bit value and the area's edge.
  held.X = static_cast<std::int32_t>(x);
  held.Y = static_cast<std::int32_t>(y);
  return true;
}

}  // namespace vertiso
