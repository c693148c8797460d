#pragma once

#include <optional>

namespace vertiso {

// How long the pupil has, from the first press on the board. The count runs
// in half-seconds; with a limit it is full at twice the seconds, and the tick
// after that ends the exercise. Without one it never fills.
class TimeLimit {
 public:
  static constexpr int kDefaultSeconds = 30;
  static constexpr int kFewestSeconds = 10;
  static constexpr int kMostSeconds = 300;

  constexpr TimeLimit() = default;
  static constexpr TimeLimit Seconds(int seconds) { return TimeLimit(seconds); }
  static constexpr TimeLimit None() { return TimeLimit(std::nullopt); }

  constexpr bool Limited() const { return seconds_.has_value(); }
  // Only meaningful when Limited().
  constexpr int LimitSeconds() const { return seconds_.value_or(0); }
  // The count's fullest value, where the progress bar's maximum stands:
  // beyond reach without a limit.
  constexpr int FullCount() const { return seconds_ ? *seconds_ * 2 : kNeverFull; }

  friend constexpr bool operator==(const TimeLimit&, const TimeLimit&) = default;

 private:
  // A count of half-seconds no exercise reaches: over thirty years.
  static constexpr int kNeverFull = 2'000'000'000;

  explicit constexpr TimeLimit(std::optional<int> seconds) : seconds_(seconds) {}

  std::optional<int> seconds_{kDefaultSeconds};
};

// What a teacher may change for a pupil or a class. Each is off by default:
// untouched, VERTISO is the exercise as it always was.
struct TeacherSettings {
  TimeLimit time;
  // A vertex can also be moved without dragging: a press and a release on it
  // hold it, and the next press on the board takes it there.
  bool withoutDragging = false;
  // Everyone with the same number gets the same triangles, in the same order.
  std::optional<int> classNumber;
  // After each release the board shows the sides and the angle judged.
  bool measures = false;
  // The desktop window's size, as a multiple of its design's.
  double windowScale = 1.0;

  friend bool operator==(const TeacherSettings&, const TeacherSettings&) = default;
};

inline constexpr int kFewestClass = 1;
inline constexpr int kMostClass = 9999;
inline constexpr double kSmallestWindowScale = 1.0;
inline constexpr double kLargestWindowScale = 3.0;

}  // namespace vertiso
