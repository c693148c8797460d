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
  QApplication::setApplicationVersion(QStringLiteral(VERTISO_VERSION));
  TForm1 Form1;
  GiveWindowIconOnceDrawn(&Form1);
  Form1.show();
  return QApplication::exec();
}
