#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board_keys.h"
#include "board_view.h"
#include "chronometer.h"
#include "exercise_controls.h"
#include "measures.h"
#include "random_source.h"
#include "teacher_settings.h"
#include "triangle_board.h"

namespace vertiso {

// The pupil's session: what each thing the pupil does to the exercise does,
// in which order, whatever the front-end. A front-end turns its events into
// these actions and draws; the session applies the rules and reaches the
// front-end only through its controls and its view of the board.
//
// It keeps the triangle, the deal and the half-seconds' schedule: the
// front-end's timer only wakes it up, and its clock says what time it is.
class ExerciseSession {
 public:
  ExerciseSession(ExerciseControls& controls, BoardView& view, TeacherSettings settings = {});
  ExerciseSession(const ExerciseSession&) = delete;
  ExerciseSession& operator=(const ExerciseSession&) = delete;
  ~ExerciseSession();

  // A fresh exercise, its triangles dealt from `random` from now on.
  void Start(RandomSource random);
  // The board was painted from nothing: the triangle goes on it.
  void Paint();

  // The pupil's hands on the board, in board pixels. Every mouse button
  // presses, moves and releases alike; a finger or a pen reaches further.
  // Where the teacher allows moving without dragging, a press and a release
  // on a vertex that barely moved hold it, and the next press takes it there.
  void Press(std::int64_t x, std::int64_t y, PointerKind kind);
  void Move(std::int64_t x, std::int64_t y);
  void Release();
  // The pointer was taken from the board without being released there (the
  // system cancelled a touch, a box took the mouse): the vertex held is let
  // go, and nothing is judged.
  void CancelPointer();
  // A key pressed while the board has the focus; true when it means
  // something there, so that the front-end does nothing else with it.
  bool KeyDown(const KeyStroke& stroke);

  // "Encore": a new triangle, unless an exercise runs.
  void Encore();
  // The pupil asks to close: `decided` gets whether to close, at once while
  // no exercise runs, else once the pupil has answered the quit question.
  void CloseQuery(std::function<void(bool closes)> decided);
  // The front-end's timer woke up, however late.
  void TimerFired();

  const TBoard& Board() const { return board_; }
  const TeacherSettings& Settings() const { return settings_; }
  // The vertex the board marks as held without a pointer on it (by a key,
  // or a press and release): 0 for none.
  int MarkedVertex() const { return marked_ ? board_.DragIndex : 0; }
  // The measures the board shows, from the last judged release until the
  // next press or the next triangle; empty when it shows none.
  const std::optional<TriangleMeasures>& MeasuresShown() const { return measures_; }

 private:
  class Rules;

  void NewTriplet();
  void Describe();
  void AnnounceHold();
  void HoldByKey(int number);
  void Nudge(std::int64_t dx, std::int64_t dy);
  void Mark(bool shown);
  void TakeHeldTo(std::int64_t x, std::int64_t y);
  bool Wobbled(std::int64_t x, std::int64_t y) const;
  void CatchUp();
  void ShowMeasures();
  void WriteMeasures(TColor colour);
  void EraseMeasures();
  template <typename Change>
  void EraseAndRedraw(Change change);

  ExerciseControls& controls_;
  BoardView& view_;
  const TeacherSettings settings_;
  std::unique_ptr<Rules> rules_;
  RandomSource random_{0};
  TBoard board_;  // Triplet, TraceColor and DragIndex
  TickSchedule schedule_;
  int boxesOpened_ = 0;
  bool marked_ = false;
  // A press that held a vertex, which its release will keep held unless the
  // pointer really moved in between.
  struct PendingTap {
    std::int64_t x = 0;
    std::int64_t y = 0;
    PointerKind kind = PointerKind::Mouse;
  };
  std::optional<PendingTap> tap_;
  std::optional<TriangleMeasures> measures_;
};

}  // namespace vertiso
