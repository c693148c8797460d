#pragma once

#include <cstdint>

#include "geo_point.h"
#include "random_source.h"

namespace vertiso {

// Vertices are dealt and dragged this far from the board's edges.
inline constexpr std::int32_t kBoardMargin = 4;

// True when the pointer is within grab reach of P: a 7 × 7 square around it.
bool NearPoint(std::int64_t x, std::int64_t y, const TGeoPoint& P);

// What pressed on the board. A fingertip covers far more than the pixel it is
// reported at, so it reaches further than the mouse; a pen counts as a finger.
enum class PointerKind { Mouse, Finger };

// True when a finger or a pen is within its reach of P: 16 pixels or less on
// each axis, a 33 × 33 square around it.
bool WithinFingerReach(std::int64_t x, std::int64_t y, const TGeoPoint& P);

// True when a dragged vertex may not follow the pointer to (x, y).
bool OutOfBoard(std::int64_t x, std::int64_t y, BoardSize size);

// Rounded length of PQ in pixels, ties to even.
std::int32_t Distance(const TGeoPoint& P, const TGeoPoint& Q);

// Triangle ABC as the pupil reshapes it, with the vertex held, if any.
// Pointer positions are 64-bit so that any coordinate the mouse can report,
// however far outside the board, is compared without overflow.
struct TBoard {
  TTriplet Triplet;
  TColor TraceColor = clYellow;
  std::int32_t DragIndex = 0;  // 0: nothing held; 1, 2, 3: A, B, C

  // Deals A, B and C anywhere inside the margins; the triangle is not checked.
  void PlaceAtRandom(BoardSize size, RandomSource& random);

  // The mouse's grab: holds the highest-numbered vertex within reach; keeps
  // DragIndex otherwise.
  void Grab(std::int64_t x, std::int64_t y) { Grab(x, y, PointerKind::Mouse); }

  // A finger's grab holds the vertex nearest to the pointer within finger
  // reach, nearest by straight-line distance, with a tie going to the
  // highest-numbered vertex as the mouse's does; none in reach, none held.
  void Grab(std::int64_t x, std::int64_t y, PointerKind kind);

  // Takes hold of vertex NUMBER (1, 2, 3: A, B, C), as the keyboard does;
  // any other number changes nothing.
  void Hold(int number);

  // Moves the held vertex by (dx, dy) pixels, as far as the drag area allows
  // on each axis and never against the step. Returns whether it moved.
  bool Nudge(std::int64_t dx, std::int64_t dy, BoardSize size);

  // Moves the held vertex to the pointer when it lies in the drag area.
  // Returns whether the vertex moved.
  bool Move(std::int64_t x, std::int64_t y, BoardSize size);

  bool CanMove(std::int64_t x, std::int64_t y, BoardSize size) const;

  void Release() { DragIndex = 0; }
};

}  // namespace vertiso
