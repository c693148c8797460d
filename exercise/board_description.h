#pragma once

#include <string>

#include "geo_point.h"

namespace vertiso {

// What a screen reader says of the board, in every front-end: where the
// vertices stand and how long the sides are, in board pixels.
std::string BoardDescription(const TTriplet& triplet);

// Said in its place while the pupil holds a vertex: "Sommet A tenu".
std::string HeldVertexDescription(const TGeoPoint& held);

}  // namespace vertiso
