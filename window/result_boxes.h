#pragma once

class QAccessibleInterface;
class QGroupBox;
class QObject;
class QString;

// The results group: its check boxes show what the pupil won, and only the
// exercise ticks them. They are reached by Tab and read as read-only check
// boxes, ticked or not; neither the mouse, nor a key, nor an assistive
// technology's action changes them. They look as they always did, with a
// focus frame while they have the focus.
void MakeResultsReadOnly(QGroupBox* results);

// The interface assistive technologies find for a check box, the program's
// only ones being its results: read-only, with no action to offer.
// An accessibility factory.
QAccessibleInterface* ResultBoxInterface(const QString& className, QObject* object);
