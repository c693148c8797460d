/*
 * Checks the rules that start, advance, time out, pause and reset the exercise's count, with
 * FakeControls standing in for the window. The rules read and write their state through the
 * controls, so a test sets the fake's fields, calls a rule and then looks at the fields and the
 * log. ChronometerPhase puts each row of kPhases through a press, a tick, the question whether a
 * new exercise may be dealt, and a new deal. The plain tests follow longer runs of calls, where
 * the order matters.
 */
#include "chronometer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_controls.h"
#include "test_support.h"

namespace vertiso {
namespace {

using testing::FakeControls;

// Compared whole, spaces and line break included, so any change to the wording fails here.
const std::string kTimeOutText =
    "   Tu dois réussir l'exercice en moins de 30 secondes.   \r   RECOMMENCE !";

// A state of the exercise as the controls hold it, with what each rule must
// make of it.
struct Phase {
  const char* name;
  bool timerOn;
  // In half-seconds, so 60 is the full 30 seconds.
  int elapsed;
  bool iso, equi, rect;
  bool pressStartsCount;
  int elapsedAfterTick;
  bool tickTimesOut;
};
void PrintTo(const Phase& p, std::ostream* os) { *os << p.name; }

// A press starts the count in the Ready row alone: timer off, count 0 and no kind obtained. The
// other stopped rows have a count above 0, which marks an exercise that is over. A running count
// of 60 is not raised to 61; the tick that finds it there stops the timer.
const Phase kPhases[] = {
    {"Ready", false, 0, false, false, false, true, 0, false},
    {"Running", true, 10, false, false, false, false, 11, false},
    {"RunningWithOneKind", true, 10, false, true, false, false, 11, false},
    {"RunningWithFullCount", true, 60, false, false, false, false, 60, true},
    {"Succeeded", false, 14, true, true, true, false, 14, false},
    {"PartlySucceededIso", false, 20, true, false, false, false, 20, false},
    {"PartlySucceededEqui", false, 20, false, true, false, false, 20, false},
    {"PartlySucceededRect", false, 20, false, false, true, false, 20, false},
    {"TimedOut", false, 60, false, false, false, false, 60, false},
    {"TimedOutWithOneKind", false, 60, false, false, true, false, 60, false},
};

class ChronometerPhase : public ::testing::TestWithParam<Phase> {
 protected:
  FakeControls Controls() const {
    const Phase& p = GetParam();
    FakeControls c;
    // Written to the field, since SetTimerOn would add a log entry and a started period that the
    // tests would then mistake for the rule's own.
    c.timerOn = p.timerOn;
    c.elapsed = p.elapsed;
    c.SetAll(p.iso, p.equi, p.rect);
    return c;
  }
};

TEST_P(ChronometerPhase, PressStartsOnlyAFreshExercise) {
  const Phase& p = GetParam();
  FakeControls c = Controls();
  ApplyStartRule(c);
  EXPECT_EQ(c.timerOn, p.timerOn || p.pressStartsCount);
  // The fake counts a period when the timer goes from off to on, so a press during a running count
  // must leave this at 0.
  EXPECT_EQ(c.periodsStarted, p.pressStartsCount ? 1 : 0);
  EXPECT_EQ(c.elapsed, p.elapsed);
  EXPECT_EQ(c.results, Controls().results);
  EXPECT_TRUE(c.messages.empty());
}

TEST_P(ChronometerPhase, TickCountsOnlyWhileRunningAndTimesOutOnAFullCount) {
  const Phase& p = GetParam();
  FakeControls c = Controls();
  TimerTick(c);
  EXPECT_EQ(c.elapsed, p.elapsedAfterTick);
  EXPECT_EQ(c.timerOn, p.timerOn && !p.tickTimesOut);
  EXPECT_EQ(c.messages, p.tickTimesOut ? std::vector{kTimeOutText} : std::vector<std::string>{});
  EXPECT_EQ(c.results, Controls().results);
  if (!p.timerOn) {
    // Stricter than comparing values: writing the same count back would leave elapsed equal but
    // still show in the log.
    EXPECT_TRUE(c.log.empty());
  }
}

TEST_P(ChronometerPhase, NewExerciseOnlyWhileNoneRuns) {
  EXPECT_EQ(MayDealNewExercise(Controls()), !GetParam().timerOn);
}

TEST_P(ChronometerPhase, NewTripletClearsEverythingButTheHeldVertex) {
  FakeControls c = Controls();
  TBoard board;  // every vertex at 0, 0: outside the margins, unnamed
  // Chosen to differ from what a reset could leave behind, so that the change to clYellow and the
  // untouched hold both show.
  board.TraceColor = clNavy;
  board.DragIndex = 2;
  RandomSource random(5);
  const BoardSize size{359, 260};

  NewTriplet(board, size, random, c);

  // The log also records writes that change nothing, so the same five entries are expected from
  // every phase, even one that is already clear.
  EXPECT_EQ(c.log, (std::vector<std::string>{"clear iso", "clear rect", "clear equi", "timer off",
                                             "count 0"}));
  EXPECT_FALSE(c.timerOn);
  EXPECT_EQ(c.elapsed, 0);
  EXPECT_EQ(c.results, (std::array<bool, 3>{}));
  EXPECT_EQ(c.periodsStarted, 0);
  EXPECT_TRUE(c.messages.empty());
  EXPECT_EQ(board.TraceColor, clYellow);
  EXPECT_EQ(board.DragIndex, 2);
  const char* names[] = {"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    const TGeoPoint& v = board.Triplet[i];
    EXPECT_EQ(v.Name, names[i - 1]);
    EXPECT_TRUE(v.X >= 4 && v.X <= size.W - 5 && v.Y >= 4 && v.Y <= size.H - 5)
        << v.Name << " at " << v.X << ", " << v.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(Chronometer, ChronometerPhase, ::testing::ValuesIn(kPhases),
                         testing::CaseName<Phase>);

TEST(Chronometer, TimesOutOnThe61stTickAfterTheFirstPress) {
  FakeControls c;
  ApplyStartRule(c);
  ASSERT_TRUE(c.timerOn);
  for (int tick = 1; tick <= kElapsedMax; ++tick) {
    TimerTick(c);
    ASSERT_EQ(c.elapsed, tick);
  }
  EXPECT_TRUE(c.timerOn);
  EXPECT_TRUE(c.messages.empty());
  EXPECT_EQ(SecondsTaken(c), 30);

  // A press between the 60th and the 61st tick must not restart the count.
  ApplyStartRule(c);
  EXPECT_EQ(c.periodsStarted, 1);

  // Leaves the log with the entries of the 61st tick alone.
  c.log.clear();
  TimerTick(c);
  const int ticksTaken = kElapsedMax + 1;
  // The limit is noticed one tick after the count is full: 61 ticks of 500 milliseconds.
  EXPECT_EQ(ticksTaken * kTickMilliseconds, 30500);
  EXPECT_FALSE(c.timerOn);
  EXPECT_EQ(c.elapsed, kElapsedMax);
  // The timer stops before the message opens, so ticks arriving under an open box find nothing to
  // count.
  EXPECT_EQ(c.log, (std::vector<std::string>{"timer off", "message"}));
  EXPECT_EQ(c.messages, std::vector{kTimeOutText});

  // Dead until a new exercise: neither presses nor ticks revive it.
  ApplyStartRule(c);
  TimerTick(c);
  EXPECT_FALSE(c.timerOn);
  EXPECT_EQ(c.messages.size(), 1u);
}

TEST(Chronometer, PauseHoldsTheCountAndResumeStartsAFreshPeriod) {
  FakeControls c;
  // Set directly, so that the one period counted below can come only from ResumeCount.
  c.timerOn = true;
  c.elapsed = 10;

  ASSERT_TRUE(PauseCount(c));
  EXPECT_FALSE(c.timerOn);
  TimerTick(c);
  EXPECT_EQ(c.elapsed, 10);

  ResumeCount(c);
  EXPECT_TRUE(c.timerOn);
  EXPECT_EQ(c.periodsStarted, 1);
  TimerTick(c);
  EXPECT_EQ(c.elapsed, 11);
}

TEST(Chronometer, PauseWhileStoppedReportsNothingToResume) {
  FakeControls c;
  c.elapsed = 60;
  c.SetAll(true, false, false);
  // The answer tells the caller whether to resume; resuming here would set a finished exercise
  // running again.
  EXPECT_FALSE(PauseCount(c));
  EXPECT_FALSE(c.timerOn);
  EXPECT_EQ(c.elapsed, 60);
  EXPECT_TRUE(c.log.empty());
}

TEST(Chronometer, SecondsTakenAreWholeSecondsRoundedDown) {
  // An odd count loses its half: 7 half-seconds are 3.5 seconds and give 3.
  const struct {
    int halfSeconds, seconds;
  } cases[] = {{0, 0}, {1, 0}, {7, 3}, {8, 4}, {59, 29}, {60, 30}};
  for (const auto& [halfSeconds, seconds] : cases) {
    FakeControls c;
    c.elapsed = halfSeconds;
    EXPECT_EQ(SecondsTaken(c), seconds) << halfSeconds << " half-seconds";
  }
}

}  // namespace
}  // namespace vertiso
