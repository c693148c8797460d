#include "message_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// QMessageBox centres itself on its parent; the pupil's boxes stand in the
// middle of the screen instead, wherever the window was left.
class CentredBox : public QMessageBox {
 public:
  CentredBox(QWidget* owner, const QString& title, const QString& text) : QMessageBox(owner) {
    setTextFormat(Qt::PlainText);  // keeps the texts' leading and trailing spaces
    setWindowTitle(title);
    setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // A screen reader says the title and the text once, without the spaces
    // that centre the text on the screen: Orca says the box's name, then any
    // label whose words the name does not already hold. The text in the name
    // also tells one box from the next: Orca takes a box for the window
    // already open, and says only its button, when both have the same name,
    // place and size, as a box opened over another one may.
    const QString spoken = text.simplified();
    setAccessibleName(title + QStringLiteral(" : ") + spoken);
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(spoken);
    qApp->installEventFilter(this);
  }

  void NameIcon(const QString& name) {
    if (auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) icon->setAccessibleName(name);
  }

 protected:
  // A key that was already down when the box opened (the Enter or Space
  // that let go of a vertex and opened it) goes on repeating into the box:
  // its repeats may not close it unread. The box heeds no repeat. (Its
  // release there clicks nothing: a button clicks on the release of a key
  // that was pressed on it.)
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    return static_cast<QKeyEvent*>(event)->isAutoRepeat();
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

void ShowMessage(QWidget* owner, const QString& text) {
  CentredBox box(owner, QString::fromUtf8(kApplicationTitle), text);
  box.setObjectName(QStringLiteral("VertisoMessage"));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text) {
  CentredBox box(owner, QStringLiteral("Information"), text);
  box.setObjectName(QStringLiteral("VertisoQuestion"));
  box.setIcon(QMessageBox::Information);
  box.NameIcon(QStringLiteral("Information"));
  QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}
