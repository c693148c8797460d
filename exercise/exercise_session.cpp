#include "exercise_session.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "announcements.h"
#include "board_description.h"
#include "messages.h"
#include "triangle_judge.h"

namespace vertiso {

// The front-end's controls as the rules reach them through the session,
// which adds what every front-end needs around them: the half-seconds'
// schedule when the timer goes on, a box that lets go of the vertex held
// and counts the time spent reading it, and a screen reader told of a tick
// and of the time left.
class ExerciseSession::Rules : public ExerciseControls {
 public:
  Rules(ExerciseSession& session, ExerciseControls& front) : session_(session), front_(front) {}

  bool TimerOn() const override { return front_.TimerOn(); }
  void SetTimerOn(bool on) override {
    const bool starting = on && !front_.TimerOn();
    front_.SetTimerOn(on);
    if (!starting) return;
    session_.schedule_.Start(front_.Now());
    front_.WakeTimerIn(kTickPeriod);
  }

  int Elapsed() const override { return front_.Elapsed(); }
  void SetElapsed(int halfSeconds) override {
    front_.SetElapsed(halfSeconds);
    const TimeLimit limit = session_.settings_.time;
    if (front_.TimerOn() && announcements::IsTimeMilestone(halfSeconds, limit))
      session_.view_.Say(announcements::TimeLeft(*this, limit));
  }

  bool Result(TriangleKind kind) const override { return front_.Result(kind); }
  void SetResult(TriangleKind kind, bool obtained) override {
    front_.SetResult(kind, obtained);
    if (obtained) session_.view_.Say(announcements::Obtained(kind));
  }

  // A box takes the pointer from the board: the vertex held is let go
  // without judging, since the pupil released nothing on the board; else it
  // would follow the pointer once the box is closed, with no button down.
  void ShowMessage(const std::string& text, AfterMessage then) override {
    ++session_.boxesOpened_;
    session_.CancelPointer();
    // The time spent reading counts, even if the timer is late to say so:
    // what follows a box (a kind ticked only while time remains, the
    // seconds reported on success) reads the count as it stands.
    front_.ShowMessage(text, [this, then = std::move(then)] {
      session_.CatchUp();
      then();
    });
  }

  void AskYesNo(const std::string& text, AfterAnswer answered) override {
    session_.CancelPointer();
    front_.AskYesNo(text, std::move(answered));
  }

  Milliseconds Now() const override { return front_.Now(); }
  void WakeTimerIn(Milliseconds delay) override { front_.WakeTimerIn(delay); }

 private:
  ExerciseSession& session_;
  ExerciseControls& front_;
};

ExerciseSession::ExerciseSession(ExerciseControls& controls, BoardView& view, TeacherSettings settings)
    : controls_(controls), view_(view), settings_(settings), rules_(std::make_unique<Rules>(*this, controls)) {}

ExerciseSession::~ExerciseSession() = default;

void ExerciseSession::Start(RandomSource random) {
  random_ = random;
  NewTriplet();
}

void ExerciseSession::Paint() {
  view_.Trace(board_.Triplet, board_.TraceColor, MarkedVertex());
  if (measures_) WriteMeasures(kMeasuresColour);
}

void ExerciseSession::Press(std::int64_t x, std::int64_t y, PointerKind kind) {
  EraseMeasures();
  ApplyStartRule(*rules_, settings_.time);
  if (settings_.withoutDragging && marked_) return TakeHeldTo(x, y);
  // From here on a pointer holds it, if anything does.
  Mark(false);
  board_.Grab(x, y, kind);
  AnnounceHold();
  tap_.reset();
  if (settings_.withoutDragging && board_.DragIndex != 0) tap_ = PendingTap{x, y, kind};
}

void ExerciseSession::Move(std::int64_t x, std::int64_t y) {
  if (tap_ && Wobbled(x, y)) tap_.reset();
  if (!board_.CanMove(x, y, view_.Size())) return;
  EraseAndRedraw([&] { board_.Move(x, y, view_.Size()); });
}

void ExerciseSession::Release() {
  const bool held = board_.DragIndex != 0;
  // A press and a release that barely moved: the vertex stays held, marked,
  // for the next press to take it; nothing to judge yet.
  if (std::exchange(tap_, std::nullopt) && held) return Mark(true);
  Mark(false);
  board_.Release();
  // Told once the vertex is let go, not at every step of the drag.
  Describe();
  // A release may come before a late timer says that time ran out: the
  // judge must see the count as it stands, and a time-out comes first.
  CatchUp();
  const int boxesBefore = boxesOpened_;
  if (rules_->TimerOn()) {
    // On the board before the judge's box opens, so that the pupil sees why.
    if (settings_.measures) ShowMeasures();
    JudgeTriplet(board_.Triplet, *rules_);
  }
  // A box says what the release earned; without one, a vertex let go is told
  // by the sides it makes, and the angle where the board shows it.
  if (!held || boxesOpened_ != boxesBefore) return;
  view_.Say(measures_ ? announcements::Measures(board_.Triplet, *measures_) : announcements::Sides(board_.Triplet));
}

void ExerciseSession::CancelPointer() {
  tap_.reset();
  if (board_.DragIndex == 0) return;
  Mark(false);
  board_.Release();
  Describe();  // no longer "held"
}

bool ExerciseSession::KeyDown(const KeyStroke& stroke) {
  // Alt goes to the buttons' shortcuts; Control and Meta mean nothing here.
  if (stroke.command) return false;
  // Taking hold, letting go and telling the time happen once a stroke,
  // however long the key is held down; only the arrows repeat.
  const std::int64_t step = stroke.shift ? 10 : 1;
  switch (stroke.key) {
    case BoardKey::A:
    case BoardKey::B:
    case BoardKey::C:
      if (!stroke.repeated) HoldByKey(static_cast<int>(stroke.key) - static_cast<int>(BoardKey::A) + 1);
      return true;
    case BoardKey::Space:
    case BoardKey::Enter:
      if (!stroke.repeated) Release();
      return true;
    case BoardKey::T:
      if (!stroke.repeated) view_.Say(announcements::TimeLeft(*rules_, settings_.time));
      return true;
    case BoardKey::Left: Nudge(-step, 0); return true;
    case BoardKey::Right: Nudge(step, 0); return true;
    case BoardKey::Up: Nudge(0, -step); return true;
    case BoardKey::Down: Nudge(0, step); return true;
    case BoardKey::Other: return false;
  }
  return false;
}

void ExerciseSession::Encore() {
  if (!MayDealNewExercise(*rules_)) return;
  EraseMeasures();
  EraseAndRedraw([this] { NewTriplet(); });
  view_.Say(announcements::NewTriangle(board_.Triplet));
}

void ExerciseSession::CloseQuery(std::function<void(bool closes)> decided) {
  CatchUp();  // the time before the question counts
  if (!PauseCount(*rules_)) return decided(true);
  rules_->AskYesNo(messages::kQuitQuestion, [this, decided = std::move(decided)](bool yes) {
    if (!yes) ResumeCount(*rules_);
    decided(yes);
  });
}

void ExerciseSession::TimerFired() { CatchUp(); }

void ExerciseSession::NewTriplet() {
  vertiso::NewTriplet(board_, view_.Size(), random_, *rules_);
  Describe();
}

void ExerciseSession::Describe() { view_.Describe(BoardDescription(board_.Triplet)); }

// Said while a vertex is held, in place of the board's description, which
// comes back once it is let go.
void ExerciseSession::AnnounceHold() {
  if (board_.DragIndex < 1) return;
  const std::string held = HeldVertexDescription(board_.Triplet[board_.DragIndex]);
  view_.Describe(held);
  view_.Say(held);
}

// As a press on the vertex: the one held before is let go, and judged, first.
void ExerciseSession::HoldByKey(int number) {
  if (board_.DragIndex == number) return;
  if (board_.DragIndex != 0) Release();
  EraseMeasures();  // taking hold is a press
  ApplyStartRule(*rules_, settings_.time);
  EraseAndRedraw([&] {
    board_.Hold(number);
    marked_ = true;
  });
  AnnounceHold();
}

// The mark on a vertex held without a pointer on it, drawn and erased with
// the triangle; nothing drawn when it does not change.
void ExerciseSession::Mark(bool shown) {
  if (marked_ == shown) return;
  if (board_.DragIndex == 0) {
    marked_ = shown;
    return;
  }
  EraseAndRedraw([&] { marked_ = shown; });
}

// The second press of a move without dragging: the vertex held goes there,
// as far as the drag area lets it, and the pointer holds it from now on, so
// that its release lets go and is judged.
void ExerciseSession::TakeHeldTo(std::int64_t x, std::int64_t y) {
  EraseAndRedraw([&] {
    marked_ = false;
    board_.Move(x, y, view_.Size());
  });
}

// Whether the pointer went further from its press than a hand's tremor, or a
// fingertip's roll, would take it: then it drags.
bool ExerciseSession::Wobbled(std::int64_t x, std::int64_t y) const {
  const std::int64_t allowed = tap_->kind == PointerKind::Mouse ? 3 : 8;
  return std::abs(x - tap_->x) > allowed || std::abs(y - tap_->y) > allowed;
}

void ExerciseSession::Nudge(std::int64_t dx, std::int64_t dy) {
  if (board_.DragIndex < 1) return;
  EraseAndRedraw([&] { board_.Nudge(dx, dy, view_.Size()); });
  view_.Say(announcements::VertexPlace(board_.Triplet[board_.DragIndex]));
}

void ExerciseSession::CatchUp() {
  schedule_.CatchUp(controls_.Now(), *rules_, settings_.time);
  if (rules_->TimerOn()) controls_.WakeTimerIn(std::min(schedule_.UntilDue(controls_.Now()), kTickPeriod));
}

// The measures of the triangle as it was released, written beside it.
void ExerciseSession::ShowMeasures() {
  EraseMeasures();
  measures_ = MeasureTriangle(board_.Triplet, view_.Size());
  WriteMeasures(kMeasuresColour);
  view_.ShowTraced();
}

void ExerciseSession::WriteMeasures(TColor colour) {
  for (const BoardLabel& label : measures_->labels) view_.Write(label, colour);
}

// Written over in the board's colour, which may wipe out a piece of the
// triangle under them: it is drawn again, and the board holds it alone.
void ExerciseSession::EraseMeasures() {
  if (!measures_) return;
  WriteMeasures(clNavy);
  measures_.reset();
  view_.Trace(board_.Triplet, board_.TraceColor, MarkedVertex());
  view_.ShowTraced();
}

// The one way the triangle changes on screen: drawn over in the board's own
// colour, changed, drawn again in yellow, and shown before returning.
template <typename Change>
void ExerciseSession::EraseAndRedraw(Change change) {
  EraseMeasures();  // measures of another triangle than the one that follows
  board_.TraceColor = clNavy;
  view_.Trace(board_.Triplet, board_.TraceColor, MarkedVertex());
  board_.TraceColor = clYellow;
  change();
  view_.Trace(board_.Triplet, board_.TraceColor, MarkedVertex());
  view_.ShowTraced();
}

}  // namespace vertiso
