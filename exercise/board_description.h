#pragma once

#include <string>

#include "geo_point.h"

namespace vertiso {

// What a screen reader says of the board when the pupil lands on it, in
// every front-end: how to play it by keyboard, then the triangle.
std::string BoardDescription(const TTriplet& triplet);

// Where the vertices stand and how long the sides are, in board pixels.
std::string TriangleDescription(const TTriplet& triplet);

// Said in its place while the pupil holds a vertex: "Sommet A tenu".
std::string HeldVertexDescription(const TGeoPoint& held);

}  // namespace vertiso
