#pragma once

#include "exercise_controls.h"

class ChronoTimer;
class QCheckBox;
class QProgressBar;
class QWidget;

// The exercise's state as the window shows it: the timer is the running
// flag, the progress bar the count, the check boxes the results.
class WindowControls : public vertiso::ExerciseControls {
 public:
  struct Parts {
    ChronoTimer* timer;
    QProgressBar* count;
    QCheckBox* isosceles;
    QCheckBox* equilateral;
    QCheckBox* rightAngled;
    QWidget* messageOwner;
  };

  explicit WindowControls(const Parts& parts) : parts_(parts) {}

  bool TimerOn() const override;
  void SetTimerOn(bool on) override;
  int Elapsed() const override;
  void SetElapsed(int halfSeconds) override;
  bool Result(vertiso::TriangleKind kind) const override;
  void SetResult(vertiso::TriangleKind kind, bool obtained) override;
  void ShowMessage(const std::string& text, vertiso::AfterMessage then) override;

  // How many boxes were shown so far.
  int MessagesShown() const { return messagesShown_; }

 private:
  QCheckBox* BoxOf(vertiso::TriangleKind kind) const;

  Parts parts_;
  int messagesShown_ = 0;
};
