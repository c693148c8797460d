#include "chrono_timer.h"

#include <chrono>

namespace {

vertiso::Milliseconds SteadyNow() {
  return std::chrono::duration_cast<vertiso::Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

ChronoTimer::ChronoTimer(QObject* parent) : QObject(parent), clock_(SteadyNow) {
  // The count is reported to the pupil in seconds: a coarse timer would
  // fire up to 5 % late.
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &ChronoTimer::Tick);
}

void ChronoTimer::SetOn(bool on) {
  on_ = on;
  if (on) return;
  timer_.stop();
  due_.reset();
}

void ChronoTimer::WakeIn(vertiso::Milliseconds delay) {
  if (!on_) return;
  due_ = clock_() + delay;
  timer_.start(delay);
}
