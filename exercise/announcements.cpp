#include "announcements.h"

#include "chronometer.h"

namespace vertiso::announcements {

namespace {

std::string Coordinates(const TGeoPoint& p) { return std::to_string(p.X) + " ; " + std::to_string(p.Y); }

std::string Seconds(int seconds) { return std::to_string(seconds) + (seconds > 1 ? " secondes" : " seconde"); }

bool Untouched(const ExerciseControls& controls) {
  return controls.Elapsed() == 0 && !controls.Result(TriangleKind::Isosceles) &&
         !controls.Result(TriangleKind::Equilateral) && !controls.Result(TriangleKind::RightAngled);
}

}  // namespace

std::string VertexPlace(const TGeoPoint& vertex) { return vertex.Name + " : " + Coordinates(vertex); }

std::string Sides(const TTriplet& t) {
  const auto side = [&](int from, int to) {
    return t[from].Name + t[to].Name + " " + std::to_string(Distance(t[from], t[to]));
  };
  return "Côtés : " + side(1, 2) + ", " + side(2, 3) + ", " + side(3, 1);
}

std::string NewTriangle(const TTriplet& t) {
  const auto at = [&](int i) { return t[i].Name + " en " + Coordinates(t[i]); };
  return "Nouveau triangle : " + at(1) + ", " + at(2) + ", " + at(3);
}

std::string Obtained(TriangleKind kind) {
  switch (kind) {
    case TriangleKind::Isosceles: return "Triangle isocèle obtenu";
    case TriangleKind::Equilateral: return "Triangle équilatéral obtenu";
    case TriangleKind::RightAngled: return "Triangle rectangle obtenu";
  }
  return {};
}

std::string TimeLeft(const ExerciseControls& controls) {
  if (controls.TimerOn()) {
    const int seconds = (kElapsedMax - controls.Elapsed()) / 2;
    return seconds > 0 ? "Il reste " + Seconds(seconds) : "Le temps est écoulé";
  }
  if (Untouched(controls)) return "Le temps n'est pas encore lancé : 30 secondes";
  return "Le temps est arrêté";
}

bool IsTimeMilestone(int halfSeconds) { return halfSeconds == kElapsedMax - 40 || halfSeconds == kElapsedMax - 20; }

std::string Elapsed(int halfSeconds) { return Seconds(halfSeconds / 2) + " sur 30"; }

}  // namespace vertiso::announcements
