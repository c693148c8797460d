#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "random_source.h"
#include "test_support.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace vertiso {
namespace {

// The judge finds the apex angle through Heron's formula and the height onto
// the longest side; the law of cosines on the same rounded sides must give the
// same verdict on every random triangle the pupil could be dealt.
TEST(RightAngleOracle, JudgeAgreesWithTheLawOfCosinesOnRandomTriangles) {
  int right = 0, notRight = 0;
  TBoard board;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomSource random(seed);
    for (int deal = 0; deal < 10000; ++deal) {
      board.PlaceAtRandom({359, 260}, random);
      const SideLengths s = MeasureSides(board.Triplet);
      if (IsTooClose(s)) continue;
      const bool strictTriangle = s.s1 < s.s2 + s.s3 && s.s2 < s.s3 + s.s1 && s.s3 < s.s1 + s.s2;
      const double apex = testing::ApexByCosines(s);
      if (!strictTriangle || std::abs(apex - std::floor(apex) - 0.5) < 1e-6) continue;
      const bool expected = std::abs(std::round(apex) - 90.0) < 3.0;
      const auto verdict = IsRightAngled(s);
      ASSERT_TRUE(verdict) << "sides " << s.s1 << ", " << s.s2 << ", " << s.s3;
      ASSERT_EQ(*verdict, expected)
          << "sides " << s.s1 << ", " << s.s2 << ", " << s.s3 << ": " << apex << " degrees";
      ++(expected ? right : notRight);
    }
  }
  EXPECT_GE(right, 1000);
  EXPECT_GE(notRight, 1000);
}

}  // namespace
}  // namespace vertiso
