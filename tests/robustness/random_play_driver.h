#pragma once

// The random play's driver of the real window: each event goes to the
// window the way the window system would bring it, and to the model; each
// modal box is met as the seed plans it; after every event the window must
// show what the model says, and tell a screen reader what the model says.
//
// Mouse events enter through the window system's path, so that Qt routes
// them the way it routes a real pointer: the widget under the pointer takes
// the first press and keeps every event until the last button is up. Two
// fingers on a touch screen and the keyboard take the same path. Points
// beyond what a pointer can report are sent to the board directly, or passed
// to the public handlers. Timer ticks are the tick handler, called here: the
// real 500 ms timer runs (its on/off state is the exercise's) but its ticks
// are held back, so nothing depends on the clock. Modal boxes are answered
// from a zero-time timer, after a few ticks chosen from the seed.

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "box_answerer.h"
#include "exercise_model.h"
#include "heard_by_screen_reader.h"
#include "random_play_event.h"
#include "tform1.h"
#include "window_pointer.h"

class QAbstractButton;

namespace random_play {

struct Outcome {
  std::string failure;  // empty: every check passed
  std::size_t events = 0;  // events applied up to and including the failing one
};

// Who gets the pointer's events while a button is down: the widget that took
// the first press. A modal box takes the mouse away from it: until every
// button is up, presses go to the widget under the pointer and nothing else
// reaches anyone ("Lost").
enum class Grabber { None, Board, Other, Lost };

class WindowDriver {
 public:
  WindowDriver(std::uint64_t seed, bool trace);
  ~WindowDriver();

  // Applies one event to the window and to the model; returns "" or what went wrong.
  std::string Apply(const Event& e);
  // Whether the event can happen now (a button goes down only when up, ...).
  bool Applicable(const Event& e) const;

  const vmodel::ExerciseModel& Model() const { return *model_; }
  Qt::MouseButtons Buttons() const { return pointer_.Buttons(); }
  int Fingers() const { return fingers_; }

  struct Stats {
    std::map<std::string, int> boxes;   // boxes opened, by their text's start
    std::map<std::string, int> phases;  // phase after each event
    std::map<std::string, int> holders;  // what held a vertex after each event
  } stats;

 private:
  void Send(const Event& e);
  void AfterEvent();
  void Count();

  // Boxes, met as their plan says.
  void TicksUnder(const SeenBox& box);
  BoxReply PlannedReply(const SeenBox& box);
  std::vector<vmodel::Shown> Opened() const;

  // Windows.
  void OpenWindow();
  void DropWindow();
  void Reopen();
  void Activate();
  vmodel::Triangle Dealt() const;

  // The pupil's hands (random_play_input.cpp): the pointer through the window
  // system and what reaches the board directly, fingers on a touch screen,
  // keys to the board once Tab gave it the focus.
  void ResetInput();
  void RealMove(QPointF p);
  void RealPress(Qt::MouseButton button, QPointF p);
  void RealRelease(Qt::MouseButton button, QPointF p);
  void FarEvent(const Event& e);
  void CallHandler(const Event& e);
  void Tick();
  void Finger(const Event& e);
  void FingerToModel(const Event& e, QPoint at);
  void CancelTouch();
  void Keys(const Event& e);
  void Stroke(int key, Qt::KeyboardModifiers modifiers, bool repeat);
  void KeyToModel(int key, Qt::KeyboardModifiers modifiers, bool repeat);

  // The top panel's buttons, the help and the window (random_play_buttons.cpp).
  void Trigger(const char* name, Qt::Key key, int via);
  void Shortcut(QAbstractButton* button, Qt::Key key);
  void Encore(int via);
  void Help(int via);
  bool HelpWindowShown() const;
  void CloseHelp();
  void Close(int via);
  void Resize(const Event& e);

  // What the window shows against what the model says (random_play_checks.cpp).
  std::string Check();
  std::string Oddities();
  std::string BoxesAgainstModel();
  std::string SaidAgainstModel();
  std::string ControlsAgainstModel() const;
  std::string VerticesAgainstModel() const;
  std::string Sizes() const;
  std::string CheckPixels();

  std::uint64_t seed_;
  bool trace_;
  std::unique_ptr<BoxAnswerer> answerer_;
  std::vector<std::string> boxLog_;  // how each box was met, for the trace
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<HeardByScreenReader> heard_;  // what the window told a screen reader
  QWidget* board_ = nullptr;
  QSize fixedSize_;
  std::unique_ptr<vmodel::ExerciseModel> model_;
  std::uint64_t modelBoxes_ = 0;
  std::uint64_t windows_ = 0;
  WindowPointer pointer_{nullptr};
  Grabber grabber_ = Grabber::None;
  bool releaseReachedBoard_ = false;
  std::optional<QTest::QTouchEventSequence> touch_;
  int fingers_ = 0;      // bit n: finger n is down
  int followed_ = -1;    // the finger the board follows, if any
  QPoint fingerAt_[2];   // where each finger last was, on the board
  bool keyHold_ = false;  // the vertex held was taken by its letter
  std::string dealFailure_;
  std::string oddity_;
};

// Replays a given list on a fresh window (skipping events that cannot
// happen at their turn).
Outcome PlayList(std::uint64_t seed, const std::vector<Event>& events);

}  // namespace random_play
