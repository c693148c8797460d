#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vertiso {

enum class TriangleKind { Isosceles, Equilateral, RightAngled };

// A reading of a monotonic clock (one that the system never sets back or
// forward), in milliseconds since any fixed instant the front-end likes.
using Milliseconds = std::chrono::milliseconds;

// What the exercise goes on with once the pupil has read a message.
using AfterMessage = std::function<void()>;

// What it goes on with once the pupil has answered a question: true for yes.
using AfterAnswer = std::function<void(bool yes)>;

// For a message after which the exercise has nothing left to do.
inline void NothingMore() {}

// The exercise keeps its state in the window's own controls: the timer's
// on/off state is the running flag, the progress bar's position the count of
// half-seconds, the three check boxes the results. The rules reach them only
// through this interface, which the window implements and tests fake.
class ExerciseControls {
 public:
  virtual ~ExerciseControls() = default;

  virtual bool TimerOn() const = 0;
  // On from off starts a full period; on when on, or off when off, changes
  // nothing.
  virtual void SetTimerOn(bool on) = 0;

  virtual int Elapsed() const = 0;
  virtual void SetElapsed(int halfSeconds) = 0;

  virtual bool Result(TriangleKind kind) const = 0;
  virtual void SetResult(TriangleKind kind, bool obtained) = 0;

  // Modal: calls `then` once the pupil has dismissed the message, and
  // nothing else of the exercise happens in between but ticks, which keep
  // coming while it is open. A front-end whose box blocks until it closes
  // (the desktop's) calls `then` before returning; one that cannot block
  // (a web page's) returns at once and calls it when its box closes, so
  // `then` must not rely on anything but the controls, which live as long
  // as the front-end. "\r" inside the text breaks the line.
  virtual void ShowMessage(const std::string& text, AfterMessage then) = 0;

  // The same for a question with the buttons Yes and No; `answered` gets
  // true only for Yes (closing the box otherwise counts as No).
  virtual void AskYesNo(const std::string& text, AfterAnswer answered) = 0;

  // The timer's clock, and its next firing: the count follows the clock, so
  // the front-end's timer only has to wake the exercise up, once, after
  // `delay`; each call replaces the one before. Off, it stays asleep.
  virtual Milliseconds Now() const = 0;
  virtual void WakeTimerIn(Milliseconds delay) = 0;
};

}  // namespace vertiso
