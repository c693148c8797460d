#pragma once

#include <QAccessibleWidget>
#include <QString>

// A widget whose text assistive technologies read, read-only, through
// QAccessibleTextInterface: whole, or piece by piece (character, word,
// sentence, line, paragraph). Subclasses give the text, where its lines and
// paragraphs lie and where the caret stands; words and sentences are found
// by Unicode's rules. Nothing can be selected through it, and it never
// changes the text.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  AccessibleText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  // The text's value is the whole text.
  QString text(QAccessible::Text t) const override;

  QString text(int start, int end) const override;
  int characterCount() const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 protected:
  virtual QString Text() const = 0;
  // The line or the paragraph that holds OFFSET, as [start, end).
  virtual void LineAt(int offset, int* start, int* end) const = 0;
  virtual void ParagraphAt(int offset, int* start, int* end) const = 0;

 private:
  void PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;
};
