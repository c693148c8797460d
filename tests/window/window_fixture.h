#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "box_answerer.h"
#include "chrono_timer.h"
#include "driven_clock.h"
#include "paint_box.h"
#include "tform1.h"

// A window whose timer never fires by itself: the tests tick it.
inline std::unique_ptr<TForm1> MakeForm(std::optional<std::uint32_t> seed = 1,
                                        const vertiso::TeacherSettings& settings = {}) {
  auto form = std::make_unique<TForm1>(nullptr, seed, settings);
  DriveClock(*form);
  form->show();
  form->activateWindow();  // keyboard shortcuts reach the active window only
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("window not active");
  return form;
}

inline PaintBox* BoardOf(TForm1& form) { return form.findChild<PaintBox*>("TableauBleu"); }

// Qt Test has no pen: its events go to the window as a tablet's driver would
// have Qt send them, at a board pixel. True when the window took the event.
inline bool SendPen(TForm1& form, QEvent::Type type, QPoint onBoard, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
  static QPointingDevice pen(QStringLiteral("pen"), 1, QInputDevice::DeviceType::Stylus,
                             QPointingDevice::PointerType::Pen,
                             QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  QWindow* window = form.windowHandle();
  const QPointF at = BoardOf(form)->mapTo(&form, onBoard);
  QTabletEvent event(type, &pen, at, window->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, button, buttons);
  QCoreApplication::sendEvent(window, &event);
  return event.isAccepted();
}

inline QPoint VertexOf(const TForm1& form, int number) {
  const auto& vertex = form.Board().Triplet[number];
  return {vertex.X, vertex.Y};
}

// Presses on `from`, moves to `to` in a few steps and releases there, as a
// pupil's drag on the board does.
inline void Drag(TForm1& form, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  PaintBox* board = BoardOf(form);
  QTest::mousePress(board, button, {}, from);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(board, from + (to - from) * step / 4);
  QTest::mouseRelease(board, button, {}, to);
}

inline void DragVertex(TForm1& form, int number, QPoint to) { Drag(form, VertexOf(form, number), to); }

inline void Ticks(TForm1& form, int count) {
  for (int i = 0; i < count; ++i) TickOnce(form);
}

inline const QString kTooClose = QStringLiteral("   Des points sont trop proches !   ");

// Takes a vertex to a place and lets it go there, as a drag does.
using VertexMover = std::function<void(TForm1&, int number, QPoint to)>;

// Brings the triangle to A = a, B = b, C = c by drags whose intermediate
// releases all leave two vertices 20 pixels apart, so that each of them is
// only refused as too close and earns nothing; the last release makes the
// wanted triangle and is judged like any other. Returns false, with a
// warning, when a drag does not go as planned. MOVER makes the drags: the
// mouse's unless told.
inline bool ArrangeTriangle(TForm1& form, BoxAnswerer& boxes, QPoint a, QPoint b, QPoint c,
                            const VertexMover& mover = DragVertex) {
  const auto towardsCentre = [&](QPoint from) {
    const QSize size = BoardOf(form)->size();
    return QPoint(from.x() < size.width() / 2 ? 20 : -20, from.y() < size.height() / 2 ? 20 : -20);
  };
  const QPoint nearB = VertexOf(form, 2);
  const QPoint step = towardsCentre(nearB);
  const struct {
    int vertex;
    QPoint to;
  } moves[] = {
      {3, nearB + QPoint(step.x(), 0)},  // C beside B
      {1, nearB + QPoint(0, step.y())},  // A beside B
      {3, c},                            // C to its place, A and B still close
      {2, c + QPoint(towardsCentre(c).x(), 0)},
      {1, c + QPoint(0, towardsCentre(c).y())},
      {1, a},  // B and C still close
  };
  for (const auto& move : moves) {
    const std::size_t before = boxes.seen.size();
    mover(form, move.vertex, move.to);
    if (VertexOf(form, move.vertex) != move.to || boxes.seen.size() != before + 1 ||
        boxes.seen.back().text != kTooClose) {
      qWarning("arranging: vertex %d did not reach its place as planned", move.vertex);
      return false;
    }
  }
  mover(form, 2, b);
  return VertexOf(form, 1) == a && VertexOf(form, 2) == b && VertexOf(form, 3) == c;
}
