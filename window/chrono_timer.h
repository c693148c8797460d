#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "exercise_controls.h"

// The exercise's timer, simply on or off, with the clock the count follows.
// While on, it fires once each time it is told to wake up: the pupil's
// session arms it for each half-second's due instant, so a computer busy
// elsewhere that runs it late does not push back the ones after.
class ChronoTimer : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<vertiso::Milliseconds()>;

  explicit ChronoTimer(QObject* parent = nullptr);

  bool IsOn() const { return on_; }
  // Off, it fires no more until it is on and woken again.
  void SetOn(bool on);
  void WakeIn(vertiso::Milliseconds delay);
  // When it was last told to fire, on its clock; none while it is off.
  std::optional<vertiso::Milliseconds> Due() const { return due_; }

  vertiso::Milliseconds Now() const { return clock_(); }
  // Tests drive the time themselves.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 signals:
  void Tick();

 private:
  Clock clock_;
  QTimer timer_;
  std::optional<vertiso::Milliseconds> due_;
  bool on_ = false;
};
