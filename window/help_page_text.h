#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interface assistive technologies find for a text browser, the
// program's only one being the help page: a read-only document, read line by
// line as its caret moves, as words, sentences or paragraphs, or whole.
// An accessibility factory.
QAccessibleInterface* HelpPageInterface(const QString& className, QObject* object);
