/*
 * Filters every event of the application to count and report message boxes by object name,
 * optionally accepting them.
 */
#include "message_watch.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

// The QApplication must already exist, since qApp is null before.
MessageWatch::MessageWatch(bool answer) : answer_(answer) { qApp->installEventFilter(this); }

bool MessageWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  const QString name = watched->objectName();
  if (name != QLatin1String("VertisoMessage") && name != QLatin1String("VertisoQuestion")) return false;
  ++shown;
  if (onShown) onShown(name);
  if (answer_) {
    QTimer::singleShot(0, qApp, [] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
    });
  }
  // The box still gets its Show event.
  return false;
}
