#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geo_point.h"
#include "triangle_judge.h"

namespace vertiso {

// What the board shows after a judged release when the teacher asks for the
// measures: the judge's own figures, so that what the pupil reads is what
// was judged.
//
// A label is written in the board's font, Courier New at 15 pixels, whose
// every character stands in a box 9 pixels wide and 15 high; (X, Y) is the
// top-left corner of its text, as a vertex's letter is placed.
inline constexpr std::int32_t kLabelCharWidth = 9;
inline constexpr std::int32_t kLabelHeight = 15;
// Cyan on navy contrasts 12.8 to 1 (the yellow triangle 14.9 to 1), and is
// not the triangle's yellow.
inline constexpr TColor kMeasuresColour = clAqua;

struct BoardLabel {
  std::string text;  // UTF-8
  std::int32_t X = 0;
  std::int32_t Y = 0;

  // Characters, not bytes: "90°" is three wide.
  std::int32_t Width() const;

  friend bool operator==(const BoardLabel&, const BoardLabel&) = default;
};

struct TriangleMeasures {
  SideLengths sides;
  // The vertex facing the side the judge takes for the longest: 1, 2, 3.
  int apex = 0;
  // The angle there, in whole degrees as the judge rounds it before comparing
  // it with 90. Empty where the judge measures no angle: two points too
  // close, three on one line, rounded sides that make no triangle.
  std::optional<int> apexDegrees;
  // AB, BC and CA, each beside the middle of its side, outside the triangle
  // where the board has room for it there, else inside; then the angle
  // beside its vertex, if there is one. Every label lies within the board
  // when the board is large enough to hold it.
  std::vector<BoardLabel> labels;

  friend bool operator==(const TriangleMeasures&, const TriangleMeasures&) = default;
};

TriangleMeasures MeasureTriangle(const TTriplet& triplet, BoardSize board);

}  // namespace vertiso
