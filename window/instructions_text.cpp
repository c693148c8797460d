#include "instructions_text.h"

#include <QPlainTextEdit>
#include <algorithm>

#include "accessible_text.h"

namespace {

// The box's lines joined into sentences: each line without its surrounding
// spaces, one space between them.
QString Sentences(const QPlainTextEdit* box) {
  QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
  for (QString& line : lines) line = line.trimmed();
  lines.removeAll(QString());
  return lines.join(QLatin1Char(' '));
}

class InstructionsAccessible final : public AccessibleText {
 public:
  explicit InstructionsAccessible(QPlainTextEdit* box) : AccessibleText(box, QAccessible::EditableText) {}

  // The caret a screen reader knows of stays where the reader puts it.
  int cursorPosition() const override { return caret_; }
  void setCursorPosition(int position) override { caret_ = std::clamp(position, 0, characterCount()); }

 protected:
  QString Text() const override { return Sentences(static_cast<QPlainTextEdit*>(widget())); }
  void LineAt(int, int* start, int* end) const override { Whole(start, end); }
  void ParagraphAt(int, int* start, int* end) const override { Whole(start, end); }

 private:
  void Whole(int* start, int* end) const {
    *start = 0;
    *end = characterCount();
  }

  int caret_ = 0;
};

}  // namespace

QAccessibleInterface* InstructionsInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QPlainTextEdit")) return nullptr;
  return new InstructionsAccessible(static_cast<QPlainTextEdit*>(object));
}
