#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// QMessageBox centres itself on its parent; the pupil's boxes stand in the
// middle of the screen instead, wherever the window was left.
class CentredBox : public QMessageBox {
 public:
  explicit CentredBox(QWidget* owner) : QMessageBox(owner) {
    setTextFormat(Qt::PlainText);  // keeps the texts' leading and trailing spaces
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

QString WithLineBreaks(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
  CentredBox box(owner);
  box.setObjectName(QStringLiteral("VertisoMessage"));
  box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
  box.setText(WithLineBreaks(text));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text) {
  CentredBox box(owner);
  box.setObjectName(QStringLiteral("VertisoQuestion"));
  box.setWindowTitle(QStringLiteral("Information"));
  box.setIcon(QMessageBox::Information);
  box.setText(WithLineBreaks(text));
  QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}
