#include "measures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace vertiso {
namespace {

using testing::Pixel;
using testing::Triangle;

constexpr BoardSize kBoard{359, 260};

struct Rect {
  int left, top, right, bottom;  // right and bottom excluded
};

Rect BoxOf(const BoardLabel& label) {
  return {label.X, label.Y, label.X + label.Width(), label.Y + kLabelHeight};
}

bool Inside(const Rect& r, BoardSize board) {
  return r.left >= 0 && r.top >= 0 && r.right <= board.W && r.bottom <= board.H;
}

// Which side of line PQ a point lies on: positive on one side, negative on
// the other, 0 on the line.
double SideOf(Pixel p, Pixel q, double x, double y) {
  return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
}

// Every corner of R lies strictly on the side of PQ where `from` lies (or
// strictly on the other side when `same` is false).
bool AllOnSide(const Rect& r, Pixel p, Pixel q, Pixel from, bool same) {
  const double reference = SideOf(p, q, from.x, from.y);
  for (const double x : {double(r.left), double(r.right)})
    for (const double y : {double(r.top), double(r.bottom)}) {
      const double side = SideOf(p, q, x, y);
      if (same ? side * reference <= 0 : side * reference >= 0) return false;
    }
  return true;
}

double Distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// ---- The figures: the judge's own -----------------------------------------

struct FiguresCase {
  const char* name;
  Pixel a, b, c;
  SideLengths sides;
  int apex;
  std::optional<int> degrees;
};

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, AreTheJudgesSidesAndRoundedApexAngle) {
  const FiguresCase& row = GetParam();
  const TriangleMeasures m = MeasureTriangle(Triangle(row.a, row.b, row.c), kBoard);
  EXPECT_EQ(m.sides.s1, row.sides.s1);
  EXPECT_EQ(m.sides.s2, row.sides.s2);
  EXPECT_EQ(m.sides.s3, row.sides.s3);
  EXPECT_EQ(m.apex, row.apex);
  EXPECT_EQ(m.apexDegrees, row.degrees);
  std::vector<std::string> texts;
  for (const BoardLabel& label : m.labels) texts.push_back(label.text);
  std::vector<std::string> expected{std::to_string(row.sides.s1), std::to_string(row.sides.s2),
                                    std::to_string(row.sides.s3)};
  if (row.degrees) expected.push_back(std::to_string(*row.degrees) + "°");
  EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, Figures,
    ::testing::Values(
        FiguresCase{"rightAngleAtA", {10, 10}, {10, 130}, {170, 10}, {120, 200, 160}, 1, 90},
        // 89.66 degrees, which the judge rounds to 90.
        FiguresCase{"nearlyRightRoundedUp", {10, 10}, {110, 10}, {10, 110}, {100, 141, 100}, 1, 90},
        // Sides 200, 122, 122 and 110 degrees facing AB, so at C.
        FiguresCase{"obtuseAtC", {60, 60}, {260, 60}, {160, 130}, {200, 122, 122}, 3, 110},
        // All three 200: the earlier side, AB, counts as the longest.
        FiguresCase{"equalSidesTieToAB", {60, 200}, {260, 200}, {160, 27}, {200, 200, 200}, 3, 60},
        // CA longest: the angle at B.
        FiguresCase{"longestCA", {20, 20}, {20, 200}, {300, 200}, {180, 280, 333}, 2, 90},
        // Two points too close: the judge measures no angle; the short side is the reason.
        FiguresCase{"tooClose", {100, 100}, {130, 100}, {200, 200}, {30, 122, 141}, 2, std::nullopt},
        // On one line: no triangle, no angle, though the sides are there.
        FiguresCase{"flat", {10, 10}, {70, 10}, {130, 10}, {60, 60, 120}, 2, std::nullopt}),
    testing::CaseName<FiguresCase>);

// An angle the judge rounds as a tie goes to the even degree: 87.5 to 88.
TEST(Figures, RoundAsTheJudgeRounds) {
  for (const double degrees : {87.5, 88.5, 92.5, 89.4999}) {
    SCOPED_TRACE(degrees);
    EXPECT_EQ(RoundedDegrees(degrees), std::nearbyint(degrees));
  }
  EXPECT_EQ(RoundedDegrees(87.5), 88);
  EXPECT_EQ(RoundedDegrees(88.5), 88);
}

// ---- Where the labels go ------------------------------------------------------

// For the right angle at A: each length beside its side's middle, on the
// outside where the board has room (BC), inside where the side runs along
// the board's edge (AB at x = 10, CA at y = 10); the angle beside A, clear
// of its letter, inside the right angle since A stands in the corner.
TEST(Labels, StandBesideTheirSidesAndTheApex) {
  const Pixel a{10, 10}, b{10, 130}, c{170, 10};
  const TriangleMeasures m = MeasureTriangle(Triangle(a, b, c), kBoard);
  ASSERT_EQ(m.labels.size(), 4u);
  const Rect ab = BoxOf(m.labels[0]), bc = BoxOf(m.labels[1]), ca = BoxOf(m.labels[2]), angle = BoxOf(m.labels[3]);
  for (const Rect& r : {ab, bc, ca, angle}) EXPECT_TRUE(Inside(r, kBoard));

  // Beside the middles (10, 70), (90, 70), (90, 10): the box's middle within 25 pixels.
  const auto middle = [](const Rect& r) { return std::pair{(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0}; };
  const auto [abX, abY] = middle(ab);
  const auto [bcX, bcY] = middle(bc);
  const auto [caX, caY] = middle(ca);
  EXPECT_LT(Distance(abX, abY, 10, 70), 25);
  EXPECT_LT(Distance(bcX, bcY, 90, 70), 25);
  EXPECT_LT(Distance(caX, caY, 90, 10), 25);
  // BC's label outside, AB's and CA's on the triangle's side of their lines,
  // none of them across its own side.
  EXPECT_TRUE(AllOnSide(bc, b, c, a, false));
  EXPECT_TRUE(AllOnSide(ab, a, b, c, true));
  EXPECT_TRUE(AllOnSide(ca, c, a, b, true));

  // The angle below and right of A, clear of its letter (13..22 × 7..22).
  EXPECT_LT(Distance(middle(angle).first, middle(angle).second, 10, 10), 45);
  EXPECT_GE(angle.top, 23);
  EXPECT_TRUE(AllOnSide(angle, a, b, c, true));
  EXPECT_TRUE(AllOnSide(angle, c, a, b, true));
}

// Away from the edges every label stands outside the triangle: beyond its
// side's line, and the angle beyond the vertex, away from the triangle.
TEST(Labels, StandOutsideWhereTheBoardHasRoom) {
  const Pixel a{100, 80}, b{260, 90}, c{170, 190};
  const TriangleMeasures m = MeasureTriangle(Triangle(a, b, c), kBoard);
  ASSERT_EQ(m.labels.size(), 4u);
  EXPECT_TRUE(AllOnSide(BoxOf(m.labels[0]), a, b, c, false));
  EXPECT_TRUE(AllOnSide(BoxOf(m.labels[1]), b, c, a, false));
  EXPECT_TRUE(AllOnSide(BoxOf(m.labels[2]), c, a, b, false));
  ASSERT_EQ(m.apex, 3);  // AB, 160, is the longest
  // Beyond C, across the line through C parallel to AB.
  const Pixel beyond{c.x + (b.x - a.x), c.y + (b.y - a.y)};
  EXPECT_TRUE(AllOnSide(BoxOf(m.labels[3]), c, beyond, a, false));
  for (const BoardLabel& label : m.labels) EXPECT_TRUE(Inside(BoxOf(label), kBoard)) << label.text;
}

// A triangle against each edge and in each corner: every label stays on the board.
struct EdgeCase {
  const char* name;
  Pixel a, b, c;
};

class NearAnEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(NearAnEdge, LabelsStayOnTheBoard) {
  const EdgeCase& row = GetParam();
  const TriangleMeasures m = MeasureTriangle(Triangle(row.a, row.b, row.c), kBoard);
  EXPECT_GE(m.labels.size(), 3u);
  for (const BoardLabel& label : m.labels) EXPECT_TRUE(Inside(BoxOf(label), kBoard)) << label.text;
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, NearAnEdge,
    ::testing::Values(EdgeCase{"left", {4, 20}, {4, 240}, {5, 130}}, EdgeCase{"right", {355, 20}, {355, 240}, {354, 130}},
                      EdgeCase{"top", {20, 4}, {340, 4}, {180, 5}}, EdgeCase{"bottom", {20, 255}, {340, 255}, {180, 254}},
                      EdgeCase{"topLeft", {4, 4}, {60, 4}, {4, 60}}, EdgeCase{"topRight", {355, 4}, {300, 4}, {355, 60}},
                      EdgeCase{"bottomLeft", {4, 255}, {60, 255}, {4, 200}},
                      EdgeCase{"bottomRight", {355, 255}, {300, 255}, {355, 200}},
                      EdgeCase{"allOnOnePixel", {200, 100}, {200, 100}, {200, 100}}),
    testing::CaseName<EdgeCase>);

// The degree sign is one character wide, as the board's font draws it.
TEST(Labels, AreAsWideAsTheirCharacters) {
  EXPECT_EQ((BoardLabel{"90°"}).Width(), 3 * kLabelCharWidth);
  EXPECT_EQ((BoardLabel{"120"}).Width(), 3 * kLabelCharWidth);
  EXPECT_EQ((BoardLabel{"7"}).Width(), kLabelCharWidth);
}

}  // namespace
}  // namespace vertiso
