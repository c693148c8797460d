#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop_identity.h"
#include "font_list.h"
#include "screen_scale.h"
#include "start_up.h"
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
  // The teacher's settings come first: --help and --version need no display,
  // and an option VERTISO does not know starts nothing.
  const StartUp start = ReadStartUp(std::vector<std::string>(argv + 1, argv + argc));
  std::fputs(start.output.c_str(), stdout);
  std::fputs(start.errors.c_str(), stderr);
  if (start.exitStatus) return *start.exitStatus;
  if (!HasDisplay()) {
    std::fputs("VERTISO a besoin d'un affichage graphique : aucun n'est disponible "
               "(ni DISPLAY, ni WAYLAND_DISPLAY).\n", stderr);
    return 1;
  }
  KeepScaleFactorAtLeastOne();
  ScaleWindowBy(start.settings.windowScale);
  QApplication app(argc, argv);
  const std::future<void> installedFonts = ReadInstalledFontsAside();
  IdentifyToDesktop();
  ConnectAccessibilityNow();
  QApplication::setApplicationVersion(QStringLiteral(VERTISO_VERSION));
  // Decoded while the fonts are read, when this thread would only wait. That
  // loads Qt's image plugins, which the first painting would otherwise load
  // for the style's own pictures.
  const QIcon icon = WindowIcon();
  installedFonts.wait();  // the window's fonts are chosen among them
  TForm1 Form1(nullptr, std::nullopt, start.settings);
  GiveWindowIconOnceDrawn(&Form1, icon);
  Form1.show();
  return QApplication::exec();
}
