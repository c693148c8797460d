#include "help_page_text.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "accessible_text.h"

namespace {

class HelpPageAccessible final : public AccessibleText {
 public:
  explicit HelpPageAccessible(QTextBrowser* page) : AccessibleText(page, QAccessible::Document) {}

  int cursorPosition() const override { return Page()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Page()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    Page()->setTextCursor(cursor);
  }

 protected:
  // One character per position of the document, so that the caret's
  // position is an offset in it: paragraphs, and the cells of a table
  // (which the document opens and closes with U+FDD0 and U+FDD1), end in a
  // line break.
  QString Text() const override {
    QString text = Page()->document()->toRawText();
    for (const QChar breaks : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0xFDD0),
                               QChar(0xFDD1)})
      text.replace(breaks, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
  }

  // The line as the page lays it out on screen.
  void LineAt(int offset, int* start, int* end) const override {
    const QTextBlock block = Page()->document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    if (!line.isValid()) return ParagraphAt(offset, start, end);
    *start = block.position() + line.textStart();
    *end = std::min(*start + line.textLength() + (line.lineNumber() == layout->lineCount() - 1 ? 1 : 0),
                    characterCount());
  }

  void ParagraphAt(int offset, int* start, int* end) const override {
    const QTextBlock block = Page()->document()->findBlock(offset);
    *start = block.position();
    *end = std::min(block.position() + block.length(), characterCount());
  }

 private:
  QTextBrowser* Page() const { return static_cast<QTextBrowser*>(widget()); }
};

}  // namespace

QAccessibleInterface* HelpPageInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QTextBrowser")) return nullptr;
  return new HelpPageAccessible(static_cast<QTextBrowser*>(object));
}
