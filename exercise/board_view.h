#pragma once

#include <string>

#include "geo_point.h"
#include "measures.h"

namespace vertiso {

// The drawing board as the pupil's session reaches it in each front-end: the
// board's pixels and what a screen reader hears of it.
inline constexpr int kHeldMarkRadius = 7;

class BoardView {
 public:
  virtual ~BoardView() = default;

  // The board's current size in pixels, read afresh by every rule.
  virtual BoardSize Size() const = 0;

  // Draws triangle ABC in `colour` on the board's pixels, as the exercise
  // always has: the sides CA, AB, BC, each vertex's letter and plus mark;
  // and, around vertex `marked` (1, 2, 3; 0 for none), the mark of a vertex
  // held without a pointer on it: a diamond whose corners stand
  // kHeldMarkRadius pixels left, above, right and below it.
  virtual void Trace(const TTriplet& triplet, TColor colour, int marked) = 0;
  // Writes the label's text in the board's font, letters only, with the
  // top-left corner of the text at the label's place, in `colour`: written
  // again in the board's colour, it is wiped out exactly.
  virtual void Write(const BoardLabel& label, TColor colour) = 0;
  // Puts on screen, before returning, what was traced since the last time.
  virtual void ShowTraced() = 0;

  // The board's accessible description: what it holds now.
  virtual void Describe(const std::string& description) = 0;
  // Said once to a screen reader, after whatever it is saying.
  virtual void Say(const std::string& text) = 0;
};

}  // namespace vertiso
