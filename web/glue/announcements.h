#pragma once

#include <string>

#include "exercise_controls.h"
#include "geo_point.h"

// What the page says to a screen reader besides its boxes, in French: short,
// each said once, through the page's live region (page::Say), and the board's
// description, read when the pupil lands on it (page::DescribeBoard).
namespace announcements {

// The board's description: how to play it by keyboard, then where the
// vertices stand and how long the sides are.
std::string BoardOnArrival(const vertiso::TTriplet& triplet);

// A vertex moved by a key: "A : 120 ; 45".
std::string MovedVertex(const vertiso::TGeoPoint& vertex);

// A release that opened no box: "Côtés : AB = 104, BC = 131, CA = 195".
std::string Sides(const vertiso::TTriplet& triplet);

// "Encore" dealt a new triangle.
std::string NewTriangle(const vertiso::TTriplet& triplet);

// A result just ticked: "Triangle isocèle obtenu".
std::string Obtained(vertiso::TriangleKind kind);

// The time left, from the count of half-seconds: "Il reste 20 secondes".
std::string TimeLeft(int elapsedHalfSeconds);

// True when the count has just reached a moment at which the time left is
// said without being asked: 20 and 10 seconds left.
bool TimeLeftIsToldAt(int elapsedHalfSeconds);

}  // namespace announcements
