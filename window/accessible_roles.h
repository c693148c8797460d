#pragma once

// Tells assistive technologies what the program's own kinds of widgets are:
// the window and the help are application windows, the board a picture
// worked on with the mouse or the keyboard; and how to read the stock
// widgets that play a part of their own here (the results, the time bar,
// the instructions and the help page). Their names and descriptions come
// from the widgets themselves. Installing more than once changes nothing.
void InstallAccessibleRoles();
