#pragma once

#include <map>

#include "chronometer.h"
#include "exercise_controls.h"

// The exercise's state as the page shows it: its timer is the running flag,
// its progress bar the count, its check boxes the results.
//
// The timer follows the page's monotonic clock: when it wakes late (a busy
// computer, a tab in the background), every half-second it missed is counted.
//
// A page cannot block while a message box is open: ShowMessage opens the box
// and returns, and what the exercise does once the pupil has read it waits
// here until the page says the box closed. Ticks go on meanwhile, and a box
// may open over one still open (the time-out over an award's message).
class PageControls : public vertiso::ExerciseControls {
 public:
  bool TimerOn() const override;
  void SetTimerOn(bool on) override;
  int Elapsed() const override;
  void SetElapsed(int halfSeconds) override;
  bool Result(vertiso::TriangleKind kind) const override;
  void SetResult(vertiso::TriangleKind kind, bool obtained) override;
  void ShowMessage(const std::string& text, vertiso::AfterMessage then) override;

  // How many boxes ShowMessage has opened so far.
  int MessagesShown() const { return lastId_; }

  // Counts every half-second due by now: when the page's timer wakes, and
  // wherever the rules go on to read the count (before a release is judged,
  // before the quit question pauses it), in case the timer is late.
  void CatchUp();

  // The pupil closed the box that ShowMessage opened under this id.
  void MessageClosed(int id);

 private:
  void WakeForNextTick();

  vertiso::TickSchedule schedule_;
  int lastId_ = 0;
  std::map<int, vertiso::AfterMessage> waiting_;
};
