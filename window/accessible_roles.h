#pragma once

// Tells assistive technologies what the window's own kinds of widgets are:
// the window is an application window, the board a picture worked on with
// the mouse. Their names and descriptions come from the widgets themselves.
// Installing more than once changes nothing.
void InstallAccessibleRoles();
