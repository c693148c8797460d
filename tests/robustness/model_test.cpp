// The model that the random play and the fuzz target trust must itself say
// what the exercise's rules say: a table of the rules' own worked cases.
#include <gtest/gtest.h>

#include <vector>

#include "exercise_model.h"

namespace {

using vmodel::Answer;
using vmodel::BoxPlan;
using vmodel::ExerciseModel;
using vmodel::Phase;
using vmodel::Triangle;

// Answers every box with one fixed plan, whether it asks a question or not. The lambda copies both
// arguments, since the model calls it after this function has returned.
ExerciseModel Quiet(int ticksPerBox = 0, Answer answer = Answer::No) {
  return ExerciseModel(vmodel::kBoardWidth, vmodel::kBoardHeight,
                       [=](bool) { return BoxPlan{ticksPerBox, answer}; });
}

// Drops the question flag, so comparisons through this cover only the wording and order of the
// boxes.
std::vector<std::string> Texts(const ExerciseModel& m) {
  std::vector<std::string> out;
  for (const auto& s : m.shown) out.push_back(s.text);
  return out;
}

TEST(Model, SideLengthsRoundToNearest) {
  EXPECT_EQ(vmodel::SideLength({0, 0}, {3, 4}), 5);
  EXPECT_EQ(vmodel::SideLength({0, 0}, {1, 1}), 1);
  EXPECT_EQ(vmodel::SideLength({10, 110}, {110, 10}), 141);
  // The squared sides add up to just under 2^63, so the sum still fits a signed 64-bit integer.
  // The root is about 3037000498.56, which rounds up.
  EXPECT_EQ(vmodel::SideLength({0, 0}, {2147483647, 2147483647}), 3037000499);
  // Ties go to the even neighbour: 87.5 goes up to 88, but 92.5 goes down to 92.
  EXPECT_EQ(vmodel::RoundHalfEven(87.5), 88);
  EXPECT_EQ(vmodel::RoundHalfEven(92.5), 92);
  EXPECT_EQ(vmodel::RoundHalfEven(2.5), 2);
  EXPECT_EQ(vmodel::RoundHalfEven(-0.5), 0);
}

// One row of the table: a triangle and the flags already won, then the texts and flags expected
// after a single release.
struct JudgeCase {
  const char* what;
  Triangle triangle;
  bool iso, equi, rect;  // flags before the release
  std::vector<std::string> said;
  bool isoAfter, equiAfter, rectAfter;
};

class ModelJudge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(ModelJudge, OneReleaseWhileRunning) {
  const JudgeCase& c = GetParam();
  ExerciseModel m = Quiet();
  m.Deal(c.triangle);
  m.Press(-100, -100);  // starts the count, holds nothing
  // Set after Deal and Press, so that neither call can overwrite the row's starting flags.
  m.iso = c.iso;
  m.equi = c.equi;
  m.rect = c.rect;
  m.timerOn = true;
  // The release is judged although no vertex is held.
  m.Release();
  EXPECT_EQ(Texts(m), c.said) << c.what;
  EXPECT_EQ(m.iso, c.isoAfter) << c.what;
  EXPECT_EQ(m.equi, c.equiAfter) << c.what;
  EXPECT_EQ(m.rect, c.rectAfter) << c.what;
}

const std::string kIso = vmodel::text::kIsosceles;
const std::string kEqui = vmodel::text::kEquilateral;
const std::string kRect = vmodel::text::kRightAngled;
const std::string kClose = vmodel::text::kTooClose;

// A release awards one kind at a time, so the 100 141 100 triangle needs iso already set to earn
// the right angle. The flat row has sides 60 60 120 and still says nothing, though two are equal.
// In the near-equilateral row two sides measure about 100.35 and count as 100. Succeeded(0)
// reflects that no tick has passed.
INSTANTIATE_TEST_SUITE_P(
    RulesWorkedCases, ModelJudge,
    ::testing::Values(
        JudgeCase{"right angle at A, sides 120 200 160", {{{10, 10}, {10, 130}, {170, 10}}}, false, false, false,
                  {kRect}, false, false, true},
        JudgeCase{"100 141 100: isosceles first", {{{10, 10}, {110, 10}, {10, 110}}}, false, false, false,
                  {kIso}, true, false, false},
        JudgeCase{"100 141 100: then right-angled", {{{10, 10}, {110, 10}, {10, 110}}}, true, false, false,
                  {kRect}, true, false, true},
        JudgeCase{"side of 49", {{{10, 10}, {59, 10}, {10, 200}}}, false, false, false, {kClose}, false, false,
                  false},
        JudgeCase{"side of 50 is long enough (right angle at A)", {{{10, 10}, {60, 10}, {10, 100}}}, false, false,
                  false, {kRect}, false, false, true},
        JudgeCase{"on one line: silent", {{{10, 10}, {70, 10}, {130, 10}}}, false, false, false, {}, false, false,
                  false},
        JudgeCase{"near-equilateral with isosceles set", {{{50, 200}, {150, 200}, {100, 113}}}, true, false, false,
                  {kEqui}, true, true, false},
        JudgeCase{"third kind ends the exercise", {{{10, 10}, {10, 130}, {170, 10}}}, true, true, false,
                  {kRect, vmodel::text::Succeeded(0)}, true, true, true}));

TEST(Model, TimeOutComesOnTheSixtyFirstTick) {
  ExerciseModel m = Quiet();
  m.Deal({{{10, 10}, {300, 10}, {10, 200}}});
  EXPECT_EQ(m.CurrentPhase(), Phase::Ready);
  m.Press(0, 0);
  EXPECT_EQ(m.CurrentPhase(), Phase::Running);
  // Sixty ticks only fill the count; the chronometer still runs until one more arrives.
  for (int i = 0; i < 60; ++i) m.Tick();
  EXPECT_EQ(m.count, 60);
  EXPECT_TRUE(m.timerOn);
  m.Press(0, 0);  // does not restart
  m.Tick();
  EXPECT_EQ(m.CurrentPhase(), Phase::TimedOut);
  EXPECT_EQ(Texts(m), std::vector<std::string>{vmodel::text::kTimeOut});
  // A press starts a ready exercise, but not one that has timed out.
  m.Press(0, 0);
  EXPECT_FALSE(m.timerOn);
}

TEST(Model, TimeOutDuringAnAwardSetsNothing) {
  // The time-out box gets two ticks as well; the expected list shows that they open no further
  // box.
  ExerciseModel m = Quiet(2);  // two ticks while each box is open
  m.Deal({{{10, 10}, {110, 10}, {10, 110}}});
  m.Press(0, 0);
  m.count = 59;
  m.Release();  // isosceles; ticks 60 and the time-out arrive while it is open
  EXPECT_EQ(Texts(m), (std::vector<std::string>{kIso, vmodel::text::kTimeOut}));
  // The flag must not be set before the isosceles box closes, because the exercise may end while
  // that box is open.
  EXPECT_FALSE(m.iso);
  EXPECT_EQ(m.CurrentPhase(), Phase::TimedOut);
}

TEST(Model, GrabTakesTheLastVertexInReach) {
  ExerciseModel m = Quiet();
  m.Deal({{{100, 100}, {100, 100}, {200, 200}}});
  // A and B coincide, so both are in reach at 3 pixels on each axis, and the later one wins. At 4
  // pixels, below, neither is taken.
  m.Press(103, 97);
  EXPECT_EQ(m.held, 2);
  m.Release();
  m.Press(104, 100);
  EXPECT_EQ(m.held, 0);
  m.Press(200, 200);
  m.Move(355, 255);
  EXPECT_EQ(m.vertices[2], (vmodel::Vertex{355, 255}));
  // One coordinate outside the area rejects the whole move: y stays 255 rather than becoming 100.
  m.Move(356, 100);
  EXPECT_EQ(m.vertices[2], (vmodel::Vertex{355, 255}));
  m.Move(4, 4);
  EXPECT_EQ(m.vertices[2], (vmodel::Vertex{4, 4}));
  m.Move(3, 4);
  EXPECT_EQ(m.vertices[2], (vmodel::Vertex{4, 4}));
}

TEST(Model, AFingerTakesTheNearestVertexWithinSixteenPixels) {
  ExerciseModel m = Quiet();
  m.Deal({{{100, 100}, {120, 100}, {300, 200}}});
  m.TouchPress(108, 100);
  EXPECT_EQ(m.held, 1);
  EXPECT_TRUE(m.timerOn);
  m.TouchPress(110, 90);  // as near to A as to B: the later one
  EXPECT_EQ(m.held, 2);
  m.TouchPress(300, 217);
  EXPECT_EQ(m.held, 0);
  // 16 pixels off on both axes still counts, so the reach is a square, not a circle.
  m.TouchPress(316, 184);
  EXPECT_EQ(m.held, 3);
  m.TouchCancel();
  EXPECT_EQ(m.held, 0);
  // A and B are 20 pixels apart, so any judging would have brought the too-close message.
  EXPECT_TRUE(m.shown.empty());
}

TEST(Model, KeysHoldStepAndLetGo) {
  ExerciseModel m = Quiet();
  m.Deal({{{100, 100}, {300, 100}, {200, 200}}});
  m.KeyStep(1, 0);  // nothing held: nothing moves
  EXPECT_EQ(m.vertices[0], (vmodel::Vertex{100, 100}));
  m.KeyHold(1);
  EXPECT_EQ(m.held, 1);
  EXPECT_TRUE(m.timerOn);
  m.KeyStep(-10, 0);
  m.KeyStep(0, 1);
  EXPECT_EQ(m.vertices[0], (vmodel::Vertex{90, 101}));
  // Steps are clamped on each axis, unlike mouse moves. From x = 90, eight steps reach 10 and the
  // ninth stops at 4; y stops at 256 in the same way.
  for (int i = 0; i < 40; ++i) m.KeyStep(-10, 10);
  EXPECT_EQ(m.vertices[0], (vmodel::Vertex{4, 256}));
  m.KeyHold(2);  // lets A go first
  EXPECT_EQ(m.held, 2);
  for (int i = 0; i < 40; ++i) m.KeyStep(10, -10);
  EXPECT_EQ(m.vertices[1], (vmodel::Vertex{355, 4}));
  m.KeyHold(3);
  m.KeyStep(0, -195);
  EXPECT_EQ(m.vertices[2], (vmodel::Vertex{200, 5}));
  m.Release();
  EXPECT_EQ(m.held, 0);
}

TEST(Model, AnotherLetterJudgesTheFirst) {
  ExerciseModel m = Quiet();
  m.Deal({{{10, 10}, {110, 10}, {10, 200}}});
  m.KeyHold(3);
  m.KeyStep(0, -90);  // right angle at A, AB = AC: isosceles first
  // C now stands at (10, 110), giving sides 100 141 100. Its release is judged first, and A is
  // held once the message box is done.
  m.KeyHold(1);
  EXPECT_EQ(Texts(m), std::vector<std::string>{kIso});
  EXPECT_TRUE(m.iso);
  EXPECT_EQ(m.held, 1);
}

TEST(Model, QuitQuestionPausesAndResumes) {
  ExerciseModel no = Quiet(3, Answer::No);
  no.Deal({{{10, 10}, {300, 10}, {10, 200}}});
  no.Press(0, 0);
  no.Tick();
  no.CloseRequest();
  EXPECT_FALSE(no.closed);
  EXPECT_TRUE(no.timerOn);
  EXPECT_EQ(no.count, 1);  // ticks while asked do not count
  // The Yes plan would close the window even if the question were asked, so the empty list of
  // boxes is what proves it was not.
  ExerciseModel yes = Quiet(0, Answer::Yes);
  yes.Deal({{{10, 10}, {300, 10}, {10, 200}}});
  yes.CloseRequest();  // nothing runs: closes without a question
  EXPECT_TRUE(yes.closed);
  EXPECT_TRUE(yes.shown.empty());
}

}  // namespace
