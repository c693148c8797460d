#pragma once

#include <QString>

#include "exercise_controls.h"
#include "geo_point.h"

// What the window says to a screen reader and nowhere else, in French.

// The board's accessible description: how to play at the keyboard, then where
// the triangle stands.
QString BoardKeysAndTriangle(const vertiso::TTriplet& triplet);

// Said once a vertex is taken: "Sommet A tenu".
QString HeldVertex(const vertiso::TGeoPoint& vertex);

// Said after each step of the held vertex: "A : 120 ; 45".
QString MovedVertex(const vertiso::TGeoPoint& vertex);

// Said after a release that opens no box: the three sides.
QString SidesStatement(const vertiso::TTriplet& triplet);

// Said once a kind is ticked: "Triangle isocèle obtenu".
QString KindObtained(vertiso::TriangleKind kind);

// The time left, from the count of half-seconds: "Il reste 20 secondes".
QString TimeLeft(int elapsedHalfSeconds);

// The time bar's reading, from the count of half-seconds: "12 secondes sur 30".
QString TimeElapsed(int elapsedHalfSeconds);

// Said after Encore: the new triangle.
QString NewTriangle(const vertiso::TTriplet& triplet);
