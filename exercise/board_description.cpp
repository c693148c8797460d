/*
 * Composes the board's spoken descriptions from the triplet passed in; the full one is the
 * keyboard help followed by the triangle's own sentence, which also serves alone.
 */
#include "board_description.h"

#include "triangle_board.h"

namespace vertiso {

namespace {
constexpr const char* kKeys =
    "Au clavier : A, B ou C prend un sommet ; les flèches le déplacent d'un pixel, de 10 avec Maj ; "
    "Entrée ou Espace le lâche ; T dit le temps qui reste. ";
}  // namespace

std::string BoardDescription(const TTriplet& triplet) { return kKeys + TriangleDescription(triplet); }

std::string TriangleDescription(const TTriplet& t) {
  const auto at = [&](int i) {
    return t[i].Name + " en (" + std::to_string(t[i].X) + " ; " + std::to_string(t[i].Y) + ")";
  };
  // Lengths are measured afresh from the vertices, but the labels AB, BC and CA below are fixed
  // text, so they match only while vertices 1, 2, 3 are named A, B, C.
  const auto side = [&](int from, int to) { return std::to_string(Distance(t[from], t[to])); };
  return "Sommets : " + at(1) + ", " + at(2) + ", " + at(3) +
         ", en pixels depuis le coin en haut à gauche. Côtés : AB = " + side(1, 2) + ", BC = " + side(2, 3) +
         ", CA = " + side(3, 1) + " pixels.";
}

std::string HeldVertexDescription(const TGeoPoint& held) { return "Sommet " + held.Name + " tenu"; }

}  // namespace vertiso
