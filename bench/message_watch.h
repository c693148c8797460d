#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Watches the application for VERTISO's message boxes ("VertisoMessage",
// "VertisoQuestion") as they are shown. Each is reported to onShown with its
// object name; when answering is on, it is then accepted from a zero-time
// timer, once its own event loop runs, as a pupil's click would.
class MessageWatch : public QObject {
 public:
  explicit MessageWatch(bool answer);

  std::function<void(const QString& objectName)> onShown;
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool answer_;
};
