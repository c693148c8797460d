#include "chronometer.h"

#include "time_texts.h"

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

void ApplyStartRule(ExerciseControls& controls, TimeLimit limit) {
  const bool anyResult = controls.Result(TriangleKind::Isosceles) ||
                         controls.Result(TriangleKind::Equilateral) ||
                         controls.Result(TriangleKind::RightAngled);
  if (!anyResult && controls.Elapsed() != limit.FullCount()) controls.SetTimerOn(true);
}

void TimerTick(ExerciseControls& controls, TimeLimit limit) {
  if (!controls.TimerOn()) return;
  // Without a limit the count stops short of its end, decades away, rather
  // than end an exercise that has none.
  if (controls.Elapsed() < limit.FullCount() - (limit.Limited() ? 0 : 1)) {
    controls.SetElapsed(controls.Elapsed() + 1);
    return;
  }
  if (!limit.Limited()) return;
  controls.SetTimerOn(false);
  controls.ShowMessage(time_texts::TimeOut(limit), NothingMore);
}

void TickSchedule::CatchUp(Milliseconds now, ExerciseControls& controls, TimeLimit limit) {
  // The next half-second is booked before its tick runs: the time-out's box
  // runs a nested event loop, and a timer firing in there must not count it
  // again. A fresh start in there moves the due instant past `now`.
  while (controls.TimerOn() && now >= due_) {
    due_ += kTickPeriod;
    TimerTick(controls, limit);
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
