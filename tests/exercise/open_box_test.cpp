// The judge with message boxes that stay open until the pupil closes them, as
// a web page's do: a page cannot block, so the judge returns at once and goes
// on when the box is closed, while ticks keep coming.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chronometer.h"
#include "fake_controls.h"
#include "test_support.h"
#include "triangle_judge.h"

namespace vertiso {
namespace {

using testing::FakeControls;
using testing::Triangle;
using Texts = std::vector<std::string>;

const std::string kIso = "   C'est un triangle isocèle !   ";
const std::string kTimeOut = "   Tu dois réussir l'exercice en moins de 30 secondes.   \r   RECOMMENCE !";

// Keeps every box open; the test closes them, the newest first as a pupil
// must (each is modal over those below it).
class OpenBoxes : public FakeControls {
 public:
  void ShowMessage(const std::string& text, AfterMessage then) override {
    messages.push_back(text);
    log.push_back("message");
    open.push_back(std::move(then));
  }

  void CloseTop() {
    AfterMessage then = std::move(open.back());
    open.pop_back();
    then();
  }

  std::vector<AfterMessage> open;
};

// The last kind to get: isosceles, the other two already ticked.
const TTriplet kIsoscelesLast = Triangle({10, 10}, {110, 10}, {10, 110});

OpenBoxes RunningWithIsoscelesLeft(int elapsed) {
  OpenBoxes c;
  c.timerOn = true;
  c.elapsed = elapsed;
  c.SetAll(false, true, true);
  return c;
}

TEST(JudgeWithOpenBoxes, TicksTheKindAndReportsSuccessOnlyOnceTheBoxIsClosed) {
  OpenBoxes c = RunningWithIsoscelesLeft(7);
  JudgeTriplet(kIsoscelesLast, c);
  EXPECT_EQ(c.messages, Texts{kIso});
  EXPECT_FALSE(c.results[FakeControls::Index(TriangleKind::Isosceles)]) << "not before the pupil read it";
  EXPECT_TRUE(c.timerOn);

  TimerTick(c);  // the count goes on under the box and counts towards the time taken
  c.CloseTop();
  EXPECT_TRUE(c.results[FakeControls::Index(TriangleKind::Isosceles)]);
  EXPECT_FALSE(c.timerOn);
  EXPECT_EQ(c.messages, (Texts{kIso, "   Exercice réussi en 4 secondes   "}));
  c.CloseTop();
  EXPECT_TRUE(c.open.empty());
}

TEST(JudgeWithOpenBoxes, ATimeOutOverTheAwardsBoxForfeitsTheKind) {
  OpenBoxes c = RunningWithIsoscelesLeft(kElapsedMax);
  JudgeTriplet(kIsoscelesLast, c);
  TimerTick(c);  // the 61st tick, the award's box still open
  EXPECT_EQ(c.messages, (Texts{kIso, kTimeOut}));
  ASSERT_EQ(c.open.size(), 2u) << "the time-out stands over the award";
  c.CloseTop();
  c.CloseTop();
  EXPECT_FALSE(c.results[FakeControls::Index(TriangleKind::Isosceles)]);
  EXPECT_EQ(c.messages.size(), 2u) << "no success after a time-out";
  EXPECT_FALSE(c.timerOn);
}

}  // namespace
}  // namespace vertiso
