#include "paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "mapped_canvas.h"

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

// Where the mouse is, in board pixels and their fractions. Qt hands a widget
// its mouse position rounded to whole pixels, on a scaled screen to the
// nearer one; the window's position keeps the fractions that the screen
// reports. An event sent straight to the board, with no window behind it,
// carries no such position: the window's is taken only when it agrees.
QPointF Position(const QMouseEvent& event, const QWidget& board) {
  const QPointF exact = event.scenePosition() - board.mapTo(board.window(), QPointF(0, 0));
  const QPointF gap = exact - event.position();
  return std::abs(gap.x()) <= 0.5 && std::abs(gap.y()) <= 0.5 ? exact : event.position();
}

// A mouse event that Qt or the system made from a finger or a pen the board
// was not given as such.
bool FromFinger(const QMouseEvent& event) {
  if (event.source() == Qt::MouseEventNotSynthesized) return false;
  const QPointingDevice* device = event.pointingDevice();
  return device && device->type() != QInputDevice::DeviceType::Mouse &&
         device->type() != QInputDevice::DeviceType::TouchPad;
}
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // The canvas covers the whole board; nothing beneath needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setFocusPolicy(Qt::StrongFocus);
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
  canvas_ = MappedCanvas(CanvasSize());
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

void PaintBox::DropFinger() {
  finger_.Drop();
  penDown_ = false;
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
  const QPointF at = Position(*event, *this);
  const int x = Pixel(at.x()), y = Pixel(at.y());
  if (FromFinger(*event)) {
    emit FingerDown(x, y);
  } else {
    emit MouseDown(x, y);
  }
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = Position(*event, *this);
  emit MouseMove(Pixel(at.x()), Pixel(at.y()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(Pixel(event->position().x()), Pixel(event->position().y()));
}

bool PaintBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return TouchEvent(static_cast<QTouchEvent*>(event));
    default: return QWidget::event(event);
  }
}

// Accepting a touch keeps Qt from making mouse events of it as well.
bool PaintBox::TouchEvent(QTouchEvent* event) {
  if (penDown_) return true;  // a hand resting beside the pen
  const OneFinger::Action action = finger_.Follow(*event);
  const int x = Pixel(action.position.x()), y = Pixel(action.position.y());
  switch (action.step) {
    case OneFinger::Step::Down: emit FingerDown(x, y); break;
    case OneFinger::Step::Move: emit FingerMove(x, y); break;
    case OneFinger::Step::Up: emit FingerUp(x, y); break;
    case OneFinger::Step::Cancel: emit FingerCancel(); break;
    case OneFinger::Step::Nothing:
      // A touchpad's touches are left to become the mouse events they are.
      if (event->type() == QEvent::TouchBegin && !finger_.Following()) return false;
      break;
  }
  event->accept();
  return true;
}

// A pen counts as a finger. Accepted, its events do not come again as mouse events.
void PaintBox::tabletEvent(QTabletEvent* event) {
  event->accept();
  if (finger_.Following()) return;
  const int x = Pixel(event->position().x()), y = Pixel(event->position().y());
  switch (event->type()) {
    case QEvent::TabletPress:
      if (penDown_) return;  // another of the pen's buttons
      penDown_ = true;
      emit FingerDown(x, y);
      break;
    case QEvent::TabletMove:
      if (penDown_) emit FingerMove(x, y);
      break;
    case QEvent::TabletRelease:
      if (!penDown_ || event->buttons() != Qt::NoButton) return;
      penDown_ = false;
      emit FingerUp(x, y);
      break;
    default: break;
  }
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event->key(), event->modifiers(), event->isAutoRepeat());
}

void PaintBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit FocusChanged(true);
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit FocusChanged(false);
}
