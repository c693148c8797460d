#include "desktop_identity.h"

#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>

// Resources built into a static library must be brought in by name, from
// outside any namespace.
static void BringInIcons() { Q_INIT_RESOURCE(vertiso); }

namespace {

// Waits for the first paint of the widget it watches, then lets the event
// loop put that painting on the screen before the icon is made.
class IconOnceDrawn : public QObject {
 public:
  // Without an icon given, the icon is decoded once the window is drawn.
  IconOnceDrawn(QWidget* window, std::optional<QIcon> icon) : QObject(window), icon_(std::move(icon)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, qApp, [icon = icon_] { QApplication::setWindowIcon(icon ? *icon : WindowIcon()); });
    deleteLater();
    return false;
  }

 private:
  std::optional<QIcon> icon_;
};

}  // namespace

void IdentifyToDesktop() {
  QGuiApplication::setApplicationName(QStringLiteral("vertiso"));
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.vertiso.vertiso"));
}

QIcon WindowIcon() {
  BringInIcons();
  QIcon icon;
  for (const int size : kWindowIconSizes) icon.addPixmap(QPixmap(QStringLiteral(":/icons/vertiso-%1.png").arg(size)));
  return icon;
}

void GiveWindowIconOnceDrawn(QWidget* window) { new IconOnceDrawn(window, std::nullopt); }

void GiveWindowIconOnceDrawn(QWidget* window, const QIcon& icon) { new IconOnceDrawn(window, icon); }
