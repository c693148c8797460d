#pragma once

#include <QImage>
#include <QWidget>

// The drawing board. Whatever is drawn on it through Canvas() is on screen as
// soon as Show() returns, so a drag shows each new position at once. When the
// board must be painted from nothing (first show, a new screen density) it
// fills itself with its colour and asks its owner to draw through Paint().
//
// Mouse events are passed on in board pixels. Every button presses, moves and
// releases alike; since the board keeps the mouse from a press until the
// last button is up, a release anywhere still reaches it.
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

 signals:
  void Paint();
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  qreal Density() const;
  QSize CanvasSize() const;
  bool CanvasFits() const;
  void StartCanvas();

  QImage canvas_;
  bool restarted_ = false;  // the canvas was started afresh since the last Show()
};
