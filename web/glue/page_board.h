#pragma once

#include "board_view.h"

// The board as the pupil's session reaches it on the page: the page's
// canvas, drawn in whole device pixels, and its accessible text.
class PageBoard : public vertiso::BoardView {
 public:
  vertiso::BoardSize Size() const override;
  void Trace(const vertiso::TTriplet& triplet, vertiso::TColor colour, int marked) override;
  void Write(const vertiso::BoardLabel& label, vertiso::TColor colour) override;
  void ShowTraced() override;
  void Describe(const std::string& description) override;
  void Say(const std::string& text) override;
};
