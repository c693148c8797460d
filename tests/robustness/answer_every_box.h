#pragma once

// Answers every message box as soon as it opens (from a zero-time timer,
// inside the box's own event loop): "OK", or "&Non" to the quit question.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

class AnswerEveryBox : public QObject {
 public:
  AnswerEveryBox() { qApp->installEventFilter(this); }
  ~AnswerEveryBox() override { qApp->removeEventFilter(this); }

  int boxes = 0;     // opened
  int answered = 0;  // answered

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::Show || event->spontaneous()) return false;
    ++boxes;
    QPointer<QMessageBox> guard(box);
    QTimer::singleShot(0, box, [this, guard] {
      if (!guard) return;
      for (QAbstractButton* b : guard->buttons()) {
        if (b->text() == QLatin1String("&Non") || b->text() == QLatin1String("OK")) {
          ++answered;
          b->click();
          return;
        }
      }
    });
    return false;
  }
};
