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

#include "chrono_timer.h"
#include "tform1.h"

namespace {

const QPointF kBoardOffset(22, 52);

// A window whose ticks come only from the test, and a pointer that enters
// through the window system, so that Qt routes it as a real one.
class Window {
 public:
  Window() : form(std::make_unique<TForm1>(nullptr, 7)) {
    form->TimerChrono()->blockSignals(true);
    form->show();
    QCoreApplication::processEvents();
    board = form->findChild<QWidget*>(QStringLiteral("TableauBleu"));
  }

  void Pointer(QEvent::Type type, Qt::MouseButton button, QPointF boardPos) {
    if (type == QEvent::MouseButtonPress) buttons |= button;
    if (type == QEvent::MouseButtonRelease) buttons &= ~Qt::MouseButtons(button);
    QWindow* window = form->windowHandle();
    const QPointF local = boardPos + kBoardOffset;
    timestamp += 1000;
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), buttons, button, type, Qt::NoModifier,
                        timestamp);
    QCoreApplication::processEvents();
  }
  void Press(QPointF p) {
    Pointer(QEvent::MouseMove, Qt::NoButton, p);
    Pointer(QEvent::MouseButtonPress, Qt::LeftButton, p);
  }
  void Move(QPointF p) { Pointer(QEvent::MouseMove, Qt::NoButton, p); }
  void Release(QPointF p) {
    Move(p);
    Pointer(QEvent::MouseButtonRelease, Qt::LeftButton, p);
  }

  QPointF Vertex(int i) const {
    const auto& v = form->Board().Triplet[i];
    return QPointF(v.X, v.Y);
  }

  std::unique_ptr<TForm1> form;
  QWidget* board = nullptr;
  Qt::MouseButtons buttons;
  int timestamp = 0;
};

// Answers every message box with "OK" as soon as it opens.
class AnswerOk : public QObject {
 public:
  AnswerOk() { qApp->installEventFilter(this); }
  ~AnswerOk() override { qApp->removeEventFilter(this); }
  int answered = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && !event->spontaneous()) {
      QPointer<QMessageBox> guard(box);
      QTimer::singleShot(0, box, [this, guard] {
        if (!guard) return;
        ++answered;
        guard->buttons().constFirst()->click();
      });
    }
    return false;
  }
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
  friend void PrintTo(const BoxMidDrag& c, std::ostream* os) { *os << c.what; }
};

class ModalBoxMidDrag : public ::testing::TestWithParam<BoxMidDrag> {};

// The time-out box opens while the pupil drags a vertex; once it is
// answered and the button let go, no vertex is held: a later press away
// from every vertex moves nothing.
TEST_P(ModalBoxMidDrag, LetsGoOfTheVertex) {
  Window w;
  AnswerOk answer;
  const QPointF a = w.Vertex(1);
  w.Press(a);
  ASSERT_EQ(w.form->Board().DragIndex, 1) << "A is not within reach of another vertex with this seed";
  for (int i = 0; i < GetParam().ticksBeforeBox + 1; ++i) w.form->TimerChronoTimer();
  ASSERT_EQ(answer.answered, 1);
  EXPECT_EQ(w.form->Board().DragIndex, 0) << GetParam().what;
  w.Release(a + QPointF(5, 5));  // lost in the box: reaches no one
  EXPECT_EQ(w.form->Board().DragIndex, 0);

  const QPointF away = FarFromVertices(w);
  w.Press(away);
  w.Move(away + QPointF(3, 3));
  w.Release(away + QPointF(3, 3));
  EXPECT_EQ(w.Vertex(1), a) << "A jumped to a press far from it";
}

INSTANTIATE_TEST_SUITE_P(TimeOut, ModalBoxMidDrag, ::testing::Values(BoxMidDrag{"after 60 ticks", 60}));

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
