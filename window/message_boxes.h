#pragma once

#include <QString>

class QWidget;

// The program's modal boxes. Both are centred on the screen and run a nested
// event loop, so timers keep ticking while the pupil reads. "\r" in a text
// breaks the line.

// The caption of the window and of every message box.
inline constexpr char kApplicationTitle[] = "VERTISO";

// One "OK" button, captioned with the application's title.
void ShowMessage(QWidget* owner, const QString& text);

// "&Oui" and "&Non" under an information icon, captioned "Information".
// True only when the pupil chose "&Oui"; closing the box counts as no.
bool AskYesNo(QWidget* owner, const QString& text);
