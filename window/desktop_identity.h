#pragma once

#include <QIcon>
#include <QList>

class QWidget;

// The sizes of the window icon built into the program, in pixels.
inline const QList<int> kWindowIconSizes{16, 24, 32, 48, 64, 128};

// Makes the running program known to the desktop as the installed one: its
// name and its desktop entry, so that task bars and docks group its window
// under the entry's name and icon. Call once the application object exists.
void IdentifyToDesktop();

// The window icon, drawn from the same pictures as the installed icons,
// each decoded at once.
QIcon WindowIcon();

// Gives the application its window icon, which WINDOW takes, once WINDOW's
// first painting is on the screen: decoding the pictures and handing every
// size to the window system would otherwise hold back that first painting.
// Call before showing WINDOW.
void GiveWindowIconOnceDrawn(QWidget* window);
// The same with ICON, from WindowIcon(), decoded while the program had
// nothing else to do.
void GiveWindowIconOnceDrawn(QWidget* window, const QIcon& icon);
