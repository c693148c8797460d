/*
 * Passes each board call of the pupil's session straight to its counterpart in namespace page,
 * with no state or checks added, so the conversions are found in page.cpp.
 */
#include "page_board.h"

#include "page.h"

vertiso::BoardSize PageBoard::Size() const { return page::BoardSize(); }

void PageBoard::Trace(const vertiso::TTriplet& triplet, vertiso::TColor colour, int marked) {
  page::TraceTriplet(triplet, colour, marked);
}

void PageBoard::Write(const vertiso::BoardLabel& label, vertiso::TColor colour) { page::WriteLabel(label, colour); }

void PageBoard::ShowTraced() { page::ShowBoard(); }

void PageBoard::Describe(const std::string& description) { page::DescribeBoard(description); }

void PageBoard::Say(const std::string& text) { page::Say(text); }
