#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "desktop_identity.h"
#include "screen_scale.h"
#include "tform1.h"

namespace {

// Qt aborts with a terse message when there is no screen; say it plainly.
bool HasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// The accessibility bridge connects to the session's bus the first time it
// is asked for, otherwise halfway through building the window. Where the
// session has no bus, D-Bus forks to look for one, and after a fork each page
// the program has written costs a fault when it is written again: asked for
// now, that is a few pages instead of most of the window's.
void ConnectAccessibilityNow() { QAccessible::isActive(); }

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs("VERTISO a besoin d'un affichage graphique : aucun n'est disponible "
               "(ni DISPLAY, ni WAYLAND_DISPLAY).\n", stderr);
    return 1;
  }
  KeepScaleFactorAtLeastOne();
  QApplication app(argc, argv);
  IdentifyToDesktop();
  ConnectAccessibilityNow();
  QApplication::setApplicationVersion(QStringLiteral(VERTISO_VERSION));
  TForm1 Form1;
  GiveWindowIconOnceDrawn(&Form1);
  Form1.show();
  return QApplication::exec();
}
