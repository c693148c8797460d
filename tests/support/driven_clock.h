#pragma once

#include "chrono_timer.h"
#include "chronometer.h"
#include "tform1.h"

// The time of every window in a test program: it moves only when the test
// ticks, so that no test waits for real half-seconds.
inline vertiso::Milliseconds drivenNow{0};

// Puts the window's chronometer on the driven clock. Its own timer still
// fires, but reaches nothing: only the test's ticks count.
inline void DriveClock(TForm1& form) {
  form.TimerChrono()->SetClock([] { return drivenNow; });
  form.TimerChrono()->blockSignals(true);
}

// One half-second goes by and the timer fires for it.
inline void TickOnce(TForm1& form) {
  drivenNow += vertiso::kTickPeriod;
  form.TimerChronoTimer();
}
