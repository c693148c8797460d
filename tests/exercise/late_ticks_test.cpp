// The count follows real time however late the timer fires: a late timer
// applies each half-second it missed through the ordinary tick rule.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chronometer.h"
#include "fake_controls.h"
#include "messages.h"
#include "test_support.h"
#include "triangle_judge.h"

namespace vertiso {
namespace {

using namespace std::chrono_literals;
using testing::FakeControls;
using Texts = std::vector<std::string>;

constexpr Milliseconds Periods(int n) { return n * kTickPeriod; }

// The pupil presses on the board at time 0.
FakeControls Started() {
  FakeControls c;
  ApplyStartRule(c);
  return c;
}

struct LateFiring {
  const char* name;
  Milliseconds late;  // how late the timer fires for the 11th half-second
};
void PrintTo(const LateFiring& l, std::ostream* os) { *os << l.name; }

const LateFiring kLateFirings[] = {
    {"OnTime", 0ms},
    {"OnePeriodLate", Periods(1)},
    {"AlmostTwoPeriodsLate", Periods(2) - 1ms},
    {"ThreePeriodsLate", Periods(3)},
    {"SeventyPeriodsLate", Periods(70)},
};

class LateTimer : public ::testing::TestWithParam<LateFiring> {};

// Ten half-seconds on time, one firing late, then on time again at every
// due instant: after each firing the count holds the whole half-seconds
// since the press, up to 60, and the time-out comes once, at the first
// firing from 30.5 s on.
TEST_P(LateTimer, CountsEveryWholeHalfSecondAndTimesOutOnce) {
  FakeControls c = Started();
  std::vector<Milliseconds> firings;
  for (int n = 1; n <= 10; ++n) firings.push_back(Periods(n));
  const Milliseconds late = Periods(11) + GetParam().late;
  firings.push_back(late);
  for (int n = 12; n <= 90; ++n)
    if (Periods(n) > late) firings.push_back(Periods(n));

  std::optional<Milliseconds> timedOutAt;
  for (const Milliseconds t : firings) {
    c.FireAt(t);
    if (!timedOutAt && !c.messages.empty()) timedOutAt = t;
    const auto wholeHalfSeconds = static_cast<int>(t / kTickPeriod);
    ASSERT_EQ(c.elapsed, std::min(wholeHalfSeconds, kElapsedMax)) << "at " << t.count() << " ms";
    ASSERT_EQ(c.timerOn, t < Periods(61)) << "at " << t.count() << " ms";
  }

  EXPECT_EQ(c.messages, Texts{messages::kTimeOut});
  EXPECT_EQ(timedOutAt, std::max(late, Periods(61)));
  EXPECT_EQ(c.periodsStarted, 1);
}

INSTANTIATE_TEST_SUITE_P(Chronometer, LateTimer, ::testing::ValuesIn(kLateFirings),
                         testing::CaseName<LateFiring>);

// A timer may fire a little before its due instant: that counts nothing,
// and the first half-second still needs a full period after the press.
TEST(LateTimer, FiringBeforeTheDueInstantCountsNothing) {
  FakeControls c = Started();
  c.FireAt(Periods(1) - 1ms);
  EXPECT_EQ(c.elapsed, 0);
  c.FireAt(Periods(1));
  EXPECT_EQ(c.elapsed, 1);
  c.FireAt(Periods(2) - 1ms);
  EXPECT_EQ(c.elapsed, 1);
  EXPECT_EQ(c.schedule.UntilDue(c.now), 1ms);
}

// The quit question holds the count: its time never counts, and the count
// resumes with a fresh half-second, however late the timer fires after.
TEST(LateTimer, ThePausedTimeStaysOutOfTheCount) {
  FakeControls c = Started();
  c.FireAt(Periods(10));
  c.now = Periods(10) + 300ms;
  ASSERT_TRUE(PauseCount(c));
  c.FireAt(Periods(40));  // while the question is open
  EXPECT_EQ(c.elapsed, 10);

  const Milliseconds resumed = Periods(40) + 123ms;
  c.now = resumed;
  ResumeCount(c);
  EXPECT_EQ(c.schedule.UntilDue(c.now), kTickPeriod);
  c.FireAt(resumed + kTickPeriod - 1ms);
  EXPECT_EQ(c.elapsed, 10);
  c.FireAt(resumed + kTickPeriod);
  EXPECT_EQ(c.elapsed, 11);
  c.FireAt(resumed + Periods(20));
  EXPECT_EQ(c.elapsed, 30);
  c.FireAt(resumed + Periods(51) - 1ms);
  EXPECT_EQ(c.elapsed, 60);
  EXPECT_TRUE(c.messages.empty());
  c.FireAt(resumed + Periods(51));
  EXPECT_EQ(c.messages, Texts{messages::kTimeOut});
  EXPECT_FALSE(c.timerOn);
}

struct LateUnderAward {
  const char* name;
  int periodsLate;  // how far the clock moves while the kind's box is open
  bool awarded;
  int elapsedAfter;
  Texts messages;
};
void PrintTo(const LateUnderAward& l, std::ostream* os) { *os << l.name; }

const LateUnderAward kLateUnderAward[] = {
    {"WithinTheTime", 3, true, 23, {messages::kIsosceles}},
    {"PastTheTimeOut", 70, false, kElapsedMax, {messages::kIsosceles, messages::kTimeOut}},
};

class LateTimerUnderAward : public ::testing::TestWithParam<LateUnderAward> {};

// The timer fires late while the box announcing a kind is open: a time-out
// reached in that catch-up forfeits the kind, as an on-time tick's does.
TEST_P(LateTimerUnderAward, TicksTheKindOnlyIfTimeRemained) {
  const LateUnderAward& row = GetParam();
  FakeControls c = Started();
  c.FireAt(Periods(20));
  c.whileMessageOpen = [&c, &row] { c.FireAt(c.now + Periods(row.periodsLate)); };

  JudgeTriplet(testing::Triangle({50, 50}, {150, 50}, {100, 200}), c);  // isosceles only

  EXPECT_EQ(c.messages, row.messages);
  EXPECT_EQ(c.Result(TriangleKind::Isosceles), row.awarded);
  EXPECT_EQ(c.elapsed, row.elapsedAfter);
  EXPECT_EQ(c.timerOn, row.awarded);
}

INSTANTIATE_TEST_SUITE_P(Chronometer, LateTimerUnderAward, ::testing::ValuesIn(kLateUnderAward),
                         testing::CaseName<LateUnderAward>);

}  // namespace
}  // namespace vertiso
