#include "desktop_identity.h"

#include <QApplication>
#include <QIcon>

// Resources built into a static library must be brought in by name, from
// outside any namespace.
static void BringInIcons() { Q_INIT_RESOURCE(vertiso); }

void IdentifyToDesktop() {
  BringInIcons();
  QGuiApplication::setApplicationName(QStringLiteral("vertiso"));
  QGuiApplication::setDesktopFileName(QStringLiteral("fr.vertiso.vertiso"));
  QIcon icon;
  for (const int size : kWindowIconSizes)
    icon.addFile(QStringLiteral(":/icons/vertiso-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}
