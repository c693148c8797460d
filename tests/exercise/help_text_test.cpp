// What the help tells the pupil of the board's edges is what the rules do.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "triangle_board.h"

namespace vertiso {
namespace {

std::string HelpText() {
  std::ifstream file(VERTISO_HELP_SOURCE);
  std::stringstream text;
  text << file.rdbuf();
  // The help writes its non-breaking spaces as HTML does; lines break anywhere.
  return std::regex_replace(std::regex_replace(text.str(), std::regex("&nbsp;"), " "), std::regex("\\s+"), " ");
}

// How far from the left edge (or the top, with `along_x` false) and from the
// right (or the bottom) a dragged vertex may come, in pixels between it and
// the board's last pixel.
std::pair<std::int64_t, std::int64_t> Margins(BoardSize size, bool along_x) {
  const std::int64_t side = along_x ? size.W : size.H;
  const auto allowed = [&](std::int64_t at) { return along_x ? !OutOfBoard(at, 100, size) : !OutOfBoard(100, at, size); };
  std::int64_t first = 0, last = side - 1;
  while (!allowed(first)) ++first;
  while (!allowed(last)) --last;
  return {first, side - 1 - last};
}

TEST(HelpText, SaysHowCloseToEachEdgeAVertexMayBeDragged) {
  constexpr BoardSize kBoard{359, 260};
  const auto [left, right] = Margins(kBoard, true);
  const auto [top, bottom] = Margins(kBoard, false);
  ASSERT_EQ(left, top);
  ASSERT_EQ(right, bottom);
  const std::string said = "il reste à " + std::to_string(left) + " pixels au moins des bords gauche et haut, et à " +
                           std::to_string(right) + " pixels au moins des bords droit et bas.";
  EXPECT_NE(HelpText().find(said), std::string::npos) << "the help should say: " << said;
}

}  // namespace
}  // namespace vertiso
