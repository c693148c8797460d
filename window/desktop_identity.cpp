#include "desktop_identity.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Resources built into a static library must be brought in by name, from
// outside any namespace.
static void BringInIcons() { Q_INIT_RESOURCE(vertiso); }

namespace {

// Waits for the first paint of the widget it watches, then lets the event
// loop put that painting on the screen before the icon is made.
class IconOnceDrawn : public QObject {
 public:
  explicit IconOnceDrawn(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(WindowIcon()); });
    deleteLater();
    return false;
  }
};

}  // namespace

void IdentifyToDesktop() {
  QGuiApplication::setApplicationName(QStringLiteral("vertiso"));
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.vertiso.vertiso"));
}

QIcon WindowIcon() {
  BringInIcons();
  QIcon icon;
  for (const int size : kWindowIconSizes)
    icon.addFile(QStringLiteral(":/icons/vertiso-%1.png").arg(size), QSize(size, size));
  return icon;
}

void GiveWindowIconOnceDrawn(QWidget* window) { new IconOnceDrawn(window); }
