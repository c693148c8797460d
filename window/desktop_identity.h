#pragma once

#include <QList>

// The sizes of the window icon built into the program, in pixels.
inline const QList<int> kWindowIconSizes{16, 24, 32, 48, 64, 128};

// Makes the running program known to the desktop as the installed one: its
// name, its desktop entry, so that task bars and docks group its window under
// the entry's name and icon, and a window icon drawn from the same pictures
// as the installed icons. Call once the application object exists.
void IdentifyToDesktop();
