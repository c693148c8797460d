// The random play's use of the window's top panel and of the window itself:
// "&Encore", "&Aide" and "&Quitter" by mouse, shortcut or click, the help
// closed, the window resized.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>
#include <QWindow>

#include "random_play_driver.h"

namespace random_play {

// Clicks a top button the way the pupil may: with the mouse, its Alt
// shortcut or a plain click.
void WindowDriver::Trigger(const char* name, Qt::Key key, int via) {
  auto* button = form_->findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (via == 0) {
    const QPoint inWindow = button->mapTo(form_.get(), button->rect().center());
    const QPointF centre = QPointF(inWindow) - WindowPointer::kBoardOffset;
    RealPress(Qt::LeftButton, centre);
    RealRelease(Qt::LeftButton, centre);
  } else if (via == 1) {
    Shortcut(button, key);
  } else {
    button->click();
  }
  QCoreApplication::processEvents();
}

void WindowDriver::Shortcut(QAbstractButton* button, Qt::Key key) {
  Activate();
  QTest::keyClick(form_.get(), key, Qt::AltModifier);
  // A shortcut presses the button and lets it go on a 100 ms timer: end
  // that timer's period now rather than wait for it.
  if (!button->isDown()) {
    oddity_ = std::string("Alt+") + char(key) + " did not press its button";
    return;
  }
  const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
  for (const auto& timer : timers) {
    QTimerEvent event(timer.timerId);
    QCoreApplication::sendEvent(button, &event);
  }
}

void WindowDriver::Encore(int via) {
  const bool deals = model_->NewExercise();
  Trigger("SpeedButton2", Qt::Key_E, via);
  if (!deals) return;
  if (!model_->Deal(Dealt())) dealFailure_ = "a new triangle lies outside the dealing range";
  model_->TellNewTriangle();
}

void WindowDriver::Help(int via) {
  Trigger("SpeedButton3", Qt::Key_A, via);
  if (!HelpWindowShown()) oddity_ = "\"&Aide\" showed no help window";
  Activate();
}

bool WindowDriver::HelpWindowShown() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != form_.get() && w->isVisible() && !qobject_cast<QMessageBox*>(w)) return true;
  return false;
}

void WindowDriver::CloseHelp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != form_.get() && w->isVisible() && !qobject_cast<QMessageBox*>(w)) w->close();
  QCoreApplication::processEvents();
  Activate();
}

void WindowDriver::Close(int via) {
  // The model first: the window asks, and the answer comes from the same plan.
  model_->CloseRequest();
  if (via <= 1) {
    Trigger("SpeedButton1", Qt::Key_Q, via);
  } else if (via == 2) {
    form_->close();
  } else {
    form_->windowHandle()->close();
  }
  QCoreApplication::processEvents();
}

void WindowDriver::Resize(const Event& e) {
  switch (e.via) {
    case 0: form_->resize(e.w, e.h); break;
    case 1: form_->setGeometry(form_->x(), form_->y(), e.w, e.h); break;
    case 2: form_->windowHandle()->resize(e.w, e.h); break;
    case 3: form_->showMaximized(); break;
    default: form_->showNormal(); break;
  }
  QCoreApplication::processEvents();
  Activate();
}

}  // namespace random_play
