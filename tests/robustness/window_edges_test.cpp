// Small fixtures for the window's behaviour at the edges that random play
// found: a modal box opening in the middle of a drag, and pointer positions
// beyond what 32 bits can hold.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <limits>
#include <memory>

#include "box_answerer.h"
#include "chrono_timer.h"
#include "driven_clock.h"
#include "tform1.h"
#include "window_pointer.h"

namespace {

// A window whose ticks come only from the test, and a pointer that enters
// through the window system.
class Window {
 public:
  Window() : form(std::make_unique<TForm1>(nullptr, 7)), pointer(form.get()) {
    DriveClock(*form);
    form->show();
    QCoreApplication::processEvents();
    board = form->findChild<QWidget*>(QStringLiteral("TableauBleu"));
  }

  void Press(QPointF p) { pointer.Press(p); }
  void Move(QPointF p) { pointer.Move(p); }
  void Release(QPointF p) { pointer.Release(p); }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) TickOnce(*form);
  }

  QPointF Vertex(int i) const {
    const auto& v = form->Board().Triplet[i];
    return QPointF(v.X, v.Y);
  }

  std::unique_ptr<TForm1> form;
  WindowPointer pointer;
  QWidget* board = nullptr;
};

// A point of the drag area at least 20 pixels from every vertex.
QPointF FarFromVertices(const Window& w) {
  for (int x = 20; x < 340; x += 10)
    for (int y = 20; y < 240; y += 10) {
      bool clear = true;
      for (int i = 1; i <= 3; ++i) {
        const QPointF d = QPointF(x, y) - w.Vertex(i);
        clear = clear && (std::abs(d.x()) > 20 || std::abs(d.y()) > 20);
      }
      if (clear) return QPointF(x, y);
    }
  return QPointF(180, 130);
}

struct BoxMidDrag {
  const char* what;
  int ticksBeforeBox;  // then one more tick opens the time-out box
  // Pressed on A once the box is answered, the first button still down, and
  // let go first (Qt::NoButton: none).
  Qt::MouseButton second;
  friend void PrintTo(const BoxMidDrag& c, std::ostream* os) { *os << c.what; }
};

class ModalBoxMidDrag : public ::testing::TestWithParam<BoxMidDrag> {};

// The time-out box opens while the pupil drags a vertex; once it is
// answered and the buttons let go, no vertex is held: a later press away
// from every vertex moves nothing. Qt passes on to the board a second
// button's press made after the box, before the first button is up, but
// neither the moves nor the release that follow it.
TEST_P(ModalBoxMidDrag, LetsGoOfTheVertex) {
  const BoxMidDrag& c = GetParam();
  Window w;
  BoxAnswerer answer(BoxAnswerer::DeclineQuestions);
  const QPointF a = w.Vertex(1);
  w.Press(a);
  ASSERT_EQ(w.form->Board().DragIndex, 1) << "A is not within reach of another vertex with this seed";
  w.Ticks(c.ticksBeforeBox + 1);
  ASSERT_EQ(answer.answered, 1u);
  EXPECT_EQ(w.form->Board().DragIndex, 0) << c.what;
  if (c.second != Qt::NoButton) {
    w.pointer.Press(a, c.second);
    w.Move(a + QPointF(6, 6));
    w.pointer.Release(a + QPointF(6, 6), c.second);
  }
  w.Release(a + QPointF(5, 5));  // lost in the box: reaches no one
  ASSERT_EQ(w.pointer.Buttons(), Qt::NoButton);
  EXPECT_EQ(w.form->Board().DragIndex, 0) << c.what << ": a vertex is held with no button down";

  const QPointF away = FarFromVertices(w);
  w.Press(away);
  w.Move(away + QPointF(3, 3));
  w.Release(away + QPointF(3, 3));
  EXPECT_EQ(w.Vertex(1), a) << c.what << ": A jumped to a press far from it";
}

INSTANTIATE_TEST_SUITE_P(TimeOut, ModalBoxMidDrag,
                         ::testing::Values(BoxMidDrag{"after 60 ticks", 60, Qt::NoButton},
                                           BoxMidDrag{"then the right button on A", 60, Qt::RightButton},
                                           BoxMidDrag{"then the middle button on A", 60, Qt::MiddleButton}));

struct FarPoint {
  double x, y;
  friend void PrintTo(const FarPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
};

class BeyondThirtyTwoBits : public ::testing::TestWithParam<FarPoint> {};

// Positions no 32-bit coordinate can hold reach the board as far outside
// it: a press there starts the count and holds nothing, a move there moves
// nothing. (Built with the sanitizers, an unchecked conversion fails here.)
TEST_P(BeyondThirtyTwoBits, AreFarOutside) {
  Window w;
  const QPointF p(GetParam().x, GetParam().y);
  const auto before = w.form->Board().Triplet;
  QMouseEvent press(QEvent::MouseButtonPress, p, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.board, &press);
  EXPECT_TRUE(w.form->TimerChrono()->IsOn());
  EXPECT_EQ(w.form->Board().DragIndex, 0);

  w.Press(w.Vertex(2));
  ASSERT_NE(w.form->Board().DragIndex, 0);
  QMouseEvent move(QEvent::MouseMove, p, p, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.board, &move);
  EXPECT_EQ(w.form->Board().Triplet, before);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
INSTANTIATE_TEST_SUITE_P(Positions, BeyondThirtyTwoBits,
                         ::testing::Values(FarPoint{1e12, 100}, FarPoint{100, -1e12}, FarPoint{2147483648.0, 50},
                                           FarPoint{-2147483649.0, 50}, FarPoint{50, 2147483647.5},
                                           FarPoint{kInf, -kInf}, FarPoint{-1e300, 1e300}));

}  // namespace
