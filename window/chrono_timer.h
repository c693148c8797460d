#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "chronometer.h"

// The exercise's timer, simply on or off. Turning it on from off starts a
// full half-second; turning it on when it is already on keeps the half-second
// under way. It follows a monotonic clock rather than counting its own
// firings: a computer busy elsewhere may run it late by several periods, and
// the count must still hold every half-second that went by.
class ChronoTimer : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<vertiso::Milliseconds()>;

  explicit ChronoTimer(QObject* parent = nullptr);

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  // Applies each half-second that fell due, through the tick rule, then
  // waits for the next one. The window calls this when Tick comes.
  void CatchUp(vertiso::ExerciseControls& controls);

  // Tests drive the time themselves.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 signals:
  // A half-second fell due, or more than one if the program was held up.
  void Tick();

 private:
  void WaitForNextHalfSecond();

  Clock clock_;
  vertiso::TickSchedule schedule_;
  QTimer timer_;
  bool on_ = false;
};
