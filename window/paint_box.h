#pragma once

#include <QImage>
#include <QWidget>

#include "one_finger.h"

// The drawing board. Whatever is drawn on it through Canvas() is on screen as
// soon as Show() returns, so a drag shows each new position at once. When the
// board must be painted from nothing (first show, a new screen density) it
// fills itself with its colour and asks its owner to draw through Paint().
//
// Mouse events are passed on in board pixels. Every button presses, moves and
// releases alike; since the board keeps the mouse from a press until the
// last button is up, a release anywhere still reaches it.
//
// A finger on a touch screen and a pen are passed on as a finger, one at a
// time: the first to come down is followed until it is lifted, and the board
// keeps it even outside its edges, as it keeps the mouse. Keys pressed while
// the board has the focus (from Tab or a click) are passed on as they come.
class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // The surface to draw on, in board pixels, at the screen's density.
  QImage& Canvas();
  // Puts what was drawn on the canvas on screen before returning.
  void Show();
  // The same when the drawing since the last Show() stayed within CHANGED,
  // in board pixels: only that part is put on screen again.
  void Show(const QRect& changed);
  // Stops following the finger or the pen that is down: the rest of its
  // stroke changes nothing, and it holds nothing until it comes down again.
  void DropFinger();

 signals:
  void Paint();
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  void FingerDown(int x, int y);
  void FingerMove(int x, int y);
  void FingerUp(int x, int y);
  // The system took the finger away: it was not lifted on purpose.
  void FingerCancel();
  void KeyDown(int key, Qt::KeyboardModifiers modifiers, bool repeated);
  void FocusChanged(bool focused);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  qreal Density() const;
  QSize CanvasSize() const;
  bool CanvasFits() const;
  bool TouchEvent(QTouchEvent* event);
  void StartCanvas();

  QImage canvas_;
  bool restarted_ = false;  // the canvas was started afresh since the last Show()
  OneFinger finger_;
  bool penDown_ = false;
};
