/*
 * Lets assistive technologies read the text that Text() supplies, as read-only text of several
 * lines. Ranges are half-open, [start, end). textAtOffset checks the offset and has PieceAt find
 * the bounds, lines and paragraphs being left to LineAt and ParagraphAt; the calls for the text
 * before and after find the current piece first, then ask textAtOffset again just outside it.
 */
#include "accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// The word or sentence that holds OFFSET in TEXT, as [start, end).
void UnicodePieceAt(const QString& text, int offset, QTextBoundaryFinder::BoundaryType type, int* start, int* end) {
  QTextBoundaryFinder finder(type, text);
  finder.setPosition(offset);
  // An offset already on a boundary starts its own piece. In "one two", offset 5 goes back to 4,
  // while 4 stays, as stepping back from it would give the space at 3.
  const qsizetype before = finder.isAtBoundary() ? offset : finder.toPreviousBoundary();
  finder.setPosition(offset);
  const qsizetype after = finder.toNextBoundary();
  *start = int(std::max<qsizetype>(before, 0));
  *end = int(after < 0 ? text.size() : after);
}

// The answer when there is no such piece: an empty text with both ends at -1, which the callers
// below also test for.
QString Nothing(int* start, int* end) {
  *start = *end = -1;
  return {};
}

}  // namespace

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the pointer turns into void*: the text interface is a second base,
  // whose address can differ from that of this.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleText::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  return state;
}

QString AccessibleText::text(QAccessible::Text t) const {
  return t == QAccessible::Value ? Text() : QAccessibleWidget::text(t);
}

QString AccessibleText::text(int start, int end) const { return Text().mid(start, end - start); }

int AccessibleText::characterCount() const { return int(Text().size()); }

void AccessibleText::PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const {
  switch (boundary) {
    case QAccessible::CharBoundary:
      *start = offset;
      *end = offset + 1;
      return;
    case QAccessible::WordBoundary: return UnicodePieceAt(text, offset, QTextBoundaryFinder::Word, start, end);
    case QAccessible::SentenceBoundary:
      return UnicodePieceAt(text, offset, QTextBoundaryFinder::Sentence, start, end);
    case QAccessible::LineBoundary: return LineAt(offset, start, end);
    case QAccessible::ParagraphBoundary: return ParagraphAt(offset, start, end);
    case QAccessible::NoBoundary:
      *start = 0;
      *end = int(text.size());
      return;
  }
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                     int* end) const {
  const QString all = Text();
  // An offset equal to the length is accepted, as a caret may stand after the last character.
  // Empty text has to leave here, or the last index below would be -1.
  if (offset < 0 || offset > all.size() || all.isEmpty()) return Nothing(start, end);
  // At the very end, the piece is the last one.
  PieceAt(all, std::min(offset, int(all.size()) - 1), boundary, start, end);
  return all.mid(*start, *end - *start);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                         int* end) const {
  int pieceStart = 0, pieceEnd = 0;
  textAtOffset(offset, boundary, &pieceStart, &pieceEnd);
  // Covers both a piece that starts the text (0) and no piece at all (-1). Otherwise, for the word
  // at 5 in "one two", pieceStart is 4 and the space at 3 is returned.
  if (pieceStart <= 0) return Nothing(start, end);
  return textAtOffset(pieceStart - 1, boundary, start, end);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                        int* end) const {
  int pieceStart = 0, pieceEnd = 0;
  textAtOffset(offset, boundary, &pieceStart, &pieceEnd);
  // Without the second test, a piece ending the text would be returned as its own successor, since
  // textAtOffset accepts the end.
  if (pieceEnd < 0 || pieceEnd >= characterCount()) return Nothing(start, end);
  return textAtOffset(pieceEnd, boundary, start, end);
}

// The whole text is one run with no attributes; the maximum keeps the run's end from falling
// before an offset beyond the text.
QString AccessibleText::attributes(int offset, int* start, int* end) const {
  *start = 0;
  *end = std::max(offset, characterCount());
  return {};
}
