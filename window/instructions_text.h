#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interface assistive technologies find for a plain text box, the
// program's only one being the instructions. On screen their lines break
// where the design breaks them, mid-sentence; a screen reader gets the same
// words as whole sentences, all on one line, so that it reads them through
// when the box takes the focus. Read-only, like the box.
// An accessibility factory.
QAccessibleInterface* InstructionsInterface(const QString& className, QObject* object);
