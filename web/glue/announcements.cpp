/*
 * Builds French sentences from the values passed in and returns them; saying them is left to the
 * caller. Nothing is kept between calls, so their order is free. The arrival and new-triangle
 * texts share one board description, so their wording stays alike.
 */
#include "announcements.h"

#include "board_description.h"
#include "chronometer.h"
#include "triangle_judge.h"

namespace announcements {
namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

}  // namespace

std::string BoardOnArrival(const vertiso::TTriplet& triplet) {
  return "Au clavier : A, B ou C prend un sommet, les flèches le déplacent d'un pixel, de 10 avec Maj, "
         "Entrée ou Espace le lâche, T dit le temps qui reste. " +
         vertiso::BoardDescription(triplet);
}

std::string MovedVertex(const vertiso::TGeoPoint& vertex) {
  return vertex.Name + " : " + Number(vertex.X) + " ; " + Number(vertex.Y);
}

std::string Sides(const vertiso::TTriplet& triplet) {
  const vertiso::SideLengths sides = vertiso::MeasureSides(triplet);
  return "Côtés : AB = " + Number(sides.s1) + ", BC = " + Number(sides.s2) + ", CA = " + Number(sides.s3);
}

std::string NewTriangle(const vertiso::TTriplet& triplet) {
  return "Nouveau triangle. " + vertiso::BoardDescription(triplet);
}

std::string Obtained(vertiso::TriangleKind kind) {
  switch (kind) {
    case vertiso::TriangleKind::Isosceles: return "Triangle isocèle obtenu";
    case vertiso::TriangleKind::Equilateral: return "Triangle équilatéral obtenu";
    case vertiso::TriangleKind::RightAngled: return "Triangle rectangle obtenu";
  }
  // Reached only by a value outside the cases above, which gives an empty text.
  return {};
}

std::string TimeLeft(int elapsedHalfSeconds) {
  // Whole division drops an odd half-second: 41 left gives 20 seconds, and 1 left gives 0, already
  // told as time elapsed.
  const int seconds = (vertiso::kElapsedMax - elapsedHalfSeconds) / 2;
  if (seconds <= 0) return "Le temps est écoulé";
  return "Il reste " + Number(seconds) + (seconds > 1 ? " secondes" : " seconde");
}

bool TimeLeftIsToldAt(int elapsedHalfSeconds) {
  for (const int secondsLeft : {20, 10}) {
    // Equality makes each moment match a single count, 40 or 20 half-seconds before the maximum; a
    // caller that skips that count gets no true.
    if (elapsedHalfSeconds == vertiso::kElapsedMax - 2 * secondsLeft) return true;
  }
  return false;
}

}  // namespace announcements
