#pragma once

// A mouse pointer that enters through the window system, so that Qt routes
// its events as it routes a real pointer's: the widget under the pointer
// takes the first press and keeps every event until the last button is up.
// Positions are given in the board's coordinates.

#include <QCoreApplication>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <limits>

class WindowPointer {
 public:
  // The board lies at this offset in the window.
  static constexpr QPointF kBoardOffset{22, 52};

  explicit WindowPointer(QWidget* window) : window_(window) {}

  // The same pointer goes on over another window, one that took the place
  // of the last.
  void SetWindow(QWidget* window) { window_ = window; }

  void Send(QEvent::Type type, Qt::MouseButton button, QPointF boardPos) {
    if (type == QEvent::MouseButtonPress) buttons_ |= button;
    if (type == QEvent::MouseButtonRelease) buttons_ &= ~Qt::MouseButtons(button);
    QWindow* window = window_->windowHandle();
    const QPointF local = boardPos + kBoardOffset;
    timestamp_ += type == QEvent::MouseButtonRelease ? 1000 : 10;  // never a double click
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), buttons_, button, type, Qt::NoModifier,
                        timestamp_);
    QCoreApplication::processEvents();
    lastGlobal_ = Global(boardPos);
  }
  void Move(QPointF p) { Send(QEvent::MouseMove, Qt::NoButton, p); }
  void Press(QPointF p, Qt::MouseButton button = Qt::LeftButton) {
    Move(p);
    Send(QEvent::MouseButtonPress, button, p);
  }
  void Release(QPointF p, Qt::MouseButton button = Qt::LeftButton) {
    Move(p);
    Send(QEvent::MouseButtonRelease, button, p);
  }

  Qt::MouseButtons Buttons() const { return buttons_; }
  // Whether Qt last saw the pointer there: a move to it would move nothing.
  bool IsAt(QPointF boardPos) const { return Global(boardPos) == lastGlobal_; }

 private:
  QPointF Global(QPointF boardPos) const { return window_->windowHandle()->mapToGlobal(boardPos + kBoardOffset); }

  QWidget* window_;
  Qt::MouseButtons buttons_;
  int timestamp_ = 0;
  // Where Qt last saw the pointer, in screen coordinates (none yet).
  QPointF lastGlobal_{std::numeric_limits<double>::quiet_NaN(), 0};
};
