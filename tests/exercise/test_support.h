#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "geo_point.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace vertiso::testing {

struct Pixel {
  std::int32_t x;
  std::int32_t y;
};

// Names a case of a table after its `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

inline TTriplet Triangle(Pixel a, Pixel b, Pixel c) {
  TTriplet t;
  t[1] = {a.x, a.y, "A"};
  t[2] = {b.x, b.y, "B"};
  t[3] = {c.x, c.y, "C"};
  return t;
}

// The angle facing the longest side by the law of cosines: a second way to
// the judge's figure, which goes through Heron's formula and a height.
inline double ApexByCosines(const SideLengths& s) {
  double sides[] = {double(s.s1), double(s.s2), double(s.s3)};
  std::sort(sides, sides + 3);
  const double q = sides[0], p = sides[1], l = sides[2];
  const double cosine = std::clamp((p * p + q * q - l * l) / (2 * p * q), -1.0, 1.0);
  return std::acos(cosine) * 180.0 / std::numbers::pi;
}

// Vertices whose rounded sides are exactly AB = s1, BC = s2, CA = s3: A is
// fixed, B lies on a slightly tilting ray from A and C is sought on the grid.
inline std::optional<TTriplet> TriangleWithSides(std::int32_t s1, std::int32_t s2,
                                                 std::int32_t s3) {
  const Pixel a{10, 10};
  for (std::int32_t rise = 0; rise <= 12; ++rise) {
    const auto run =
        static_cast<std::int32_t>(std::lround(std::sqrt(double(s1) * s1 - double(rise) * rise)));
    const TTriplet base = Triangle(a, {a.x + run, a.y + rise}, a);
    if (Distance(base[1], base[2]) != s1) continue;
    for (std::int32_t x = a.x - s3 - 1; x <= a.x + s3 + 1; ++x) {
      for (std::int32_t y = a.y - s3 - 1; y <= a.y + s3 + 1; ++y) {
        const TTriplet t = Triangle(a, {base[2].X, base[2].Y}, {x, y});
        const SideLengths got = MeasureSides(t);
        if (got.s1 == s1 && got.s2 == s2 && got.s3 == s3) return t;
      }
    }
  }
  return std::nullopt;
}

}  // namespace vertiso::testing
