#pragma once

#include "exercise_controls.h"
#include "random_source.h"
#include "teacher_settings.h"
#include "triangle_board.h"

namespace vertiso {

// The count runs in half-seconds up to the progress bar's maximum: 30 s,
// unless the teacher gave another time.
inline constexpr int kElapsedMax = TimeLimit().FullCount();
inline constexpr int kTickMilliseconds = 500;

inline constexpr Milliseconds kTickPeriod{kTickMilliseconds};

// A fresh exercise: a new random triangle, no result, the count stopped at 0.
// Leaves the held vertex alone and draws nothing; the caller redraws.
void NewTriplet(TBoard& board, BoardSize size, RandomSource& random, ExerciseControls& controls);

// On any press on the board: starts the count unless the exercise already
// succeeded in part, timed out or runs.
void ApplyStartRule(ExerciseControls& controls, TimeLimit limit = {});

// One 500 ms tick: advances the count, or ends the exercise once it is full.
void TimerTick(ExerciseControls& controls, TimeLimit limit = {});

// When the count's next half-second falls due. A busy computer may run the
// front-end's timer late by several periods; the count must follow real time
// all the same, so a late timer catches up on every half-second it missed.
class TickSchedule {
 public:
  // To be called whenever the timer goes on from off: a full period starts.
  void Start(Milliseconds now) { due_ = now + kTickPeriod; }

  // Applies, one by one through TimerTick, every half-second that fell due
  // by `now`, for as long as the timer stays on. To be called when the
  // front-end's timer fires, however late; and wherever the rules go on to
  // read the count, in case time went by that the timer has yet to report:
  // before a release is judged, before the quit question pauses the count,
  // and once a message box is dismissed.
  void CatchUp(Milliseconds now, ExerciseControls& controls, TimeLimit limit = {});

  // How long the front-end's timer should wait for the next half-second.
  Milliseconds UntilDue(Milliseconds now) const;

 private:
  // Never due before the first start.
  Milliseconds due_ = Milliseconds::max();
};

// A new exercise may only be dealt while none runs.
bool MayDealNewExercise(const ExerciseControls& controls);

// Holds the count while the pupil is asked whether to quit.
// Returns whether it was running, i.e. whether it must be resumed.
bool PauseCount(ExerciseControls& controls);
void ResumeCount(ExerciseControls& controls);

// Whole seconds taken so far, as reported on success.
int SecondsTaken(const ExerciseControls& controls);

}  // namespace vertiso
