#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "chrono_timer.h"
#include "driven_clock.h"
#include "paint_box.h"
#include "tform1.h"

// What a modal box said, and how the test answered it.
struct SeenBox {
  QString name;   // "VertisoMessage" or "VertisoQuestion"
  QString title;
  QString text;
  QStringList buttons;
};

// Answers every modal box that opens while it lives, the way a pupil would:
// by pressing one of its buttons (or Escape), chosen by `choose`. `whileOpen`
// runs once per box before it is answered, e.g. to fire ticks under it.
class BoxAnswerer {
 public:
  using Choice = std::function<QString(const SeenBox&)>;  // a button's text, or "" for Escape

  explicit BoxAnswerer(Choice choose = [](const SeenBox& box) { return box.buttons.value(0); })
      : choose_(std::move(choose)) {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    poll_.start();
  }

  std::vector<SeenBox> seen;
  std::function<void(const SeenBox&)> whileOpen;

  QStringList Texts() const {
    QStringList texts;
    for (const SeenBox& box : seen) texts << box.text;
    return texts;
  }

 private:
  bool Handled(QMessageBox* box) const {
    return std::any_of(handled_.begin(), handled_.end(), [box](const auto& seenBox) { return seenBox == box; });
  }

  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || Handled(box)) return;
    handled_.emplace_back(box);
    SeenBox record{box->objectName(), box->windowTitle(), box->text(), {}};
    for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
    seen.push_back(record);
    // Answered from a timer of its own: a box that whileOpen opens on top of
    // this one must find the polling timer free to answer it.
    QTimer::singleShot(0, box, [this, box, record] {
      if (whileOpen) whileOpen(record);
      Answer(box, choose_(record));
    });
  }

  void Answer(QMessageBox* box, const QString& choice) {
    if (choice.isEmpty()) return QTest::keyClick(box, Qt::Key_Escape);
    for (QAbstractButton* button : box->buttons())
      if (button->text() == choice) return button->click();
    QFAIL(qPrintable("no button " + choice + " on the box"));
  }

  Choice choose_;
  QTimer poll_;
  std::vector<QPointer<QMessageBox>> handled_;
};

// A window whose timer never fires by itself: the tests tick it.
inline std::unique_ptr<TForm1> MakeForm(std::uint32_t seed = 1) {
  auto form = std::make_unique<TForm1>(nullptr, seed);
  DriveClock(*form);
  form->show();
  form->activateWindow();  // keyboard shortcuts reach the active window only
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("window not active");
  return form;
}

inline PaintBox* BoardOf(TForm1& form) { return form.findChild<PaintBox*>("TableauBleu"); }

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

// Brings the triangle to A = a, B = b, C = c by drags whose intermediate
// releases all leave two vertices 20 pixels apart, so that each of them is
// only refused as too close and earns nothing; the last release makes the
// wanted triangle and is judged like any other. Returns false, with a
// warning, when a drag does not go as planned.
inline bool ArrangeTriangle(TForm1& form, BoxAnswerer& boxes, QPoint a, QPoint b, QPoint c) {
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
    DragVertex(form, move.vertex, move.to);
    if (VertexOf(form, move.vertex) != move.to || boxes.seen.size() != before + 1 ||
        boxes.seen.back().text != kTooClose) {
      qWarning("arranging: vertex %d did not reach its place as planned", move.vertex);
      return false;
    }
  }
  DragVertex(form, 2, b);
  return VertexOf(form, 1) == a && VertexOf(form, 2) == b && VertexOf(form, 3) == c;
}
