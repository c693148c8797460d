#pragma once

#include <cstdint>
#include <optional>

#include "exercise_controls.h"
#include "geo_point.h"

namespace vertiso {

struct SideLengths {
  std::int32_t s1 = 0;  // AB
  std::int32_t s2 = 0;  // BC
  std::int32_t s3 = 0;  // CA

  friend bool operator==(const SideLengths&, const SideLengths&) = default;
};

SideLengths MeasureSides(const TTriplet& triplet);

bool IsTooClose(const SideLengths& sides);
bool IsIsosceles(const SideLengths& sides);
bool IsEquilateral(const SideLengths& sides);

// True when A, B and C lie exactly on one line.
bool IsFlat(const TTriplet& triplet);

// The side the judge takes for the longest: 1 (AB), 2 (BC) or 3 (CA); on a
// tie, the earlier one. The angle it measures faces that side.
int LongestSide(const SideLengths& sides);

// The angle facing the longest side, in degrees, computed from the rounded
// sides through the height onto that side. Empty when the rounded sides make
// no triangle: a negative value under a root or a division by zero.
std::optional<double> ApexAngleDegrees(const SideLengths& sides);

// Degrees rounded to whole degrees, ties to even, as the judge compares them.
double RoundedDegrees(double degrees);

// True when the angle, rounded to whole degrees ties to even, is within
// 2 degrees of 90: 87.5 rounds to 88 and passes, and so does 92.5.
bool IsNearlyRight(double degrees);

// IsNearlyRight of the apex angle. Empty when the angle cannot be computed.
std::optional<bool> IsRightAngled(const SideLengths& sides);

// Judges the triangle on a release: at most one new kind is announced, and
// ticked once the pupil has dismissed its message; the third one ends the
// exercise with the time taken. May return while a message is still open
// (see ExerciseControls::ShowMessage): the rest follows when it closes.
void JudgeTriplet(const TTriplet& triplet, ExerciseControls& controls);

}  // namespace vertiso
