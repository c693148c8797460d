#include "chrono_timer.h"

#include <algorithm>
#include <chrono>

namespace {

vertiso::Milliseconds SteadyNow() {
  return std::chrono::duration_cast<vertiso::Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

ChronoTimer::ChronoTimer(QObject* parent) : QObject(parent), clock_(SteadyNow) {
  // Armed for each due instant in turn rather than periodic, so that a late
  // firing does not push back the ones after it. The count is reported to
  // the pupil in seconds: a coarse timer would fire up to 5 % late.
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &ChronoTimer::Tick);
}

void ChronoTimer::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on) {
    schedule_.Start(clock_());
    WaitForNextHalfSecond();
  } else {
    timer_.stop();
  }
}

void ChronoTimer::CatchUp(vertiso::ExerciseControls& controls) {
  schedule_.CatchUp(clock_(), controls);
  if (on_) WaitForNextHalfSecond();
}

void ChronoTimer::WaitForNextHalfSecond() {
  timer_.start(std::min(schedule_.UntilDue(clock_()), vertiso::kTickPeriod));
}
