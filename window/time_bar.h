#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interface assistive technologies find for a progress bar, the
// program's only one being the time bar. It says the time in seconds
// ("12 secondes sur 30") after its name and in its description, which a
// screen reader reads when the bar takes the focus. It offers no value to
// set, and so no action to raise or lower it, and nothing to announce on its
// own as the count runs: the window says the time itself, when it matters.
// An accessibility factory.
QAccessibleInterface* TimeBarInterface(const QString& className, QObject* object);
