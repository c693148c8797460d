#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QStringList>
#include <QWidget>

// What the window has announced to a screen reader since this was made, read
// as Orca reads it: the names of the notifications in the window's status
// bar. (That each one is shown to the screen reader as it is made is for the
// test with the real Orca to hear: Qt hands no event on where no assistive
// technology listens, as on the offscreen platform.)
class HeardByScreenReader {
 public:
  explicit HeardByScreenReader(QWidget* window) : window_(window) { Said(); }

  // The announcements made since the last call, oldest first.
  QStringList Said() {
    QStringList said;
    QList<QAccessible::Id> present;
    for (QAccessibleInterface* notification : Notifications()) {
      const QAccessible::Id id = QAccessible::uniqueId(notification);
      present << id;
      if (seen_.contains(id)) continue;
      said << notification->text(QAccessible::Name);
    }
    // Only the notifications still there can come again: a long play's
    // list stays as short as the bar.
    seen_ = present;
    return said;
  }

 private:
  QList<QAccessibleInterface*> Notifications() const {
    QList<QAccessibleInterface*> found;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_);
    for (int i = 0; window && i < window->childCount(); ++i) {
      QAccessibleInterface* bar = window->child(i);
      if (!bar || bar->role() != QAccessible::StatusBar) continue;
      for (int j = 0; j < bar->childCount(); ++j)
        if (QAccessibleInterface* child = bar->child(j); child && child->role() == QAccessible::Notification)
          found << child;
    }
    return found;
  }

  QWidget* window_;
  QList<QAccessible::Id> seen_;
};
