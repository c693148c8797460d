#pragma once

#include <string>

#include "exercise_controls.h"
#include "geo_point.h"
#include "measures.h"
#include "teacher_settings.h"

// What the pupil's session says to a screen reader as the exercise goes on,
// short, in French: what a sighted pupil sees happen on the board.
namespace vertiso::announcements {

// A vertex moved by a key: "A : 120 ; 45".
std::string VertexPlace(const TGeoPoint& vertex);

// After a vertex let go and no box opened: "Côtés : AB = 120, BC = 98, CA = 140".
std::string Sides(const TTriplet& triplet);

// The same where the teacher has the board show the measures, with the angle
// it shows: "Côtés : AB = 120, BC = 200, CA = 160. Angle en A : 90 degrés".
std::string Measures(const TTriplet& triplet, const TriangleMeasures& measures);

// After "Encore": "Nouveau triangle. " and where it stands.
std::string NewTriangle(const TTriplet& triplet);

// A result ticked: "Triangle isocèle obtenu".
std::string Obtained(TriangleKind kind);

// The time left, asked for by the pupil or told at a few moments; without a
// limit, the time taken so far.
std::string TimeLeft(const ExerciseControls& controls, TimeLimit limit = {});

// When the time left is told unasked: true for the count that leaves 20,
// then 10 seconds, and a minute before that when the limit is longer.
// Never without a limit.
bool IsTimeMilestone(int halfSeconds, TimeLimit limit = {});

// The count as a screen reader says the progress bar: "12 secondes sur 30";
// without a limit, "12 secondes".
std::string Elapsed(int halfSeconds, TimeLimit limit = {});

}  // namespace vertiso::announcements
