#pragma once

#include "exercise_controls.h"
#include "random_source.h"
#include "triangle_board.h"

namespace vertiso {

// The count runs in half-seconds up to the progress bar's maximum: 30 s.
inline constexpr int kElapsedMax = 60;
inline constexpr int kTickMilliseconds = 500;

// A fresh exercise: a new random triangle, no result, the count stopped at 0.
// Leaves the held vertex alone and draws nothing; the caller redraws.
void NewTriplet(TBoard& board, BoardSize size, RandomSource& random, ExerciseControls& controls);

// On any press on the board: starts the count unless the exercise already
// succeeded in part, timed out or runs.
void ApplyStartRule(ExerciseControls& controls);

// One 500 ms tick: advances the count, or ends the exercise once it is full.
void TimerTick(ExerciseControls& controls);

// A new exercise may only be dealt while none runs.
bool MayDealNewExercise(const ExerciseControls& controls);

// Holds the count while the pupil is asked whether to quit.
// Returns whether it was running, i.e. whether it must be resumed.
bool PauseCount(ExerciseControls& controls);
void ResumeCount(ExerciseControls& controls);

// Whole seconds taken so far, as reported on success.
int SecondsTaken(const ExerciseControls& controls);

}  // namespace vertiso
