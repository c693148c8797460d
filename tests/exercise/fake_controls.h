#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chronometer.h"
#include "exercise_controls.h"

namespace vertiso::testing {

// Stands in for the window's timer, progress bar, check boxes and message box.
// A test may act while a message is "open" through whileMessageOpen, the way
// ticks keep arriving under a real modal box. The log keeps every change made
// through the interface, in order, so that a test can check what came first.
// Its timer keeps a TickSchedule on a clock that only the test moves (`now`).
class FakeControls : public ExerciseControls {
 public:
  bool TimerOn() const override { return timerOn; }
  void SetTimerOn(bool on) override {
    if (on && !timerOn) {
      ++periodsStarted;
      schedule.Start(now);
    }
    timerOn = on;
    log.push_back(on ? "timer on" : "timer off");
  }
  int Elapsed() const override { return elapsed; }
  void SetElapsed(int halfSeconds) override {
    elapsed = halfSeconds;
    log.push_back("count " + std::to_string(halfSeconds));
  }
  bool Result(TriangleKind kind) const override { return results[Index(kind)]; }
  void SetResult(TriangleKind kind, bool obtained) override {
    results[Index(kind)] = obtained;
    log.push_back(std::string(obtained ? "set " : "clear ") + Name(kind));
  }
  // Closes at once, as the desktop's blocking box returns: what the test
  // does while it is open comes first, then the exercise goes on.
  void ShowMessage(const std::string& text, AfterMessage then) override {
    messages.push_back(text);
    log.push_back("message");
    if (whileMessageOpen) {
      auto act = std::move(whileMessageOpen);
      whileMessageOpen = nullptr;
      act();
    }
    then();
  }
  // The rules alone never ask; the pupil's session has fakes of its own.
  void AskYesNo(const std::string&, AfterAnswer) override {}
  Milliseconds Now() const override { return now; }
  void WakeTimerIn(Milliseconds) override {}

  void SetAll(bool iso, bool equi, bool rect) {
    results = {iso, equi, rect};
  }

  // The timer fires at `when`, however late that is.
  void FireAt(Milliseconds when) {
    now = when;
    schedule.CatchUp(now, *this);
  }

  static std::size_t Index(TriangleKind kind) { return static_cast<std::size_t>(kind); }
  static const char* Name(TriangleKind kind) {
    switch (kind) {
      case TriangleKind::Isosceles: return "iso";
      case TriangleKind::Equilateral: return "equi";
      case TriangleKind::RightAngled: return "rect";
    }
    return "?";
  }

  bool timerOn = false;
  int periodsStarted = 0;
  Milliseconds now{0};
  TickSchedule schedule;
  int elapsed = 0;
  std::array<bool, 3> results{};
  std::vector<std::string> messages;
  std::vector<std::string> log;
  std::function<void()> whileMessageOpen;
};

}  // namespace vertiso::testing
