#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chronometer.h"
#include "fake_controls.h"
#include "test_support.h"
#include "triangle_judge.h"

namespace vertiso {
namespace {

using testing::FakeControls;
using testing::Pixel;
using testing::Triangle;
using testing::TriangleWithSides;
using Texts = std::vector<std::string>;

// Written out rather than taken from the program, so that a changed text fails.
const std::string kTooClose = "   Des points sont trop proches !   ";
const std::string kIso = "   C'est un triangle isocèle !   ";
const std::string kEqui = "   C'est un triangle équilatéral !   ";
const std::string kRight = "   C'est un triangle rectangle !   ";
const std::string kTimeOut =
    "   Tu dois réussir l'exercice en moins de 30 secondes.   \r   RECOMMENCE !";

std::string Success(int seconds) {
  return "   Exercice réussi en " + std::to_string(seconds) + " secondes   ";
}

struct Flags {
  bool iso = false, equi = false, rect = false;
};
constexpr Flags kNone{};
constexpr Flags kIsoHeld{true, false, false};

// The judge only ever runs while the count runs.
FakeControls Running(Flags f, int elapsed = 6) {
  FakeControls c;
  c.timerOn = true;
  c.elapsed = elapsed;
  c.SetAll(f.iso, f.equi, f.rect);
  return c;
}

void ExpectFlags(const FakeControls& c, Flags f) {
  EXPECT_EQ(c.results, (std::array<bool, 3>{f.iso, f.equi, f.rect}));
}

// ---- Thresholds, on triangles built to given rounded sides -----------------

struct SidesCase {
  const char* name;
  std::int32_t s1, s2, s3;
  Flags before;
  Texts messages;
  Flags after;
};
void PrintTo(const SidesCase& c, std::ostream* os) { *os << c.name; }

class JudgeThreshold : public ::testing::TestWithParam<SidesCase> {};

TEST_P(JudgeThreshold, AwardsAtMostTheKindTheSidesEarn) {
  const SidesCase& row = GetParam();
  const auto triplet = TriangleWithSides(row.s1, row.s2, row.s3);
  ASSERT_TRUE(triplet) << "no vertices with sides " << row.s1 << ", " << row.s2 << ", " << row.s3;
  FakeControls c = Running(row.before);

  JudgeTriplet(*triplet, c);

  EXPECT_EQ(c.messages, row.messages);
  ExpectFlags(c, row.after);
  EXPECT_TRUE(c.timerOn);
  EXPECT_EQ(c.elapsed, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Judge, JudgeThreshold,
    ::testing::Values(
        // 49 against 55 would be isosceles: too close must speak alone.
        SidesCase{"ShortAB", 49, 55, 80, kNone, {kTooClose}, kNone},
        SidesCase{"ShortBC", 80, 49, 55, kIsoHeld, {kTooClose}, kIsoHeld},
        SidesCase{"ShortCA", 55, 80, 49, kNone, {kTooClose}, kNone},
        SidesCase{"AllShort", 30, 40, 49, kNone, {kTooClose}, kNone},
        SidesCase{"FiftyIsLongEnough", 50, 55, 80, kNone, {kIso}, kIsoHeld},
        SidesCase{"IsoGapNineAB", 100, 109, 170, kNone, {kIso}, kIsoHeld},
        SidesCase{"IsoGapNineBC", 170, 100, 109, kNone, {kIso}, kIsoHeld},
        SidesCase{"IsoGapNineCA", 109, 170, 100, kNone, {kIso}, kIsoHeld},
        // About 108 degrees facing 170: not right-angled either.
        SidesCase{"IsoGapTen", 100, 110, 170, kNone, {}, kNone},
        SidesCase{"EquiWhileIsoClearCountsAsIso", 100, 113, 107, kNone, {kIso}, kIsoHeld},
        SidesCase{"EquiGapThirteen", 100, 113, 107, kIsoHeld, {kEqui}, {true, true, false}},
        SidesCase{"EquiGapFourteenAB", 100, 114, 107, kIsoHeld, {}, kIsoHeld},
        SidesCase{"EquiGapFourteenBC", 107, 100, 114, kIsoHeld, {}, kIsoHeld},
        SidesCase{"EquiGapFourteenCA", 114, 107, 100, kIsoHeld, {}, kIsoHeld},
        SidesCase{"EquiAlreadyHeld", 100, 113, 107, {true, true, false}, {}, {true, true, false}}),
    testing::CaseName<SidesCase>);

// ---- Right angle: the apex angle rounded to whole degrees -------------------

// Sides (longest first) whose angle facing the longest side lies within a
// quarter degree of `degrees`, so far from any rounding tie; no two sides are
// within 14 of each other, so nothing but the angle can earn a kind.
std::optional<TTriplet> TriangleWithApexNear(int degrees) {
  for (std::int32_t p = 60; p <= 160; ++p) {
    for (std::int32_t q = p + 14; q <= 200; ++q) {
      for (std::int32_t l = q + 14; l < p + q; ++l) {
        const double apex = testing::ApexByCosines({l, p, q});
        if (std::abs(apex - degrees) < 0.25) {
          if (auto t = TriangleWithSides(l, p, q)) return t;
        }
      }
    }
  }
  return std::nullopt;
}

struct AngleCase {
  int degrees;
  bool right;
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class JudgeApexAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(JudgeApexAngle, RightAngledWithinTwoDegrees) {
  const auto [degrees, right] = GetParam();
  const auto triplet = TriangleWithApexNear(degrees);
  ASSERT_TRUE(triplet);
  FakeControls c = Running(kIsoHeld);

  JudgeTriplet(*triplet, c);

  EXPECT_EQ(c.messages, right ? Texts{kRight} : Texts{});
  ExpectFlags(c, {true, false, right});
}

INSTANTIATE_TEST_SUITE_P(Judge, JudgeApexAngle,
                         ::testing::Values(AngleCase{87, false}, AngleCase{88, true},
                                           AngleCase{90, true}, AngleCase{92, true},
                                           AngleCase{93, false}));

TEST(Judge, NearlyRightRoundsTiesToEven) {
  const struct {
    double degrees;
    bool right;
  } cases[] = {{87.0, false},  {87.4999, false},
               {87.5, true},   {88.0, true},
               {88.5, true},   {90.0, true},
               {91.5, true},   {92.0, true},
               {92.5, true},   {92.5001, false},
               {93.0, false},  {86.5, false},
               {93.5, false},  {0.0, false},
               {180.0, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const auto& [degrees, right] : cases) {
    EXPECT_EQ(IsNearlyRight(degrees), right) << degrees << " degrees";
  }
}

TEST(Judge, RightAngledVerdictIsEmptyWhenTheRoundedSidesMakeNoTriangle) {
  const struct {
    SideLengths sides;
    std::optional<bool> right;
  } cases[] = {{{60, 80, 100}, true},         {{100, 60, 80}, true},
               {{100, 110, 170}, false},      {{60, 60, 120}, std::nullopt},
               {{50, 60, 200}, std::nullopt}, {{0, 0, 0}, std::nullopt}};
  for (const auto& [sides, right] : cases) {
    EXPECT_EQ(IsRightAngled(sides), right) << sides.s1 << ", " << sides.s2 << ", " << sides.s3;
  }
}

// ---- Releases on given vertices ----------------------------------------------

TEST(Judge, RightAngleAtAWithNothingHeldEarnsOnlyRightAngled) {
  FakeControls c = Running(kNone);
  JudgeTriplet(Triangle({10, 10}, {10, 130}, {170, 10}), c);
  EXPECT_EQ(c.messages, Texts{kRight});
  ExpectFlags(c, {false, false, true});
}

// Both sequences meet a triangle that qualifies for two kinds: one release
// earns one kind, the isosceles one first.
TEST(Judge, OneKindPerReleaseIsoscelesFirst) {
  const struct {
    const char* name;
    TTriplet triplet;
    Texts messages;
    Flags after;
  } cases[] = {
      {"right isosceles",
       Triangle({10, 10}, {110, 10}, {10, 110}),
       {kIso, kRight},
       {true, false, true}},
      {"equilateral", Triangle({10, 10}, {110, 10}, {60, 97}), {kIso, kEqui}, {true, true, false}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    FakeControls c = Running(kNone);
    for (std::size_t release = 1; release <= 3; ++release) {
      JudgeTriplet(row.triplet, c);
      const auto told = row.messages.begin() + static_cast<long>(std::min<std::size_t>(release, 2));
      EXPECT_EQ(c.messages, Texts(row.messages.begin(), told)) << "release " << release;
    }
    ExpectFlags(c, row.after);
  }
}

TEST(Judge, TooCloseIsToldBeforeThePointsAreFoundOnOneLine) {
  FakeControls c = Running(kNone);
  JudgeTriplet(Triangle({10, 10}, {30, 10}, {130, 10}), c);
  EXPECT_EQ(c.messages, Texts{kTooClose});
  ExpectFlags(c, kNone);
}

// Points on one line are no triangle at all, whatever their sides and
// whichever kinds are already held.
TEST(Judge, PointsOnOneLineEndTheReleaseSilently) {
  const TTriplet lines[] = {
      Triangle({10, 10}, {70, 10}, {130, 10}),      // sides 60, 60, 120
      Triangle({10, 10}, {60, 60}, {110, 110}),     // sides 71, 71, 141: a triangle once rounded
      Triangle({200, 250}, {200, 130}, {200, 10}),  // sides 120, 120, 240
  };
  for (const TTriplet& line : lines) {
    for (int held = 0; held < 8; ++held) {
      const Flags before{(held & 1) != 0, (held & 2) != 0, (held & 4) != 0};
      SCOPED_TRACE(::testing::Message()
                   << "A at " << line[1].X << ", " << line[1].Y << "; flags held " << held);
      FakeControls c = Running(before);
      JudgeTriplet(line, c);
      EXPECT_TRUE(c.log.empty());
      ExpectFlags(c, before);
      EXPECT_TRUE(c.timerOn);
    }
  }
}

// Off the line by one pixel, the rounded sides 60, 60, 120 still make no
// triangle: isosceles is judged on the sides, the angle cannot be computed.
TEST(Judge, RoundedSidesWithoutATriangleEarnOnlyIsosceles) {
  const TTriplet nearlyFlat = Triangle({10, 10}, {70, 11}, {130, 10});
  FakeControls c = Running(kNone);
  JudgeTriplet(nearlyFlat, c);
  EXPECT_EQ(c.messages, Texts{kIso});
  c.log.clear();
  JudgeTriplet(nearlyFlat, c);
  EXPECT_TRUE(c.log.empty());
  ExpectFlags(c, kIsoHeld);
}

// ---- The third kind ends the exercise --------------------------------------------

struct LastKindCase {
  const char* name;
  TTriplet triplet;
  Flags before;
  std::string message;
  std::string flag;
};
void PrintTo(const LastKindCase& c, std::ostream* os) { *os << c.name; }

const LastKindCase kLastKinds[] = {
    {"Isosceles", Triangle({10, 10}, {110, 10}, {10, 110}), {false, true, true}, kIso, "set iso"},
    {"Equilateral",
     Triangle({10, 10}, {110, 10}, {60, 97}),
     {true, false, true},
     kEqui,
     "set equi"},
    {"RightAngled",
     Triangle({10, 10}, {10, 130}, {170, 10}),
     {true, true, false},
     kRight,
     "set rect"},
};

class JudgeLastKind : public ::testing::TestWithParam<LastKindCase> {};

TEST_P(JudgeLastKind, StopsTheCountThenReportsTheSecondsTaken) {
  const LastKindCase& row = GetParam();
  FakeControls c = Running(row.before, 7);
  bool timerOnWhileSuccessShown = true;
  // A tick under the success box must find the count stopped.
  c.whileMessageOpen = [&c, &timerOnWhileSuccessShown] {
    c.whileMessageOpen = [&c, &timerOnWhileSuccessShown] {
      timerOnWhileSuccessShown = c.timerOn;
      TimerTick(c);
    };
  };

  JudgeTriplet(row.triplet, c);

  EXPECT_EQ(c.log, (Texts{"message", row.flag, "timer off", "message"}));
  EXPECT_EQ(c.messages, (Texts{row.message, Success(3)}));
  EXPECT_FALSE(timerOnWhileSuccessShown);
  EXPECT_EQ(c.elapsed, 7);
  ExpectFlags(c, {true, true, true});
}

TEST_P(JudgeLastKind, TickUnderTheKindsMessageCountsTowardsTheTimeTaken) {
  const LastKindCase& row = GetParam();
  FakeControls c = Running(row.before, 7);
  c.whileMessageOpen = [&c] { TimerTick(c); };

  JudgeTriplet(row.triplet, c);

  EXPECT_EQ(c.messages, (Texts{row.message, Success(4)}));
  ExpectFlags(c, {true, true, true});
}

// The count runs out while the kind's message is open: the pupil was too
// late, so the kind is not ticked and the exercise does not succeed.
TEST_P(JudgeLastKind, TimeOutUnderTheKindsMessageForfeitsTheKind) {
  const LastKindCase& row = GetParam();
  FakeControls c = Running(row.before, kElapsedMax);
  c.whileMessageOpen = [&c] { TimerTick(c); };

  JudgeTriplet(row.triplet, c);

  EXPECT_EQ(c.messages, (Texts{row.message, kTimeOut}));
  EXPECT_EQ(c.log, (Texts{"message", "timer off", "message"}));
  ExpectFlags(c, row.before);
  EXPECT_FALSE(c.timerOn);
}

INSTANTIATE_TEST_SUITE_P(Judge, JudgeLastKind, ::testing::ValuesIn(kLastKinds),
                         testing::CaseName<LastKindCase>);

}  // namespace
}  // namespace vertiso
