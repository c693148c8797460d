/*
 * Turns the exercise's state into short French sentences and keeps no state of its own. Sentences
 * on the triangle go through one helper for the sides, fed either with lengths measured on the
 * spot or with ones the caller already has. Sentences on time work from a count of half-seconds,
 * which is halved before it is spoken.
 */
#include "announcements.h"

#include "board_description.h"
#include "chronometer.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace vertiso::announcements {

namespace {

std::string Coordinates(const TGeoPoint& p) { return std::to_string(p.X) + " ; " + std::to_string(p.Y); }

// French puts 0 and 1 in the singular.
std::string Seconds(int seconds) { return std::to_string(seconds) + (seconds > 1 ? " secondes" : " seconde"); }

// A stopped timer alone can't tell an exercise not yet begun from one that is over; a zero count
// with no result ticked marks the first.
bool Untouched(const ExerciseControls& controls) {
  return controls.Elapsed() == 0 && !controls.Result(TriangleKind::Isosceles) &&
         !controls.Result(TriangleKind::Equilateral) && !controls.Result(TriangleKind::RightAngled);
}

std::string SidesSaid(const TTriplet& t, const SideLengths& s) {
  const auto side = [&](int from, int to, std::int32_t length) {
    return t[from].Name + t[to].Name + " = " + std::to_string(length);
  };
  return "Côtés : " + side(1, 2, s.s1) + ", " + side(2, 3, s.s2) + ", " + side(3, 1, s.s3);
}

}  // namespace

std::string VertexPlace(const TGeoPoint& vertex) { return vertex.Name + " : " + Coordinates(vertex); }

std::string Sides(const TTriplet& t) { return SidesSaid(t, MeasureSides(t)); }

std::string Measures(const TTriplet& t, const TriangleMeasures& measures) {
  const std::string sides = SidesSaid(t, measures.sides);
  // Without an angle the sentence ends at the sides, and apex is not read.
  if (!measures.apexDegrees) return sides;
  const int degrees = *measures.apexDegrees;
  return sides + ". Angle en " + t[measures.apex].Name + " : " + std::to_string(degrees) +
         (degrees > 1 ? " degrés" : " degré");
}

std::string NewTriangle(const TTriplet& t) { return "Nouveau triangle. " + TriangleDescription(t); }

std::string Obtained(TriangleKind kind) {
  switch (kind) {
    case TriangleKind::Isosceles: return "Triangle isocèle obtenu";
    case TriangleKind::Equilateral: return "Triangle équilatéral obtenu";
    case TriangleKind::RightAngled: return "Triangle rectangle obtenu";
  }
  return {};
}

// Before the first press and while the count runs, the time left, a
// half-second left counting as a second; once the exercise is over, that it is.
std::string TimeLeft(const ExerciseControls& controls, TimeLimit limit) {
  if (!limit.Limited()) {
    const int seconds = controls.Elapsed() / 2;
    const std::string taken = "Pas de limite de temps : " + Seconds(seconds) + (seconds > 1 ? " passées" : " passée");
    if (!controls.TimerOn() && !Untouched(controls)) return "Le temps est arrêté. " + taken;
    return controls.TimerOn() ? taken : "Pas de limite de temps";
  }
  // May be zero or less once the count reaches the limit; both are told as time run out.
  const int halfSecondsLeft = limit.FullCount() - controls.Elapsed();
  if (!controls.TimerOn() && !Untouched(controls))
    return halfSecondsLeft > 0 ? "Le temps est arrêté" : "Le temps est écoulé";
  // Rounds up: 39 half-seconds left give 20 seconds, and 1 still gives 1, so zero is not announced
  // early.
  const int seconds = (halfSecondsLeft + 1) / 2;
  return seconds > 0 ? "Il reste " + Seconds(seconds) : "Le temps est écoulé";
}

bool IsTimeMilestone(int halfSeconds, TimeLimit limit) {
  if (!limit.Limited()) return false;
  const int left = limit.FullCount() - halfSeconds;
  // Exact matches, so each moment fits a single count: 40 half-seconds are 20 seconds. A limit of
  // exactly 60 seconds gets no one-minute notice.
  return left == 40 || left == 20 || (limit.LimitSeconds() > 60 && left == 120);
}

std::string Elapsed(int halfSeconds, TimeLimit limit) {
  // Rounds down, unlike the time left: a count of 25 reads "12 secondes".
  return Seconds(halfSeconds / 2) + (limit.Limited() ? " sur " + std::to_string(limit.LimitSeconds()) : "");
}

}  // namespace vertiso::announcements
