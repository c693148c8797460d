#pragma once

#include <map>

#include "exercise_controls.h"
#include "teacher_settings.h"

// The exercise's state as the page shows it: its timer is the running flag,
// its progress bar the count, its check boxes the results.
//
// A page cannot block while a box is open: ShowMessage and AskYesNo open the
// box and return, and what the exercise does once the pupil has read or
// answered it waits here until the page says the box closed. Ticks go on
// meanwhile, and a box may open over one still open (the time-out over an
// award's message).
class PageControls : public vertiso::ExerciseControls {
 public:
  bool TimerOn() const override;
  void SetTimerOn(bool on) override;
  int Elapsed() const override;
  void SetElapsed(int halfSeconds) override;
  bool Result(vertiso::TriangleKind kind) const override;
  void SetResult(vertiso::TriangleKind kind, bool obtained) override;
  void ShowMessage(const std::string& text, vertiso::AfterMessage then) override;
  void AskYesNo(const std::string& text, vertiso::AfterAnswer answered) override;
  vertiso::Milliseconds Now() const override;
  void WakeTimerIn(vertiso::Milliseconds delay) override;

  // The pupil closed the box that ShowMessage opened under this id.
  void MessageClosed(int id);
  // The pupil answered the question that AskYesNo opened.
  void QuestionAnswered(bool yes);

  // The time the teacher gave, as the progress bar tells it.
  void SetTimeLimit(vertiso::TimeLimit limit) { limit_ = limit; }

 private:
  vertiso::TimeLimit limit_;
  int lastId_ = 0;
  std::map<int, vertiso::AfterMessage> waiting_;
  vertiso::AfterAnswer answered_;
};
