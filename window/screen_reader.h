#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the window tells a screen reader beyond what its controls show.
//
// Say: one short announcement, spoken after whatever the screen reader is
// saying (it interrupts nothing; the pupil's next key does). It is offered as
// a notification inside a status bar of the speaker's window that nothing
// draws, the form in which Orca speaks it plainly, without a role name, in
// every window and whatever has the focus. Each announcement is its own
// object, so that two said at once are both heard.
void Say(QWidget* speaker, const QString& text);

// Describe: gives the widget a new accessible description without telling
// the screen reader it changed. The reader reads it when the widget takes the
// focus and when the pupil asks where she is; what changed is said by Say.
// (Qt's own notice of a new description reaches a screen reader as the
// object itself instead of its text, and Orca refuses it.)
void Describe(QWidget* widget, const QString& text);

// Makes a change without any notice of it reaching assistive technologies,
// for changes that the window tells in its own words, or not at all.
void WithoutNotice(const std::function<void()>& change);
