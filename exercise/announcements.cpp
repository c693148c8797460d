#include "announcements.h"

#include "board_description.h"
#include "chronometer.h"
#include "triangle_board.h"

namespace vertiso::announcements {

namespace {

std::string Coordinates(const TGeoPoint& p) { return std::to_string(p.X) + " ; " + std::to_string(p.Y); }

// French puts 0 and 1 in the singular.
std::string Seconds(int seconds) { return std::to_string(seconds) + (seconds > 1 ? " secondes" : " seconde"); }

bool Untouched(const ExerciseControls& controls) {
  return controls.Elapsed() == 0 && !controls.Result(TriangleKind::Isosceles) &&
         !controls.Result(TriangleKind::Equilateral) && !controls.Result(TriangleKind::RightAngled);
}

}  // namespace

std::string VertexPlace(const TGeoPoint& vertex) { return vertex.Name + " : " + Coordinates(vertex); }

std::string Sides(const TTriplet& t) {
  const auto side = [&](int from, int to) {
    return t[from].Name + t[to].Name + " = " + std::to_string(Distance(t[from], t[to]));
  };
  return "Côtés : " + side(1, 2) + ", " + side(2, 3) + ", " + side(3, 1);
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
  const int halfSecondsLeft = limit.FullCount() - controls.Elapsed();
  if (!controls.TimerOn() && !Untouched(controls))
    return halfSecondsLeft > 0 ? "Le temps est arrêté" : "Le temps est écoulé";
  const int seconds = (halfSecondsLeft + 1) / 2;
  return seconds > 0 ? "Il reste " + Seconds(seconds) : "Le temps est écoulé";
}

bool IsTimeMilestone(int halfSeconds, TimeLimit limit) {
  if (!limit.Limited()) return false;
  const int left = limit.FullCount() - halfSeconds;
  return left == 40 || left == 20 || (limit.LimitSeconds() > 60 && left == 120);
}

std::string Elapsed(int halfSeconds, TimeLimit limit) {
  return Seconds(halfSeconds / 2) + (limit.Limited() ? " sur " + std::to_string(limit.LimitSeconds()) : "");
}

}  // namespace vertiso::announcements
