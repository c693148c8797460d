#include "chrono_timer.h"

ChronoTimer::ChronoTimer(int periodMs, QObject* parent) : QObject(parent) {
  // The count is reported to the pupil in seconds: a coarse timer would
  // drift by up to 5 % a tick.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(periodMs);
  connect(&timer_, &QTimer::timeout, this, &ChronoTimer::Tick);
}

void ChronoTimer::SetOn(bool on) {
  if (on == IsOn()) return;
  if (on)
    timer_.start();
  else
    timer_.stop();
}
