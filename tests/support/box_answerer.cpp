/*
 * Sees each message box through an application-wide event filter and answers it in two stages. The
 * Show event, which comes before the box's loop, records the box and queues Answer; Answer then
 * runs inside that loop, asks the choice function and has Reply act on the box. Problems gather in
 * one list and also fail a running test. The QApplication must exist before an answerer is made
 * and outlive it.
 */
#include "box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <utility>

// With no buttons, value(0) gives an empty string, which BoxReply turns into Escape.
BoxReply BoxAnswerer::PressFirstButton(const SeenBox& box) { return box.buttons.value(0); }

BoxReply BoxAnswerer::DeclineQuestions(const SeenBox& box) {
  return box.IsQuestion() ? QStringLiteral("&Non") : box.buttons.value(0);
}

BoxAnswerer::BoxAnswerer(Choice choose) : choose_(std::move(choose)) { qApp->installEventFilter(this); }

BoxAnswerer::~BoxAnswerer() { qApp->removeEventFilter(this); }

QStringList BoxAnswerer::Texts() const {
  QStringList texts;
  for (const SeenBox& record : seen) texts << record.text;
  return texts;
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous shows come from the window system, such as a restored window, and would record the
  // same box twice.
  if (event->type() != QEvent::Show || event->spontaneous()) return false;
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (!box) return false;
  SeenBox record{box->objectName(), box->windowTitle(), box->text(), {}, shown++, box};
  for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
  if (!record.IsVertisos()) Complain(QStringLiteral("a modal box named \"%1\"").arg(record.name));
  seen.push_back(record);
  if (onShown) onShown(record);
  // Queued on the box, the answer runs once the box's loop does, and not at
  // all should the box be gone by then.
  QTimer::singleShot(0, box, [answerer = QPointer<BoxAnswerer>(this), record] {
    // The record is a copy, so clearing the seen list meanwhile does no harm.
    if (answerer) answerer->Answer(record);
  });
  return false;
}

void BoxAnswerer::Answer(const SeenBox& record) {
  if (whileOpen) whileOpen(record);
  // The hook may have closed or deleted the box, hence the check before it is dereferenced.
  if (!record.box || !record.box->isVisible()) return Complain(QStringLiteral("a box closed before it was answered"));
  Reply(*record.box, choose_(record));
  if (record.box && record.box->isVisible()) {
    Complain(QStringLiteral("a box stayed open after its answer"));
    record.box->done(0);  // never left to block
    return;
  }
  ++answered;
}

void BoxAnswerer::Reply(QMessageBox& box, const BoxReply& reply) {
  switch (reply.way) {
    case BoxReply::Way::Button:
      // The text must match exactly, "&" included.
      for (QAbstractButton* button : box.buttons())
        if (button->text() == reply.button) return button->click();
      return Complain(QStringLiteral("no button \"%1\" in a box").arg(reply.button));
    case BoxReply::Way::Escape: return QTest::keyClick(&box, Qt::Key_Escape);
    case BoxReply::Way::Return: return QTest::keyClick(&box, Qt::Key_Return);
    case BoxReply::Way::CloseBox: box.close(); return;
  }
}

void BoxAnswerer::Complain(const QString& trouble) {
  troubles.push_back(trouble);
  // Outside a running test function the trouble is only recorded.
  if (QTest::currentTestFunction()) QTest::qFail(qPrintable(trouble), __FILE__, __LINE__);
}
