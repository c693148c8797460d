#include "one_finger.h"

#include <QEventPoint>
#include <QInputDevice>
#include <QTouchEvent>

OneFinger::Action OneFinger::Follow(const QTouchEvent& event) {
  if (event.type() == QEvent::TouchCancel) {
    const bool was = Following();
    followed_.reset();
    return {was ? Step::Cancel : Step::Nothing, {}};
  }
  if (!event.device() || event.device()->type() != QInputDevice::DeviceType::TouchScreen) return {};
  // A touch begins when no finger is on the board: none can still be followed.
  if (event.type() == QEvent::TouchBegin) followed_.reset();
  for (const QEventPoint& point : event.points()) {
    if (!followed_) {
      // Only a finger that comes down now is taken up; one already resting
      // on the board when the followed finger left it is not.
      if (point.state() != QEventPoint::State::Pressed) continue;
      followed_ = point.id();
      return {Step::Down, point.position()};
    }
    if (point.id() != *followed_) continue;
    if (point.state() == QEventPoint::State::Released) {
      followed_.reset();
      return {Step::Up, point.position()};
    }
    if (point.state() == QEventPoint::State::Updated) return {Step::Move, point.position()};
    return {};
  }
  return {};
}
