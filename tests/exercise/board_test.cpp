/*
 * Checks how a TBoard takes hold of, drags, nudges and deals the vertices of its triangle, and how
 * the length between two points is rounded. A typical test sets Triplet and DragIndex directly,
 * makes a call or two and compares both fields afterwards. DragIndex is the state that links the
 * calls: Grab and Hold set it, Move and Nudge act on the vertex it numbers, and Release puts it
 * back to 0. Vertices count from 1, so 0 means that none is held. The parameterised suites take
 * their rows from tables of small case structs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "random_source.h"
#include "test_support.h"
#include "triangle_board.h"

namespace vertiso {
namespace {

using testing::Pixel;
using testing::Triangle;

// Width, then height. On this size a held vertex may go as far as 355, 256, while a dealt one
// stops a pixel sooner, at 354, 255.
constexpr BoardSize kLaidOut{359, 260};

// ---- Grab reach -------------------------------------------------------------

struct ReachCase {
  std::int32_t dx, dy;
  bool within;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so each overload has to stay in the
// namespace of its case struct; otherwise a failing row is printed as raw bytes.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << "offset " << c.dx << ", " << c.dy; }

class GrabReach : public ::testing::TestWithParam<ReachCase> {};

// The reach is a square, not a circle: the offset 3, 3 is about 4.2 pixels away and holds, while
// 4, 0 is nearer and misses.
TEST_P(GrabReach, HoldsOnlyWithinThreePixelsOnBothAxes) {
  const auto [dx, dy, within] = GetParam();
  const TGeoPoint vertex{100, 120, "A"};
  EXPECT_EQ(NearPoint(100 + dx, 120 + dy, vertex), within);

  TBoard board;
  // B and C lie at least 100 pixels from A on both axes, so a press near A can hold A or nothing.
  board.Triplet = Triangle({100, 120}, {200, 20}, {300, 220});
  board.Grab(100 + dx, 120 + dy);
  // A miss gives 0 here because the new board held nothing; a mouse grab that reaches no vertex
  // leaves DragIndex as it was.
  EXPECT_EQ(board.DragIndex, within ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Board, GrabReach,
                         ::testing::Values(ReachCase{0, 0, true}, ReachCase{3, 3, true},
                                           ReachCase{-3, -3, true}, ReachCase{3, -3, true},
                                           ReachCase{-3, 3, true}, ReachCase{4, 0, false},
                                           ReachCase{-4, 0, false}, ReachCase{0, 4, false},
                                           ReachCase{0, -4, false}, ReachCase{3, 4, false},
                                           ReachCase{-4, -3, false}, ReachCase{4, 4, false}));

struct OverlapCase {
  const char* name;
  Pixel a, b, c;
  // A position on the board, unlike the offsets in ReachCase.
  Pixel press;
  std::int32_t heldBefore;
  std::int32_t heldAfter;
};
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

// The vertex held after GRAB(board, press) on the case's triangle, which must
// come out of the grab untouched.
template <class GrabAt>
std::int32_t HeldAfter(const OverlapCase& c, GrabAt grab) {
  // The grab comes in as a callable so that mouse and finger share this setup and the check that
  // taking hold moves no vertex.
  TBoard board;
  board.Triplet = Triangle(c.a, c.b, c.c);
  // Set before the grab so that a miss can show what it does to an earlier hold: with 2 held, the
  // mouse rows expect 2 afterwards and the finger rows 0.
  board.DragIndex = c.heldBefore;
  const TTriplet before = board.Triplet;
  grab(board, c.press);
  EXPECT_EQ(board.Triplet, before);
  return board.DragIndex;
}

class GrabOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(GrabOverlap, HoldsTheHighestNumberInReachOrKeepsTheHold) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(HeldAfter(c, [](TBoard& board, Pixel p) { board.Grab(p.x, p.y); }), c.heldAfter);
  // Naming the mouse is the same grab.
  EXPECT_EQ(HeldAfter(c, [](TBoard& board, Pixel p) { board.Grab(p.x, p.y, PointerKind::Mouse); }),
            c.heldAfter);
}

// OnlyAInReachOfTheTwo puts B 4 pixels away, one past the reach, so the higher number alone does
// not win. The last two rows differ in nothing but the hold before the press.
INSTANTIATE_TEST_SUITE_P(
    Board, GrabOverlap,
    ::testing::Values(
        OverlapCase{"AAndBOnOnePixel", {50, 50}, {50, 50}, {200, 200}, {50, 50}, 0, 2},
        OverlapCase{"AAndCOnOnePixel", {50, 50}, {200, 200}, {50, 50}, {51, 49}, 0, 3},
        OverlapCase{"AllThreeOnOnePixel", {80, 90}, {80, 90}, {80, 90}, {80, 90}, 0, 3},
        OverlapCase{"AAndBBothInReach", {50, 50}, {53, 53}, {200, 200}, {51, 51}, 0, 2},
        OverlapCase{"OnlyAInReachOfTheTwo", {50, 50}, {54, 50}, {200, 200}, {50, 50}, 0, 1},
        OverlapCase{
            "NothingInReachKeepsNoHold", {50, 50}, {100, 100}, {200, 200}, {150, 150}, 0, 0},
        OverlapCase{
            "NothingInReachKeepsTheHold", {50, 50}, {100, 100}, {200, 200}, {150, 150}, 2, 2}),
    testing::CaseName<OverlapCase>);

// ---- Finger reach ------------------------------------------------------------

class FingerReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(FingerReach, HoldsWithinSixteenPixelsOnBothAxesAndOtherwiseNothing) {
  const auto [dx, dy, within] = GetParam();
  const TGeoPoint vertex{100, 120, "A"};
  EXPECT_EQ(WithinFingerReach(100 + dx, 120 + dy, vertex), within);

  TBoard board;
  board.Triplet = Triangle({100, 120}, {200, 20}, {300, 220});
  board.Grab(100 + dx, 120 + dy, PointerKind::Finger);
  EXPECT_EQ(board.DragIndex, within ? 1 : 0);

  // A finger that reaches nothing lets go of what was held: none in reach, none held.
  board.DragIndex = 3;
  // Starting from 3 tells a cleared hold from an untouched one; the grab above started from 0,
  // where a miss looks the same either way.
  board.Grab(100 + dx, 120 + dy, PointerKind::Finger);
  EXPECT_EQ(board.DragIndex, within ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Board, FingerReach,
                         ::testing::Values(ReachCase{0, 0, true}, ReachCase{15, 0, true},
                                           ReachCase{16, 16, true}, ReachCase{-16, -16, true},
                                           ReachCase{16, -16, true}, ReachCase{-16, 16, true},
                                           ReachCase{17, 0, false}, ReachCase{-17, 0, false},
                                           ReachCase{0, 17, false}, ReachCase{0, -17, false},
                                           ReachCase{16, 17, false}, ReachCase{17, 17, false}));

// Kept apart from GrabOverlap, though both take OverlapCase, because cases are bound to a fixture
// class and mouse and finger give different answers.
class FingerNearest : public ::testing::TestWithParam<OverlapCase> {};

// Reach is settled first, then nearness, then the higher number on a tie. With A at x 50 and B at
// x 70, a press at 58 is 8 from A and 12 from B and holds A; at 61 it is 11 against 9 and holds B.
TEST_P(FingerNearest, HoldsTheNearestInReach) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(HeldAfter(c, [](TBoard& board, Pixel p) { board.Grab(p.x, p.y, PointerKind::Finger); }),
            c.heldAfter);
}

// Nearest is by straight-line distance, not by the larger of the two offsets.
INSTANTIATE_TEST_SUITE_P(
    Board, FingerNearest,
    ::testing::Values(
        OverlapCase{"NearerOfTwoInReach", {50, 50}, {70, 50}, {200, 200}, {58, 50}, 0, 1},
        OverlapCase{"NearerIsTheHigherNumber", {50, 50}, {70, 50}, {200, 200}, {61, 50}, 0, 2},
        OverlapCase{"StraightLineNotLargestOffset", {50, 50}, {62, 62}, {200, 200}, {60, 52}, 0, 2},
        OverlapCase{"TieGoesToTheHigherNumber", {50, 50}, {70, 50}, {60, 70}, {60, 50}, 0, 2},
        OverlapCase{"ThreeWayTieGoesToC", {50, 50}, {50, 50}, {50, 50}, {45, 47}, 0, 3},
        // B is 17 pixels away on one axis, A about 22.6 away but 16 on each.
        OverlapCase{"NearerButOutOfReachLoses", {50, 50}, {83, 66}, {200, 200}, {66, 66}, 0, 1},
        OverlapCase{"ReplacesAnotherHold", {50, 50}, {100, 100}, {200, 200}, {99, 99}, 1, 2},
        OverlapCase{"NothingInReachLetsGo", {50, 50}, {100, 100}, {200, 200}, {150, 150}, 2, 0}),
    testing::CaseName<OverlapCase>);

// ---- Drag area --------------------------------------------------------------

struct DragCase {
  std::int32_t x, y;
  bool moves;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << "pointer " << c.x << ", " << c.y; }

class DragArea : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragArea, HeldVertexFollowsOnlyInsideTheMargins) {
  const auto [x, y, moves] = GetParam();
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  board.DragIndex = 2;
  TTriplet expected = board.Triplet;
  // The vertex lands on the pointer itself and keeps its name. Entries 1 and 3 stay as copied, so
  // the comparison below also catches a move that disturbs A or C.
  if (moves) expected[2] = {x, y, "B"};

  EXPECT_EQ(OutOfBoard(x, y, kLaidOut), !moves);
  EXPECT_EQ(board.Move(x, y, kLaidOut), moves);
  EXPECT_EQ(board.Triplet, expected);
  // A refused move must not drop the vertex, or it could not follow when the pointer comes back.
  EXPECT_EQ(board.DragIndex, 2);
}

// The drag area is 4 … 355 by 4 … 256 on the board as laid out.
INSTANTIATE_TEST_SUITE_P(Board, DragArea,
                         ::testing::Values(DragCase{355, 100, true}, DragCase{356, 100, false},
                                           DragCase{4, 100, true}, DragCase{3, 100, false},
                                           DragCase{100, 256, true}, DragCase{100, 257, false},
                                           DragCase{100, 4, true}, DragCase{100, 3, false},
                                           DragCase{355, 256, true}, DragCase{4, 4, true},
                                           DragCase{356, 257, false}, DragCase{-1, -1, false}));

// A refused move leaves the vertex where the last accepted one put it instead of sliding it along
// the margin. After 340, 250 the pointer goes past 355 and then past 256, and C stays at 340, 250
// until 330, 240 is accepted.
TEST(Board, VertexWaitsOutsideTheAreaAndFollowsAgainOnComingBack) {
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  board.DragIndex = 3;
  board.Move(340, 250, kLaidOut);
  board.Move(400, 250, kLaidOut);
  board.Move(340, 300, kLaidOut);
  EXPECT_EQ(board.Triplet[3], (TGeoPoint{340, 250, "C"}));
  board.Move(330, 240, kLaidOut);
  EXPECT_EQ(board.Triplet[3], (TGeoPoint{330, 240, "C"}));
}

TEST(Board, MovesWithNothingHeldChangeNothing) {
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  const TTriplet before = board.Triplet;
  // The first point is A's own position, so passing over a vertex must not pick it up. All three
  // lie inside the drag area, which leaves the empty hold as the reason for refusal.
  for (const Pixel p : {Pixel{100, 100}, Pixel{150, 150}, Pixel{4, 4}}) {
    EXPECT_FALSE(board.Move(p.x, p.y, kLaidOut));
  }
  EXPECT_EQ(board.Triplet, before);
}

TEST(Board, ReleaseLetsGo) {
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  board.Grab(200, 150);
  ASSERT_EQ(board.DragIndex, 2);
  board.Release();
  EXPECT_EQ(board.DragIndex, 0);
  // The point is inside the drag area, so the refusal comes from the release and not from the
  // margins.
  EXPECT_FALSE(board.Move(210, 160, kLaidOut));
}

// The toolkit may report a pointer far outside the board. Vertices sit at both
// ends of the board so that a pointer-minus-vertex difference would pass the
// 64-bit limits on either side.
TEST(Board, PointerAtIntegerLimitsNeitherGrabsNorMoves) {
  using L32 = std::numeric_limits<std::int32_t>;
  using L64 = std::numeric_limits<std::int64_t>;
  const TTriplet triplet = Triangle({4, 4}, {354, 255}, {180, 130});
  // The 64-bit values also catch narrowing: cut to its low 32 bits, L64::min() + 1 becomes 1,
  // which is 3 pixels from the vertex at 4, 4 and would be grabbed when both axes carry it.
  for (const std::int64_t x : {std::int64_t{L32::min()}, std::int64_t{L32::max()}, L64::min(),
                               L64::max(), L64::min() + 1, L64::max() - 1}) {
    // One pass has a single extreme axis, the other has both; the swapped calls below put the
    // single one on the other axis.
    for (const std::int64_t y : {std::int64_t{100}, x}) {
      SCOPED_TRACE(::testing::Message() << "pointer " << x << ", " << y);
      TBoard board;
      board.Triplet = triplet;
      board.Grab(x, y);
      board.Grab(y, x);
      EXPECT_EQ(board.DragIndex, 0);
      // Held by hand, because without a hold Move would refuse these pointers whatever their
      // values.
      board.DragIndex = 1;
      EXPECT_TRUE(OutOfBoard(x, y, kLaidOut));
      EXPECT_FALSE(board.Move(x, y, kLaidOut));
      EXPECT_FALSE(board.Move(y, x, kLaidOut));
      EXPECT_EQ(board.Triplet, triplet);
    }
  }
}

// ---- Keyboard ------------------------------------------------------------------

TEST(Board, HoldTakesTheVertexNamedAndNothingElse) {
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  // The order matters: 2 comes last and is the hold that the next loop expects to survive.
  for (const int number : {3, 1, 2}) {
    board.Hold(number);
    EXPECT_EQ(board.DragIndex, number);
  }
  // Not even 0 lets go here; a number outside 1 to 3 leaves the hold alone, and letting go is left
  // to Release.
  for (const int number : {0, 4, -1}) {
    board.Hold(number);
    EXPECT_EQ(board.DragIndex, 2) << number;
  }
}

struct NudgeCase {
  const char* name;
  Pixel from;
  std::int64_t dx, dy;
  Pixel to;
};
void PrintTo(const NudgeCase& c, std::ostream* os) { *os << c.name; }

class Nudges : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(Nudges, MoveTheHeldVertexAsFarAsTheDragAreaAllows) {
  const NudgeCase& c = GetParam();
  TBoard board;
  board.Triplet = Triangle({100, 100}, c.from, {300, 50});
  board.DragIndex = 2;
  TTriplet expected = board.Triplet;
  expected[2] = {c.to.x, c.to.y, "B"};
  // Nudge reports whether the vertex changed place, not whether a step was asked for: one pixel
  // right from 355 returns false.
  const bool moves = c.to.x != c.from.x || c.to.y != c.from.y;

  EXPECT_EQ(board.Nudge(c.dx, c.dy, kLaidOut), moves);
  EXPECT_EQ(board.Triplet, expected);
  EXPECT_EQ(board.DragIndex, 2);
}

// The drag area is 4 … 355 by 4 … 256 on the board as laid out.
constexpr auto kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr auto kI64Min = std::numeric_limits<std::int64_t>::min();
// Each axis is limited on its own: from 355, 150 the step 1, 1 leaves x alone and takes y to 151.
// A step that is too long is cut at the edge, so 350 + 10 gives 355. With kI64Max the plain sum
// 200 + step would not even fit in 64 bits, yet the edge is still the answer. From outside, a step
// inwards goes at least to the nearest edge, so x 400 with step -1 becomes 355, while a step
// outwards changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Board, Nudges,
    ::testing::Values(NudgeCase{"OneRight", {200, 150}, 1, 0, {201, 150}},
                      NudgeCase{"TenUpLeft", {200, 150}, -10, -10, {190, 140}},
                      NudgeCase{"StopsAtTheRightEdge", {350, 150}, 10, 0, {355, 150}},
                      NudgeCase{"StopsAtTheBottomEdge", {200, 250}, 0, 10, {200, 256}},
                      NudgeCase{"StopsAtTheTopLeftCorner", {8, 5}, -10, -10, {4, 4}},
                      NudgeCase{"AtTheRightEdgeStays", {355, 150}, 1, 0, {355, 150}},
                      NudgeCase{"AtTheTopEdgeStays", {200, 4}, 0, -1, {200, 4}},
                      NudgeCase{"AlongTheEdgeStillMoves", {355, 150}, 1, 1, {355, 151}},
                      NudgeCase{"NoStep", {200, 150}, 0, 0, {200, 150}},
                      NudgeCase{"LongestStepsReachTheFarEdges", {200, 150}, kI64Max, kI64Min, {355, 4}},
                      NudgeCase{"LongestStepsTheOtherWay", {200, 150}, kI64Min, kI64Max, {4, 256}},
                      // Never against the step, even from outside the area.
                      NudgeCase{"OutsideIsNotPulledBack", {400, 300}, 1, 1, {400, 300}},
                      NudgeCase{"OutsideComesInAlongTheStep", {400, 2}, -1, 1, {355, 4}}),
    testing::CaseName<NudgeCase>);

TEST(Board, NudgeWithNothingHeldOrNoDragAreaMovesNothing) {
  TBoard board;
  board.Triplet = Triangle({100, 100}, {200, 150}, {300, 50});
  const TTriplet before = board.Triplet;
  EXPECT_FALSE(board.Nudge(1, 1, kLaidOut));
  // Needed so that the refusals below come from the sizes and not from an empty hold.
  board.DragIndex = 1;
  // The area runs from 4 to the size less 4, so a side of 7 leaves 4 … 3, which is empty. One
  // empty axis stops the other as well, even where 260 leaves plenty of room.
  for (const BoardSize size : {BoardSize{7, 260}, BoardSize{359, 7}, BoardSize{-20, -20}}) {
    EXPECT_FALSE(board.Nudge(-1, -1, size)) << size.W << " x " << size.H;
  }
  EXPECT_EQ(board.Triplet, before);
  // An area one pixel wide still holds the vertex at its one column.
  EXPECT_TRUE(board.Nudge(1, 1, BoardSize{8, 260}));
  // The one column is 4 and A stands to the right of it at 100, so the step right changes nothing,
  // while y goes from 100 to 101.
  EXPECT_EQ(board.Triplet[1], (TGeoPoint{100, 101, "A"}));
}

// ---- Random placement ----------------------------------------------------------

// Deals alternate between sizes on one board, so a rule that kept the size of
// an earlier deal would land outside the current range.
TEST(Board, DealsStayWithinTheMarginsOfTheSizeGivenAndReachBothEnds) {
  const std::vector<BoardSize> sizes = {kLaidOut, {40, 30}, {13, 200}};
  // Both starting values lie outside every range dealt here, so the first vertex replaces them.
  std::vector<Pixel> lowest(sizes.size(), {1000, 1000});
  std::vector<Pixel> highest(sizes.size(), {-1, -1});
  TBoard board;
  // Fixed seeds make the run repeatable. They give 1800 vertices per size, against 351 possible
  // values on the widest axis, 4 … 354.
  for (std::uint32_t seed = 0; seed < 600; ++seed) {
    RandomSource random(seed);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
      board.PlaceAtRandom(sizes[s], random);
      for (int i = 1; i <= 3; ++i) {
        const TGeoPoint& p = board.Triplet[i];
        ASSERT_GE(p.X, 4);
        ASSERT_LE(p.X, sizes[s].W - 5);
        ASSERT_GE(p.Y, 4);
        ASSERT_LE(p.Y, sizes[s].H - 5);
        lowest[s] = {std::min(lowest[s].x, p.X), std::min(lowest[s].y, p.Y)};
        highest[s] = {std::max(highest[s].x, p.X), std::max(highest[s].y, p.Y)};
      }
      EXPECT_EQ(board.Triplet[1].Name, "A");
      EXPECT_EQ(board.Triplet[2].Name, "B");
      EXPECT_EQ(board.Triplet[3].Name, "C");
    }
  }
  for (std::size_t s = 0; s < sizes.size(); ++s) {
    SCOPED_TRACE(::testing::Message() << sizes[s].W << " x " << sizes[s].H);
    // The bounds checked above would also pass if deals kept to the middle; meeting both ends
    // exactly shows that the range is not a pixel short.
    EXPECT_EQ(lowest[s].x, 4);
    EXPECT_EQ(lowest[s].y, 4);
    EXPECT_EQ(highest[s].x, sizes[s].W - 5);
    EXPECT_EQ(highest[s].y, sizes[s].H - 5);
  }
}

TEST(Board, DealsReplayFromTheSameSeedAndDifferFromAnother) {
  TBoard first, again, other;
  RandomSource r1(42), r2(42), r3(43);
  first.PlaceAtRandom(kLaidOut, r1);
  again.PlaceAtRandom(kLaidOut, r2);
  other.PlaceAtRandom(kLaidOut, r3);
  EXPECT_EQ(first.Triplet, again.Triplet);
  EXPECT_NE(first.Triplet, other.Triplet);
}

TEST(Board, BoardTooSmallForItsMarginsStillDealsNamedVertices) {
  // Deals run from 4 to the size less 5, so 9 leaves the single value 4, and 8 or less leaves
  // none. Either way the margin is the coordinate expected.
  for (const BoardSize size :
       {BoardSize{0, 0}, BoardSize{8, 8}, BoardSize{9, 3}, BoardSize{-20, 5}}) {
    SCOPED_TRACE(::testing::Message() << size.W << " x " << size.H);
    TBoard board;
    RandomSource random(7);
    board.PlaceAtRandom(size, random);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(board.Triplet[i].X, kBoardMargin);
      EXPECT_EQ(board.Triplet[i].Y, kBoardMargin);
    }
    EXPECT_EQ(board.Triplet[3].Name, "C");
  }
}

// ---- Distance -----------------------------------------------------------------

struct DistanceCase {
  Pixel p, q;
  std::int32_t length;
};
void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << c.p.x << ", " << c.p.y << " to " << c.q.x << ", " << c.q.y;
}

class Distances : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distances, RoundsToTheNearestPixelEitherWay) {
  const auto [p, q, length] = GetParam();
  const TGeoPoint P{p.x, p.y, "A"}, Q{q.x, q.y, "B"};
  EXPECT_EQ(Distance(P, Q), length);
  EXPECT_EQ(Distance(Q, P), length);
}

// The square of 46341 is 2147488281, just over the 32-bit limit of 2147483647, although the length
// itself fits easily.
INSTANTIATE_TEST_SUITE_P(
    Board, Distances,
    ::testing::Values(DistanceCase{{0, 0}, {3, 4}, 5}, DistanceCase{{0, 0}, {1, 1}, 1},
                      DistanceCase{{7, 7}, {7, 7}, 0},
                      // Just below and just above a half: √72 ≈ 8.485, √73 ≈ 8.544.
                      DistanceCase{{10, 10}, {16, 16}, 8}, DistanceCase{{10, 10}, {18, 13}, 9},
                      DistanceCase{{10, 130}, {170, 10}, 200},
                      // Squares beyond 32 bits.
                      DistanceCase{{0, 0}, {46341, 0}, 46341},
                      DistanceCase{{-30000, -40000}, {30000, 40000}, 100000}));

TEST(Board, DistanceBeyondThirtyTwoBitsSaturatesInsteadOfWrapping) {
  using L32 = std::numeric_limits<std::int32_t>;
  // The difference on one axis alone is 4294967295, already too large for 32 bits; the diagonal is
  // about 6.07 billion.
  const TGeoPoint P{L32::min(), L32::min(), "A"}, Q{L32::max(), L32::max(), "B"};
  EXPECT_EQ(Distance(P, Q), L32::max());
  EXPECT_EQ(Distance(Q, P), L32::max());
}

}  // namespace
}  // namespace vertiso
