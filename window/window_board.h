#pragma once

#include <QFont>
#include <QRect>

#include "board_view.h"

class PaintBox;

// The board as the pupil's session reaches it on the desktop: tracings on
// the board's canvas, put on screen as one change, and its accessible text.
class WindowBoard : public vertiso::BoardView {
 public:
  explicit WindowBoard(PaintBox* board) : board_(board) {}

  vertiso::BoardSize Size() const override;
  void Trace(const vertiso::TTriplet& triplet, vertiso::TColor colour, int marked) override;
  void Write(const vertiso::BoardLabel& label, vertiso::TColor colour) override;
  void ShowTraced() override;
  void Describe(const std::string& description) override;
  void Say(const std::string& text) override;

 private:
  // The board's font, its letters' edges not blended: they are erased by
  // drawing them again in the board's colour, which only works pixel for
  // pixel when their edges are each all in or all out.
  QFont LettersFont() const;

  PaintBox* board_;
  QRect traced_;  // the board pixels traced over since the last ShowTraced()
};
