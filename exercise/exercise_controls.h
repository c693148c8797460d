#pragma once

#include <string>

namespace vertiso {

enum class TriangleKind { Isosceles, Equilateral, RightAngled };

// The exercise keeps its state in the window's own controls: the timer's
// on/off state is the running flag, the progress bar's position the count of
// half-seconds, the three check boxes the results. The rules reach them only
// through this interface, which the window implements and tests fake.
class ExerciseControls {
 public:
  virtual ~ExerciseControls() = default;

  virtual bool TimerOn() const = 0;
  // On from off starts a full period (the front-end starts its TickSchedule
  // then); on when on, or off when off, changes nothing.
  virtual void SetTimerOn(bool on) = 0;

  virtual int Elapsed() const = 0;
  virtual void SetElapsed(int halfSeconds) = 0;

  virtual bool Result(TriangleKind kind) const = 0;
  virtual void SetResult(TriangleKind kind, bool obtained) = 0;

  // Modal: returns once the pupil has dismissed the message. Ticks keep
  // coming while it is open. "\r" inside the text breaks the line.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace vertiso
