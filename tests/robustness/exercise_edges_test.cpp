// The exercise's functions over their whole declared domain: vertices
// anywhere in 32 bits, pointers anywhere in 64. The answers are plain; what
// these cases guard is that computing them overflows nothing (the suite's
// sanitizer build fails on any overflow).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "triangle_board.h"
#include "triangle_judge.h"

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

vertiso::TTriplet Triplet(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t cx,
                          std::int32_t cy) {
  vertiso::TTriplet t;
  t[1] = {ax, ay, "A"};
  t[2] = {bx, by, "B"};
  t[3] = {cx, cy, "C"};
  return t;
}

struct FlatCase {
  const char* what;
  vertiso::TTriplet triplet;
  bool flat;
};

class FarVertices : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FarVertices, AreJudgedFlatOrNotWithoutOverflow) {
  EXPECT_EQ(vertiso::IsFlat(GetParam().triplet), GetParam().flat) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Corners, FarVertices,
    ::testing::Values(
        FlatCase{"opposite corners and a third", Triplet(kMin32, kMin32, kMax32, kMax32, kMax32, kMin32), false},
        FlatCase{"the diagonal", Triplet(kMin32, kMin32, kMax32, kMax32, -1, -1), true},
        FlatCase{"fuzzer's find", Triplet(kMax32, kMax32, kMin32, 5, 7, kMin32), false},
        FlatCase{"a horizontal line", Triplet(kMin32, 9, kMax32, 9, 0, 9), true}));

struct Pointer {
  std::int64_t x, y;
};

class FarPointers : public ::testing::TestWithParam<Pointer> {};

TEST_P(FarPointers, AreOutOfReachOfAnyVertex) {
  for (const std::int32_t v : {kMin32, -10, 0, 150, kMax32}) {
    const vertiso::TGeoPoint P{v, v, "A"};
    EXPECT_FALSE(vertiso::NearPoint(GetParam().x, GetParam().y, P)) << v;
    EXPECT_FALSE(vertiso::WithinFingerReach(GetParam().x, GetParam().y, P)) << v;
  }
}

// A finger within reach of vertices at the ends of 32 bits, whose distances
// are measured beyond them.
TEST(FarVertices, AreHeldByTheNearestFingerWithoutOverflow) {
  vertiso::TBoard board;
  board.Triplet = Triplet(kMax32, kMax32, kMax32 - 20, kMax32, kMin32, kMin32);
  board.Grab(std::int64_t{kMax32} + 16, std::int64_t{kMax32} - 16, vertiso::PointerKind::Finger);
  EXPECT_EQ(board.DragIndex, 1);
  board.Grab(std::int64_t{kMin32} - 16, std::int64_t{kMin32} + 16, vertiso::PointerKind::Finger);
  EXPECT_EQ(board.DragIndex, 3);
}

// Steps at the ends of 64 bits, from vertices at the ends of 32, on boards of
// any size, stop at the drag area's edge or stay put.
TEST(FarVertices, NudgeStopsAtTheEdgesWithoutOverflow) {
  for (const vertiso::BoardSize size : {vertiso::BoardSize{kMax32, kMax32}, vertiso::BoardSize{kMin32, kMin32},
                                        vertiso::BoardSize{359, 260}}) {
    for (const std::int64_t step : {kMin64, kMax64, -(std::int64_t{1} << 40), std::int64_t{1} << 40}) {
      vertiso::TBoard board;
      board.Triplet = Triplet(kMin32, kMax32, 0, 0, 0, 0);
      board.DragIndex = 1;
      board.Nudge(step, step, size);
      const vertiso::TGeoPoint& a = board.Triplet[1];
      const bool area = size.W >= 8;
      EXPECT_EQ(a.X, !area || step < 0 ? kMin32 : size.W - 4) << size.W << " by " << step;
      EXPECT_EQ(a.Y, !area || step > 0 ? kMax32 : 4) << size.W << " by " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, FarPointers,
                         ::testing::Values(Pointer{kMin64, kMin64}, Pointer{kMax64, kMax64}, Pointer{kMin64, 0},
                                           Pointer{0, kMax64}, Pointer{kMax64, kMin64}));

}  // namespace
