/*
 * Words the French sentences meant for a screen reader, keeping no state between calls. The
 * board's and the held vertex's descriptions come from vertiso and are only converted to QString.
 * Times arrive as half-seconds and are told in whole seconds.
 */
#include "spoken_texts.h"

#include "board_description.h"
#include "chronometer.h"
#include "triangle_board.h"

namespace {

// The trailing space separates the keys from the triangle's description appended to them.
const QString kKeys = QStringLiteral(
    "Au clavier : A, B ou C prend un sommet ; les flèches le déplacent d'un pixel, de 10 avec Maj ; "
    "Entrée ou Espace le lâche ; T dit le temps qui reste. ");

// "1 seconde", "12 secondes": French puts 0 and 1 in the singular.
QString Seconds(int seconds) {
  return QString::number(seconds) + (seconds <= 1 ? QStringLiteral(" seconde") : QStringLiteral(" secondes"));
}

QString Name(const vertiso::TGeoPoint& vertex) { return QString::fromStdString(vertex.Name); }

}  // namespace

QString BoardKeysAndTriangle(const vertiso::TTriplet& triplet) {
  return kKeys + QString::fromStdString(vertiso::BoardDescription(triplet));
}

QString HeldVertex(const vertiso::TGeoPoint& vertex) {
  return QString::fromStdString(vertiso::HeldVertexDescription(vertex));
}

QString MovedVertex(const vertiso::TGeoPoint& vertex) {
  return QStringLiteral("%1 : %2 ; %3").arg(Name(vertex)).arg(vertex.X).arg(vertex.Y);
}

QString SidesStatement(const vertiso::TTriplet& t) {
  // Vertices are numbered from 1, and the last side runs from t[3] back to t[1].
  return QStringLiteral("Côtés : AB = %1, BC = %2, CA = %3")
      .arg(vertiso::Distance(t[1], t[2]))
      .arg(vertiso::Distance(t[2], t[3]))
      .arg(vertiso::Distance(t[3], t[1]));
}

QString KindObtained(vertiso::TriangleKind kind) {
  switch (kind) {
    case vertiso::TriangleKind::Isosceles: return QStringLiteral("Triangle isocèle obtenu");
    case vertiso::TriangleKind::Equilateral: return QStringLiteral("Triangle équilatéral obtenu");
    case vertiso::TriangleKind::RightAngled: return QStringLiteral("Triangle rectangle obtenu");
  }
  // Reached only by a value outside the three kinds, which gives an empty text.
  return {};
}

QString TimeLeft(int elapsedHalfSeconds) {
  // Rounds up: with a maximum of 60, 25 elapsed gives (60 - 25 + 1) / 2 = 18, and 0 comes only
  // once the maximum is reached.
  const int left = (vertiso::kElapsedMax - elapsedHalfSeconds + 1) / 2;  // a half-second left counts
  if (left <= 0) return QStringLiteral("Le temps est écoulé");
  return QStringLiteral("Il reste ") + Seconds(left);
}

QString TimeElapsed(int elapsedHalfSeconds) {
  // Rounds down where TimeLeft rounds up: 25 of 60 reads 12, which with the 18 left still makes
  // 30.
  return Seconds(elapsedHalfSeconds / 2) + QStringLiteral(" sur ") + QString::number(vertiso::kElapsedMax / 2);
}

QString NewTriangle(const vertiso::TTriplet& triplet) {
  return QStringLiteral("Nouveau triangle. ") + QString::fromStdString(vertiso::BoardDescription(triplet));
}
