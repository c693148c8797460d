// The measures the teacher may have the board show: written after each
// judged release, wiped out at the next press or triangle, the triangle
// drawn again after them; and never a label when the teacher did not ask.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "exercise_session.h"
#include "fake_front_end.h"
#include "measures.h"
#include "messages.h"

namespace vertiso {
namespace {

using testing::FakeFrontEnd;
using Written = FakeFrontEnd::Written;

TeacherSettings WithMeasures(bool on) {
  TeacherSettings settings;
  settings.measures = on;
  return settings;
}

struct Measures : ::testing::TestWithParam<bool> {
  Measures() : session(front, front, WithMeasures(GetParam())) {
    front.session = &session;
    session.Start(RandomSource(1));
  }

  const TGeoPoint& Vertex(int number) const { return session.Board().Triplet[number]; }

  // Takes vertex NUMBER by its letter to (x, y) and lets it go there.
  void KeyTo(int number, std::int32_t x, std::int32_t y) {
    session.KeyDown({static_cast<BoardKey>(static_cast<int>(BoardKey::A) + number - 1)});
    while (Vertex(number).X != x) session.KeyDown({Vertex(number).X < x ? BoardKey::Right : BoardKey::Left});
    while (Vertex(number).Y != y) session.KeyDown({Vertex(number).Y < y ? BoardKey::Down : BoardKey::Up});
    session.KeyDown({BoardKey::Space});
  }

  // Brings the triangle to the right angle at A, (10, 10), (10, 130), (170,
  // 10), without a box on the last release: its kind is already ticked.
  void RightAngleAtA() {
    KeyTo(1, 10, 10);
    KeyTo(2, 10, 130);
    front.results = {false, false, true};
    KeyTo(3, 170, 10);
  }

  FakeFrontEnd front;
  ExerciseSession session;
};

std::vector<Written> LabelsIn(const TriangleMeasures& measures, TColor colour) {
  std::vector<Written> written;
  for (const BoardLabel& label : measures.labels) written.push_back({label, colour});
  return written;
}

TEST_P(Measures, AreWrittenAfterAJudgedReleaseAndWipedOutAtTheNextPress) {
  RightAngleAtA();
  if (!GetParam()) {
    EXPECT_TRUE(front.written.empty());
    EXPECT_FALSE(session.MeasuresShown());
    EXPECT_EQ(front.said.back(), "Côtés : AB = 120, BC = 200, CA = 160");
    return;
  }
  const TriangleMeasures expected = MeasureTriangle(session.Board().Triplet, front.size);
  ASSERT_EQ(session.MeasuresShown(), expected);
  ASSERT_GE(front.written.size(), 4u);
  const std::vector<Written> last(front.written.end() - 4, front.written.end());
  EXPECT_EQ(last, LabelsIn(expected, kMeasuresColour));
  EXPECT_EQ(last[3].label.text, "90°");
  EXPECT_EQ(front.said.back(), "Côtés : AB = 120, BC = 200, CA = 160. Angle en A : 90 degrés");

  // The next press: the same labels in navy, then the triangle in yellow.
  front.written.clear();
  front.traced.clear();
  const int shows = front.shows;
  session.Press(300, 200, PointerKind::Mouse);
  EXPECT_EQ(front.written, LabelsIn(expected, clNavy));
  EXPECT_EQ(front.traced, std::vector<TColor>{clYellow});
  EXPECT_GT(front.shows, shows);
  EXPECT_FALSE(session.MeasuresShown());
}

TEST_P(Measures, GoWithANewTriangleAndComeBackWhenTheBoardIsPainted) {
  RightAngleAtA();
  const auto written = static_cast<std::ptrdiff_t>(front.written.size());
  session.Paint();
  if (GetParam()) {
    EXPECT_EQ(std::vector<Written>(front.written.begin() + written, front.written.end()),
              LabelsIn(*session.MeasuresShown(), kMeasuresColour));
  }
  // Encore only once the count has stopped.
  for (int i = 0; i < 62; ++i) front.Tick();
  ASSERT_FALSE(front.timerOn);
  const std::optional<TriangleMeasures> shown = session.MeasuresShown();
  front.written.clear();
  front.traced.clear();
  session.Encore();
  EXPECT_EQ(front.written, shown ? LabelsIn(*shown, clNavy) : std::vector<Written>{});
  // The measures wiped out (and the triangle drawn again), then the erase and redraw of the deal.
  const std::vector<TColor> traced =
      shown ? std::vector<TColor>{clYellow, clNavy, clYellow} : std::vector<TColor>{clNavy, clYellow};
  EXPECT_EQ(front.traced, traced);
  EXPECT_FALSE(session.MeasuresShown());
}

// With the count stopped a release is not judged: nothing is measured.
TEST_P(Measures, ComeOnlyWithAJudgedRelease) {
  for (int i = 0; i < 62; ++i) front.Tick();  // never started: the first press starts it
  session.Press(5, 250, PointerKind::Mouse);
  for (int i = 0; i < 62; ++i) front.Tick();
  ASSERT_FALSE(front.timerOn);
  front.written.clear();
  KeyTo(1, 100, 100);
  EXPECT_TRUE(front.written.empty());
  EXPECT_FALSE(session.MeasuresShown());
}

// Too close: the sides are shown with the box, the short one being the
// reason; no angle, since the judge measures none.
TEST_P(Measures, OfATriangleTooCloseAreItsSidesWithTheBox) {
  KeyTo(1, Vertex(2).X + 10, Vertex(2).Y);
  ASSERT_EQ(front.boxes.back().text, messages::kTooClose);
  if (!GetParam()) {
    EXPECT_TRUE(front.written.empty());
    return;
  }
  ASSERT_TRUE(session.MeasuresShown());
  EXPECT_FALSE(session.MeasuresShown()->apexDegrees);
  EXPECT_EQ(session.MeasuresShown()->labels.size(), 3u);
  EXPECT_EQ(session.MeasuresShown()->labels[0].text, "10");
}

INSTANTIATE_TEST_SUITE_P(Setting, Measures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) { return row.param ? "on" : "off"; });

}  // namespace
}  // namespace vertiso
