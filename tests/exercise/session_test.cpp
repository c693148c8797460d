// The pupil's session: what each of the pupil's actions does, in order, as
// every front-end (and the fuzzer) runs it, on a front-end that the test
// fakes and a clock that only the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "announcements.h"
#include "board_description.h"
#include "exercise_session.h"
#include "fake_front_end.h"
#include "messages.h"

namespace vertiso {
namespace {

using namespace std::chrono_literals;
using testing::FakeFrontEnd;

constexpr Milliseconds kClockStart{1000};

// A session on a fake front-end, its first triangle dealt from seed 1.
struct Session : ::testing::Test {
  Session() : session(front, front) {
    front.session = &session;
    front.now = kClockStart;
    session.Start(RandomSource(1));
  }

  const TGeoPoint& Vertex(int number) const { return session.Board().Triplet[number]; }

  void Key(BoardKey key, bool shift = false, bool repeated = false) {
    session.KeyDown({key, shift, false, repeated});
  }

  // Takes vertex NUMBER by its letter and brings it to (x, y) with the
  // arrows, without letting it go.
  void KeyBring(int number, std::int32_t x, std::int32_t y) {
    Key(static_cast<BoardKey>(static_cast<int>(BoardKey::A) + number - 1));
    while (Vertex(number).X != x) Key(Vertex(number).X < x ? BoardKey::Right : BoardKey::Left);
    while (Vertex(number).Y != y) Key(Vertex(number).Y < y ? BoardKey::Down : BoardKey::Up);
  }

  // Brings the triangle to A, B, C with the keys and lets go; what was
  // judged on the way is forgotten, the count left running.
  void Arrange(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t cx, std::int32_t cy) {
    KeyBring(1, ax, ay);
    KeyBring(2, bx, by);
    KeyBring(3, cx, cy);
    Key(BoardKey::Space);
    front.results = {};
    front.boxes.clear();
    front.said.clear();
  }

  FakeFrontEnd front;
  ExerciseSession session;
};

TEST_F(Session, TheTimerIsWokenForTheNextHalfSecondsDueInstantNotAWholePeriodLater) {
  session.Press(0, 0, PointerKind::Mouse);  // the count starts at 1000 ms
  ASSERT_TRUE(front.timerOn);
  EXPECT_EQ(front.wakes.back(), kTickPeriod);
  front.now = kClockStart + 200ms;
  session.Release();  // nothing due yet: judged, then the timer waits on
  EXPECT_EQ(front.wakes.back(), 300ms);
  front.now = kClockStart + 1150ms;  // the timer fires late, past two due instants
  session.TimerFired();
  EXPECT_EQ(front.elapsed, 2);
  EXPECT_EQ(front.wakes.back(), 350ms);
}

TEST_F(Session, KeysRepeatedWhileHeldDownNeitherTakeHoldNorLetGoAgain) {
  Arrange(60, 60, 260, 60, 100, 150);  // no kind
  KeyBring(3, 160, 130);  // isosceles, held
  for (const BoardKey letGo : {BoardKey::Enter, BoardKey::Space}) {
    Key(letGo, false, true);
    EXPECT_EQ(session.Board().DragIndex, 3) << "a repeat lets nothing go";
  }
  Key(BoardKey::Enter);
  ASSERT_EQ(front.boxes.size(), 1u);
  EXPECT_EQ(front.boxes[0].text, messages::kIsosceles);
  Key(BoardKey::C, false, true);
  EXPECT_EQ(session.Board().DragIndex, 0) << "a repeated letter takes no hold";
  Key(BoardKey::C);
  EXPECT_EQ(session.Board().DragIndex, 3);
}

TEST_F(Session, TheTimeLeftIsToldOnceHoweverLongTIsHeldDown) {
  Key(BoardKey::T);
  for (int repeat = 0; repeat < 3; ++repeat) Key(BoardKey::T, false, true);
  EXPECT_EQ(front.said, std::vector<std::string>{"Il reste 30 secondes"});
  Key(BoardKey::T);
  EXPECT_EQ(front.said.size(), 2u) << "a new stroke tells it again";
}

TEST_F(Session, ArrowsMoveByOneOrTenWithShiftAndCommandKeysMeanNothing) {
  Key(BoardKey::A);
  const TGeoPoint a = Vertex(1);
  const std::int32_t towardsMiddle = a.X < 180 ? 1 : -1;
  Key(towardsMiddle > 0 ? BoardKey::Right : BoardKey::Left, true);
  EXPECT_EQ(Vertex(1).X, a.X + 10 * towardsMiddle);
  Key(towardsMiddle > 0 ? BoardKey::Right : BoardKey::Left, false, true);  // arrows repeat
  EXPECT_EQ(Vertex(1).X, a.X + 11 * towardsMiddle);
  EXPECT_EQ(front.said.back(), "A : " + std::to_string(Vertex(1).X) + " ; " + std::to_string(a.Y));
  EXPECT_FALSE(session.KeyDown({BoardKey::Right, false, true, false})) << "Alt+arrow is the window's";
  EXPECT_FALSE(session.KeyDown({BoardKey::Other, false, false, false}));
  EXPECT_EQ(Vertex(1).X, a.X + 11 * towardsMiddle);
}

TEST_F(Session, ABoxLetsGoOfTheVertexHeldWithoutJudgingIt) {
  Key(BoardKey::B);  // the count starts
  for (int i = 0; i < 61; ++i) front.Tick();  // the time-out's box opens with B held
  ASSERT_EQ(front.boxes.size(), 1u);
  EXPECT_EQ(front.boxes[0].text, messages::kTimeOut);
  EXPECT_EQ(session.Board().DragIndex, 0);
  const TGeoPoint b = Vertex(2);
  session.Move(180, 130);
  EXPECT_EQ(Vertex(2), b) << "nothing follows the pointer after the box";
  EXPECT_EQ(front.description, BoardDescription(session.Board().Triplet)) << "no longer described as held";
}

TEST_F(Session, TheQuitQuestionPausesTheCountAndNoResumesItWithAFreshPeriod) {
  bool asked = false, closes = true;
  session.CloseQuery([&](bool yes) { closes = yes; });
  EXPECT_TRUE(closes) << "nothing runs: closing asks nothing";
  EXPECT_TRUE(front.boxes.empty());

  session.Press(0, 0, PointerKind::Mouse);
  session.Release();
  front.Tick();
  front.now += 300ms;
  front.whileOpen = [&](const FakeFrontEnd::Box& box) {
    asked = box.question;
    EXPECT_FALSE(front.timerOn) << "paused while asked";
    front.now += 10s;  // the pupil thinks it over
    return false;
  };
  session.CloseQuery([&](bool yes) { closes = yes; });
  EXPECT_TRUE(asked);
  EXPECT_EQ(front.boxes.back().text, messages::kQuitQuestion);
  EXPECT_FALSE(closes);
  EXPECT_TRUE(front.timerOn);
  EXPECT_EQ(front.elapsed, 1);
  EXPECT_EQ(front.wakes.back(), kTickPeriod);

  front.whileOpen = [](const FakeFrontEnd::Box&) { return true; };
  session.CloseQuery([&](bool yes) { closes = yes; });
  EXPECT_TRUE(closes);
}

// What a screen reader hears as the exercise goes on, besides the boxes,
// which it reads itself.
TEST_F(Session, AScreenReaderHearsTheHoldTheSidesATickTheTimeAndANewTriangle) {
  Key(BoardKey::T);
  EXPECT_EQ(front.said, std::vector<std::string>{"Il reste 30 secondes"});
  Key(BoardKey::A);
  EXPECT_EQ(front.said.back(), "Sommet A tenu");
  EXPECT_EQ(front.description, "Sommet A tenu");
  Arrange(60, 60, 260, 60, 100, 150);
  KeyBring(3, 160, 130);
  front.said.clear();
  Key(BoardKey::Space);
  EXPECT_EQ(front.said, std::vector<std::string>{"Triangle isocèle obtenu"});
  KeyBring(1, 40, 60);
  front.said.clear();
  Key(BoardKey::Space);  // no new kind: no box
  EXPECT_EQ(front.said, std::vector<std::string>{"Côtés : AB = 220, BC = 122, CA = 139"});
  front.said.clear();
  session.Press(5, 250, PointerKind::Mouse);
  session.Release();
  EXPECT_TRUE(front.said.empty()) << "a release that let nothing go tells nothing";

  for (int i = front.elapsed; i < 20; ++i) front.Tick();
  EXPECT_EQ(front.said.back(), "Il reste 20 secondes");
  for (int i = front.elapsed; i < 40; ++i) front.Tick();
  EXPECT_EQ(front.said.back(), "Il reste 10 secondes");
  front.Tick();
  front.said.clear();
  Key(BoardKey::T);
  EXPECT_EQ(front.said, std::vector<std::string>{"Il reste 10 secondes"}) << "9.5 seconds: a half-second counts";
  for (int i = 0; i < 20; ++i) front.Tick();  // timed out
  Key(BoardKey::T);
  EXPECT_EQ(front.said.back(), "Le temps est écoulé");

  session.Encore();
  EXPECT_EQ(front.said.back(), "Nouveau triangle. " + TriangleDescription(session.Board().Triplet));
}

}  // namespace
}  // namespace vertiso
