// The pupil's session under a teacher's settings: moving a vertex without
// dragging, the mark of a vertex held without a pointer, another time or
// none; on a fake front-end and a clock that only the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise_session.h"
#include "fake_front_end.h"
#include "messages.h"
#include "time_texts.h"

namespace vertiso {
namespace {

using testing::FakeFrontEnd;

// Seed 1 deals A (62, 63), B (319, 252), C (218, 185).
struct TeacherSession {
  explicit TeacherSession(TeacherSettings settings) : session(front, front, settings) {
    front.session = &session;
    session.Start(RandomSource(1));
  }

  const TGeoPoint& Vertex(int number) const { return session.Board().Triplet[number]; }
  int Held() const { return session.Board().DragIndex; }
  // The vertex marked at the last tracing in yellow.
  int LastMark() const { return front.marks.back(); }

  FakeFrontEnd front;
  ExerciseSession session;
};

TeacherSettings WithoutDragging() {
  TeacherSettings s;
  s.withoutDragging = true;
  return s;
}

struct TwoPresses {
  const char* name;
  PointerKind kind;
  int wobble;  // how far the pointer strays between the first press and its release
};

class MovingWithoutDragging : public ::testing::TestWithParam<TwoPresses> {};

// Press and release on B, then press and release where it should go: B goes
// there, and only the second release is judged.
TEST_P(MovingWithoutDragging, APressAndReleaseHoldsTheVertexAndTheNextPressTakesItThere) {
  TeacherSession t(WithoutDragging());
  const int w = GetParam().wobble;
  t.session.Press(319, 252, GetParam().kind);
  EXPECT_TRUE(t.front.timerOn) << "the first press starts the count";
  t.session.Move(319 + w, 252 - w);
  t.session.Release();
  EXPECT_EQ(t.Held(), 2) << "barely moved: B stays held";
  EXPECT_EQ(t.LastMark(), 2) << "and marked on the board";
  EXPECT_EQ(t.front.description, "Sommet B tenu");
  EXPECT_TRUE(t.front.boxes.empty()) << "nothing judged yet";
  t.session.Press(62, 200, GetParam().kind);
  EXPECT_EQ(t.Vertex(2), (TGeoPoint{62, 200, "B"}));
  EXPECT_EQ(t.LastMark(), 0) << "the mark goes as the pointer takes it";
  t.session.Release();
  EXPECT_EQ(t.Held(), 0);
  EXPECT_EQ(t.front.said.back(), "Côtés : AB = 137, BC = 157, CA = 198") << "judged, and told by its sides";
}

INSTANTIATE_TEST_SUITE_P(Pointers, MovingWithoutDragging,
                         ::testing::Values(TwoPresses{"Mouse", PointerKind::Mouse, 0},
                                           TwoPresses{"MouseWithinThreePixels", PointerKind::Mouse, 3},
                                           TwoPresses{"FingerRolling", PointerKind::Finger, 8}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MovingWithoutDragging, ARealMoveIsADragAsEverAndItsReleaseIsJudged) {
  for (const PointerKind kind : {PointerKind::Mouse, PointerKind::Finger}) {
    TeacherSession t(WithoutDragging());
    const int beyond = kind == PointerKind::Mouse ? 4 : 9;
    t.session.Press(319, 252, kind);
    t.session.Move(319 - beyond, 252);
    t.session.Move(62, 200);
    t.session.Release();
    EXPECT_EQ(t.Held(), 0);
    EXPECT_EQ(t.Vertex(2), (TGeoPoint{62, 200, "B"}));
    EXPECT_EQ(t.front.said.back(), "Côtés : AB = 137, BC = 157, CA = 198");
  }
}

TEST(MovingWithoutDragging, ASecondPressOutsideTheDragAreaLeavesTheVertexWhereItWas) {
  TeacherSession t(WithoutDragging());
  t.session.Press(62, 63, PointerKind::Mouse);
  t.session.Release();
  t.session.Press(2, 100, PointerKind::Mouse);
  EXPECT_EQ(t.Vertex(1), (TGeoPoint{62, 63, "A"}));
  t.session.Release();
  EXPECT_EQ(t.Held(), 0) << "let go and judged, as a drag outside would be";
}

TEST(MovingWithoutDragging, WithoutTheSettingAPressAndReleaseLetsGoAsEver) {
  TeacherSession t({});
  t.session.Press(319, 252, PointerKind::Mouse);
  t.session.Release();
  EXPECT_EQ(t.Held(), 0);
  for (const int mark : t.front.marks) EXPECT_EQ(mark, 0) << "no mark is ever drawn for the mouse";
  t.session.Press(62, 200, PointerKind::Mouse);
  EXPECT_EQ(t.Vertex(2), (TGeoPoint{319, 252, "B"}));
}

// A vertex held by its key is marked: drawn with the triangle at each step
// and erased with it when it is let go.
TEST(HeldMark, FollowsAVertexHeldByItsKeyAndGoesWhenItIsLetGo) {
  TeacherSession t({});
  t.session.KeyDown({BoardKey::B});
  ASSERT_EQ(t.front.traced.size(), 2u);
  EXPECT_EQ(t.front.marks, (std::vector{0, 2})) << "the triangle erased without it, drawn with it";
  t.session.KeyDown({BoardKey::Left});
  EXPECT_EQ(t.front.marks, (std::vector{0, 2, 2, 2})) << "erased and drawn again where B went";
  t.session.KeyDown({BoardKey::C});
  EXPECT_EQ(t.front.marks, (std::vector{0, 2, 2, 2, 2, 0, 0, 3})) << "B's mark erased, C's drawn";
  t.session.KeyDown({BoardKey::Enter});
  EXPECT_EQ(t.LastMark(), 0);
  EXPECT_EQ(t.front.traced.back(), clYellow);
  EXPECT_EQ(t.Held(), 0);
}

TEST(HeldMark, ABoxTakesTheVertexAndItsMarkAway) {
  TeacherSession t({});
  t.session.KeyDown({BoardKey::A});
  for (int i = 0; i < 61; ++i) t.front.Tick();
  ASSERT_EQ(t.front.boxes.size(), 1u);
  EXPECT_EQ(t.Held(), 0);
  EXPECT_EQ(t.LastMark(), 0);
}

TEST(TimeGiven, FortySecondsTimeOutAtFortyAndAHalfWithTheirText) {
  TeacherSettings forty;
  forty.time = TimeLimit::Seconds(40);
  TeacherSession t(forty);
  t.session.Press(5, 250, PointerKind::Mouse);
  for (int i = 0; i < 80; ++i) t.front.Tick();
  EXPECT_EQ(t.front.elapsed, 80);
  EXPECT_TRUE(t.front.timerOn);
  EXPECT_EQ(t.front.said, (std::vector<std::string>{"Il reste 20 secondes", "Il reste 10 secondes"}));
  t.front.Tick();
  ASSERT_EQ(t.front.boxes.size(), 1u);
  EXPECT_EQ(t.front.boxes[0].text, time_texts::TimeOut(forty.time));
}

TEST(TimeGiven, WithoutALimitNothingTimesOutAndSuccessGivesTheTimeTaken) {
  TeacherSettings none;
  none.time = TimeLimit::None();
  TeacherSession t(none);
  t.session.Press(5, 250, PointerKind::Mouse);
  for (int i = 0; i < 602; ++i) t.front.Tick();  // 301 seconds
  EXPECT_TRUE(t.front.timerOn);
  EXPECT_TRUE(t.front.boxes.empty());
  EXPECT_TRUE(t.front.said.empty()) << "no time left to tell";
  t.session.KeyDown({BoardKey::T});
  EXPECT_EQ(t.front.said.back(), "Pas de limite de temps : 301 secondes passées");
}

}  // namespace
}  // namespace vertiso
