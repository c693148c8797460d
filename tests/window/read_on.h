#pragma once

#include <QAccessibleTextInterface>
#include <QStringList>

// A text read piece by piece as a screen reader reads on: the piece at the
// start, then each one after the last, until there is none. Each piece must
// begin where the last one ended; one that does not ends the reading, kept
// last (a screen reader would read it again and again).
inline QStringList ReadOn(QAccessibleTextInterface* text, QAccessible::TextBoundaryType boundary) {
  QStringList pieces;
  int start = -1, end = -1;
  QString piece = text->textAtOffset(0, boundary, &start, &end);
  int lastEnd = -1;
  while (start >= 0 && pieces.size() <= text->characterCount()) {
    if (lastEnd >= 0 && start != lastEnd) {
      pieces << QStringLiteral("(again from %1) ").arg(start) + piece;
      break;
    }
    pieces << piece;
    lastEnd = end;
    piece = text->textAfterOffset(start, boundary, &start, &end);
  }
  return pieces;
}
