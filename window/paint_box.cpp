#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Pointer positions are whole board pixels; the toolkit reports fractions on
// scaled screens.
int Pixel(qreal coordinate) { return static_cast<int>(std::floor(coordinate)); }
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // The canvas covers the whole board; nothing beneath needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PaintBox::CanvasFits() const {
  return !canvas_.isNull() && canvas_.devicePixelRatio() == devicePixelRatioF() &&
         canvas_.deviceIndependentSize().toSize() == size();
}

void PaintBox::StartCanvas() {
  const qreal density = devicePixelRatioF();
  canvas_ = QImage(size() * density, QImage::Format_RGB32);
  canvas_.setDevicePixelRatio(density);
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

void PaintBox::paintEvent(QPaintEvent*) {
  if (!CanvasFits()) StartCanvas();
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
