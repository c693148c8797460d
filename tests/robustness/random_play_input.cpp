// How the pupil's hands reach the window in the random play: the pointer,
// two fingers and the keys through the window system, and what reaches the
// board directly; each sent to the model as the board receives it.
#include <QApplication>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWindow>
#include <cmath>
#include <limits>

#include "driven_clock.h"
#include "random_play_driver.h"

namespace random_play {

namespace {

const QPoint kBoardOffset = WindowPointer::kBoardOffset.toPoint();

// The board's pixel for a pointer position; positions beyond 32 bits are as
// far outside as a 32-bit coordinate can say.
std::int64_t ToPixel(double coordinate) {
  constexpr int kInt32Max = std::numeric_limits<std::int32_t>::max();
  constexpr int kInt32Min = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(coordinate)) return kInt32Min;
  const double f = std::floor(coordinate);
  if (f <= double(kInt32Min)) return kInt32Min;
  if (f >= double(kInt32Max)) return kInt32Max;
  return static_cast<std::int64_t>(f);
}

bool OnBoard(double x, double y) { return x >= 0 && x < 359 && y >= 0 && y < 260; }

QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

}  // namespace

// A new window: no button, finger or key holds anything there.
void WindowDriver::ResetInput() {
  pointer_.SetWindow(form_.get());  // no button is down: closing asks for none
  grabber_ = Grabber::None;
  touch_.emplace(QTest::touchEvent(form_->windowHandle(), TouchScreen(), false));
  fingers_ = 0;
  followed_ = -1;
  keyHold_ = false;
}

void WindowDriver::RealMove(QPointF p) {
  // A move to where the pointer already is moves nothing: Qt drops it.
  const bool moves = !pointer_.IsAt(p);
  pointer_.Move(p);
  // Only a held button makes moves reach the board (no tracking).
  if (moves && pointer_.Buttons() != Qt::NoButton && grabber_ == Grabber::Board)
    model_->Move(ToPixel(p.x()), ToPixel(p.y()));
}

void WindowDriver::RealPress(Qt::MouseButton button, QPointF p) {
  if (!pointer_.IsAt(p)) RealMove(p);  // the pointer gets there first
  if (pointer_.Buttons() == Qt::NoButton) grabber_ = OnBoard(p.x(), p.y()) ? Grabber::Board : Grabber::Other;
  pointer_.Send(QEvent::MouseButtonPress, button, p);
  // A press on the board after a box took the mouse reaches it (and may
  // hold a vertex), though nothing that follows it does.
  const bool lostOnBoard = grabber_ == Grabber::Lost && OnBoard(p.x(), p.y());
  if (grabber_ == Grabber::Board || lostOnBoard) model_->Press(ToPixel(p.x()), ToPixel(p.y()));
}

void WindowDriver::RealRelease(Qt::MouseButton button, QPointF p) {
  if (!pointer_.IsAt(p)) RealMove(p);
  pointer_.Send(QEvent::MouseButtonRelease, button, p);
  if (grabber_ == Grabber::Board) {
    model_->Release();
    releaseReachedBoard_ = true;
  }
  if (pointer_.Buttons() == Qt::NoButton) {
    model_->LastButtonUp();
    grabber_ = Grabber::None;
  }
}

// Straight to the board, as no window system could deliver it.
void WindowDriver::FarEvent(const Event& e) {
  const QPointF p(e.x, e.y);
  const QEvent::Type type = e.kind == Kind::FarPress ? QEvent::MouseButtonPress
                            : e.kind == Kind::FarMove ? QEvent::MouseMove
                                                      : QEvent::MouseButtonRelease;
  const Qt::MouseButton button = e.kind == Kind::FarMove ? Qt::NoButton : e.button;
  // A move carries its button: the board sees no move without one.
  const Qt::MouseButtons state = e.kind == Kind::FarRelease ? Qt::MouseButtons() : Qt::MouseButtons(e.button);
  QMouseEvent event(type, p, p, p, button, state, Qt::NoModifier);
  QCoreApplication::sendEvent(board_, &event);
  if (e.kind == Kind::FarPress) {
    model_->Press(ToPixel(e.x), ToPixel(e.y));
  } else if (e.kind == Kind::FarMove) {
    model_->Move(ToPixel(e.x), ToPixel(e.y));
  } else {
    model_->Release();
    releaseReachedBoard_ = true;
  }
}

// The window's public handlers, called with any 32-bit coordinates.
void WindowDriver::CallHandler(const Event& e) {
  if (e.kind == Kind::CallDown) {
    form_->TableauBleuMouseDown(int(e.x), int(e.y));
    model_->Press(std::int64_t(e.x), std::int64_t(e.y));
  } else if (e.kind == Kind::CallMove) {
    form_->TableauBleuMouseMove(int(e.x), int(e.y));
    model_->Move(std::int64_t(e.x), std::int64_t(e.y));
  } else {
    form_->TableauBleuMouseUp();
    model_->Release();
    releaseReachedBoard_ = true;
  }
}

void WindowDriver::Tick() {
  TickOnce(*form_);
  model_->Tick();
}

// Fingers on a touch screen, through the window system.

void WindowDriver::Finger(const Event& e) {
  const int bit = 1 << e.via;
  const QPoint at = QPoint(int(e.x), int(e.y));
  QWindow* window = form_->windowHandle();
  for (int other = 0; other < 2; ++other)
    if (other != e.via && (fingers_ & (1 << other))) touch_->stationary(other);
  if (e.kind == Kind::TouchDown) {
    touch_->press(e.via, at + kBoardOffset, window);
    fingers_ |= bit;
  } else if (e.kind == Kind::TouchMove) {
    touch_->move(e.via, at + kBoardOffset, window);
  } else {
    touch_->release(e.via, at + kBoardOffset, window);
    fingers_ &= ~bit;
  }
  fingerAt_[e.via] = at;
  touch_->commit();
  FingerToModel(e, at);
}

// The board follows one finger: the first to come down while it follows
// none, until it is lifted.
void WindowDriver::FingerToModel(const Event& e, QPoint at) {
  if (e.kind == Kind::TouchDown) {
    if (followed_ >= 0) return;
    followed_ = e.via;
    model_->TouchPress(at.x(), at.y());
  } else if (e.via == followed_ && e.kind == Kind::TouchMove) {
    model_->Move(at.x(), at.y());
  } else if (e.via == followed_) {
    followed_ = -1;
    model_->Release();
    releaseReachedBoard_ = true;
  }
}

// The system takes the touch away; then the hand leaves the screen.
void WindowDriver::CancelTouch() {
  QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
  QCoreApplication::sendEvent(form_->windowHandle(), &cancel);
  if (followed_ >= 0) model_->TouchCancel();
  followed_ = -1;
  for (int finger = 0; finger < 2; ++finger)
    if (fingers_ & (1 << finger)) touch_->release(finger, fingerAt_[finger] + kBoardOffset, form_->windowHandle());
  touch_->commit();
  fingers_ = 0;
}

// Keys, through the window system, to the board once Tab gave it the focus.

void WindowDriver::Keys(const Event& e) {
  Activate();
  // Six stops: the instructions, the board, the three results, the time bar.
  for (int tabs = 0; tabs < 6 && !board_->hasFocus(); ++tabs) Stroke(Qt::Key_Tab, Qt::NoModifier, false);
  if (!board_->hasFocus()) oddity_ = "Tab does not bring the focus to the board";
  const auto modifiers = Qt::KeyboardModifiers(e.w);
  const bool repeat = e.h != 0;
  Stroke(e.via, modifiers, repeat);
  KeyToModel(e.via, modifiers, repeat);
}

void WindowDriver::Stroke(int key, Qt::KeyboardModifiers modifiers, bool repeat) {
  QWindow* window = form_->windowHandle();
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, repeat);
  if (!repeat) qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
  QCoreApplication::processEvents();
}

void WindowDriver::KeyToModel(int key, Qt::KeyboardModifiers modifiers, bool repeat) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
  const std::int64_t step = modifiers & Qt::ShiftModifier ? 10 : 1;
  switch (key) {
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_C:
      if (repeat) break;
      model_->KeyHold(key - Qt::Key_A + 1);
      keyHold_ = true;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (repeat) break;
      model_->Release();
      releaseReachedBoard_ = true;
      break;
    case Qt::Key_T:
      if (!repeat) model_->AskTime();
      break;
    case Qt::Key_Left: model_->KeyStep(-step, 0); break;
    case Qt::Key_Right: model_->KeyStep(step, 0); break;
    case Qt::Key_Up: model_->KeyStep(0, -step); break;
    case Qt::Key_Down: model_->KeyStep(0, step); break;
    default: break;
  }
}

}  // namespace random_play
