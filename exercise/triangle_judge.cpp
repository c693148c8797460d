#include "triangle_judge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "chronometer.h"
#include "messages.h"
#include "triangle_board.h"

namespace vertiso {

namespace {

constexpr std::int32_t kShortestSide = 50;
constexpr std::int64_t kIsoscelesTolerance = 10;
constexpr std::int64_t kEquilateralTolerance = 14;
constexpr double kRightAngleTolerance = 3.0;

std::int64_t Gap(std::int32_t a, std::int32_t b) { return std::llabs(std::int64_t{a} - b); }

// Square root that refuses what would be a floating-point fault.
std::optional<double> Root(double value) {
  if (!(value >= 0.0)) return std::nullopt;
  return std::sqrt(value);
}

std::optional<double> Divide(double numerator, double denominator) {
  if (denominator == 0.0) return std::nullopt;
  return numerator / denominator;
}

// Angle between the height h and a side, arctan(√(1 − r²) / r) with r = h / side.
std::optional<double> AngleAtApex(double h, double side) {
  const auto r = Divide(h, side);
  if (!r) return std::nullopt;
  const auto rise = Root(1.0 - *r * *r);
  if (!rise) return std::nullopt;
  const auto slope = Divide(*rise, *r);
  if (!slope) return std::nullopt;
  return std::atan(*slope) * (1.0 / std::numbers::pi) * 180.0;
}

void ReportIfComplete(ExerciseControls& controls) {
  if (!controls.Result(TriangleKind::Isosceles) || !controls.Result(TriangleKind::Equilateral) ||
      !controls.Result(TriangleKind::RightAngled))
    return;
  controls.SetTimerOn(false);
  controls.ShowMessage(messages::kSucceededBefore + std::to_string(SecondsTaken(controls)) +
                           messages::kSucceededAfter,
                       NothingMore);
}

// Shows the kind's message, then ticks it unless the count ran out while the
// message was open: a late tick must never turn a time-out into a success.
void Award(TriangleKind kind, const char* message, ExerciseControls& controls) {
  controls.ShowMessage(message, [kind, &controls] {
    if (!controls.TimerOn()) return;
    controls.SetResult(kind, true);
    ReportIfComplete(controls);
  });
}

}  // namespace

SideLengths MeasureSides(const TTriplet& t) {
  return {Distance(t[1], t[2]), Distance(t[2], t[3]), Distance(t[3], t[1])};
}

bool IsTooClose(const SideLengths& s) {
  return s.s1 < kShortestSide || s.s2 < kShortestSide || s.s3 < kShortestSide;
}

bool IsIsosceles(const SideLengths& s) {
  return Gap(s.s1, s.s2) < kIsoscelesTolerance || Gap(s.s2, s.s3) < kIsoscelesTolerance ||
         Gap(s.s3, s.s1) < kIsoscelesTolerance;
}

bool IsEquilateral(const SideLengths& s) {
  return Gap(s.s1, s.s2) < kEquilateralTolerance && Gap(s.s2, s.s3) < kEquilateralTolerance &&
         Gap(s.s3, s.s1) < kEquilateralTolerance;
}

bool IsFlat(const TTriplet& t) {
  // Differences of 32-bit coordinates take 33 bits, so their products may
  // take 66: a 64-bit product would overflow for vertices far apart, which
  // the judge must survive whatever the triplet holds.
  __extension__ using Wide = __int128;
  const Wide abx = Wide{t[2].X} - t[1].X;
  const Wide aby = Wide{t[2].Y} - t[1].Y;
  const Wide acx = Wide{t[3].X} - t[1].X;
  const Wide acy = Wide{t[3].Y} - t[1].Y;
  return abx * acy == aby * acx;
}

namespace {
// The longest side L and the other two, P and Q; on a tie the earlier side is L.
struct LongestFirst {
  double L, P, Q;
};

LongestFirst OrderByLongest(const SideLengths& s) {
  switch (LongestSide(s)) {
    case 2: return {double(s.s2), double(s.s1), double(s.s3)};
    case 3: return {double(s.s3), double(s.s1), double(s.s2)};
    default: return {double(s.s1), double(s.s2), double(s.s3)};
  }
}
}  // namespace

int LongestSide(const SideLengths& s) {
  if (s.s3 > std::max(s.s1, s.s2)) return 3;
  return s.s2 > s.s1 ? 2 : 1;
}

std::optional<double> ApexAngleDegrees(const SideLengths& s) {
  const auto [L, P, Q] = OrderByLongest(s);

  const double sigma = static_cast<double>(std::int64_t{s.s1} + s.s2 + s.s3) * 0.5;
  // Heron's formula as a running product, so a negative factor is caught where it appears.
  auto S = Root(sigma);
  for (const std::int32_t side : {s.s1, s.s2, s.s3}) {
    if (!S) return std::nullopt;
    const auto factor = Root(sigma - side);
    if (!factor) return std::nullopt;
    S = *factor * *S;
  }
  const auto h = Divide(*S, L);
  if (!h) return std::nullopt;
  const auto alpha = AngleAtApex(*h * 2, P);
  const auto beta = AngleAtApex(*h * 2, Q);
  if (!alpha || !beta) return std::nullopt;
  const double gamma = *alpha + *beta;
  if (!std::isfinite(gamma)) return std::nullopt;
  return gamma;
}

// nearbyint rounds ties to even in the default rounding mode; unlike a
// conversion to an integer it stays defined for any double.
double RoundedDegrees(double degrees) { return std::nearbyint(degrees); }

bool IsNearlyRight(double degrees) { return std::fabs(RoundedDegrees(degrees) - 90.0) < kRightAngleTolerance; }

std::optional<bool> IsRightAngled(const SideLengths& sides) {
  const auto gamma = ApexAngleDegrees(sides);
  if (!gamma) return std::nullopt;
  return IsNearlyRight(*gamma);
}

void JudgeTriplet(const TTriplet& triplet, ExerciseControls& controls) {
  const SideLengths sides = MeasureSides(triplet);
  if (IsTooClose(sides)) {
    controls.ShowMessage(messages::kTooClose, NothingMore);
    return;
  }
  // Three points on one line are no triangle of any kind.
  if (IsFlat(triplet)) return;

  // One kind at most, in this order; the exercise goes on once its message is read.
  if (!controls.Result(TriangleKind::Isosceles) && IsIsosceles(sides))
    return Award(TriangleKind::Isosceles, messages::kIsosceles, controls);
  if (!controls.Result(TriangleKind::Equilateral) && IsEquilateral(sides))
    return Award(TriangleKind::Equilateral, messages::kEquilateral, controls);
  if (!controls.Result(TriangleKind::RightAngled)) {
    const auto right = IsRightAngled(sides);
    if (!right) return;
    if (*right) return Award(TriangleKind::RightAngled, messages::kRightAngled, controls);
  }
  ReportIfComplete(controls);
}

}  // namespace vertiso
