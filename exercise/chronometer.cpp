#include "chronometer.h"

#include "messages.h"

namespace vertiso {

void NewTriplet(TBoard& board, BoardSize size, RandomSource& random, ExerciseControls& controls) {
  board.PlaceAtRandom(size, random);
  board.TraceColor = clYellow;
  controls.SetResult(TriangleKind::Isosceles, false);
  controls.SetResult(TriangleKind::RightAngled, false);
  controls.SetResult(TriangleKind::Equilateral, false);
  controls.SetTimerOn(false);
  controls.SetElapsed(0);
}

void ApplyStartRule(ExerciseControls& controls) {
  const bool anyResult = controls.Result(TriangleKind::Isosceles) ||
                         controls.Result(TriangleKind::Equilateral) ||
                         controls.Result(TriangleKind::RightAngled);
  if (!anyResult && controls.Elapsed() != kElapsedMax) controls.SetTimerOn(true);
}

void TimerTick(ExerciseControls& controls) {
  if (!controls.TimerOn()) return;
  if (controls.Elapsed() < kElapsedMax) {
    controls.SetElapsed(controls.Elapsed() + 1);
    return;
  }
  controls.SetTimerOn(false);
  controls.ShowMessage(messages::kTimeOut, NothingMore);
}

void TickSchedule::CatchUp(Milliseconds now, ExerciseControls& controls) {
  // The next half-second is booked before its tick runs: the time-out's box
  // runs a nested event loop, and a timer firing in there must not count it
  // again. A fresh start in there moves the due instant past `now`.
  while (controls.TimerOn() && now >= due_) {
    due_ += kTickPeriod;
    TimerTick(controls);
  }
}

Milliseconds TickSchedule::UntilDue(Milliseconds now) const {
  if (now >= due_) return Milliseconds::zero();
  return due_ == Milliseconds::max() ? due_ : due_ - now;
}

bool MayDealNewExercise(const ExerciseControls& controls) { return !controls.TimerOn(); }

bool PauseCount(ExerciseControls& controls) {
  if (!controls.TimerOn()) return false;
  controls.SetTimerOn(false);
  return true;
}

void ResumeCount(ExerciseControls& controls) { controls.SetTimerOn(true); }

int SecondsTaken(const ExerciseControls& controls) { return controls.Elapsed() / 2; }

}  // namespace vertiso
