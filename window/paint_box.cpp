#include "paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Pointer positions are whole board pixels; the toolkit reports fractions on
// scaled screens. A position beyond what an int holds (or no number at all)
// is as far outside the board as an int can say: converting it unchecked
// would be undefined behaviour.
int Pixel(qreal coordinate) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const qreal pixel = std::floor(coordinate);
  if (std::isnan(pixel) || pixel <= qreal(kMin)) return kMin;
  if (pixel >= qreal(kMax)) return kMax;
  return static_cast<int>(pixel);
}
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // The canvas covers the whole board; nothing beneath needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Qt's painter never draws smaller than one device pixel per logical pixel:
// below a ratio of 1 the window is painted as at 1, and so is the board.
qreal PaintBox::Density() const { return std::max<qreal>(1, devicePixelRatioF()); }

// One canvas pixel per device pixel that the board covers on screen. The
// canvas is measured in device pixels: its size in board pixels, derived back
// through the density and rounded, need not be the board's size again.
QSize PaintBox::CanvasSize() const { return (QSizeF(size()) * Density()).toSize(); }

bool PaintBox::CanvasFits() const {
  return !canvas_.isNull() && canvas_.devicePixelRatio() == Density() && canvas_.size() == CanvasSize();
}

void PaintBox::StartCanvas() {
  canvas_ = QImage(CanvasSize(), QImage::Format_RGB32);
  canvas_.setDevicePixelRatio(Density());
  canvas_.fill(palette().color(QPalette::Window));
  restarted_ = true;
  emit Paint();
}

QImage& PaintBox::Canvas() {
  if (!CanvasFits()) StartCanvas();
  return canvas_;
}

void PaintBox::Show() {
  restarted_ = false;
  repaint();
}

void PaintBox::Show(const QRect& changed) {
  if (restarted_) {
    Show();  // all of it is new
    return;
  }
  repaint(changed & rect());
}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (!CanvasFits()) {
    StartCanvas();
    // Painted whole, the new canvas is all on screen: the next change need
    // not put the whole board there again.
    if (event->rect().contains(rect())) restarted_ = false;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), canvas_);  // clipped to the exposed region
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(Pixel(event->position().x()), Pixel(event->position().y()));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(Pixel(event->position().x()), Pixel(event->position().y()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(Pixel(event->position().x()), Pixel(event->position().y()));
}
