// The exercise's page, as TForm1 is the desktop's window: it holds the
// triangle and turns what the pupil does on the page into the exercise's
// rules. The page script calls these handlers; they reach the page's
// controls and board through page.h.
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "announcements.h"
#include "board_description.h"
#include "chronometer.h"
#include "page.h"
#include "page_controls.h"
#include "random_source.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace {

struct Form {
  PageControls controls;
  vertiso::RandomSource random{0};
  vertiso::TBoard board;  // Triplet, TraceColor and DragIndex
};

Form& Form1() {
  static Form form;
  return form;
}

void DescribeBoard() { page::DescribeBoard(announcements::BoardOnArrival(Form1().board.Triplet)); }

// Which vertex is held, said at once to a screen reader.
void AnnounceHold() {
  const vertiso::TBoard& board = Form1().board;
  if (board.DragIndex < 1) return;
  page::Say(vertiso::HeldVertexDescription(board.Triplet[board.DragIndex]));
}

void Trace() { page::TraceTriplet(Form1().board.Triplet, Form1().board.TraceColor); }

// The one way the triangle changes on screen: drawn over in the board's own
// colour, changed, drawn again in yellow, and shown before returning.
template <typename Change>
void EraseAndRedraw(Change change) {
  vertiso::TBoard& board = Form1().board;
  board.TraceColor = vertiso::clNavy;
  Trace();
  board.TraceColor = vertiso::clYellow;
  change();
  Trace();
  page::ShowBoard();
}

void NewTriplet() {
  Form& form = Form1();
  vertiso::NewTriplet(form.board, page::BoardSize(), form.random, form.controls);
  DescribeBoard();
}

}  // namespace

extern "C" {

// A fresh exercise on a page just opened, or opened again from the closing
// screen. A seed replays the same deals; without one, each opening differs.
EMSCRIPTEN_KEEPALIVE void FormCreate(int seeded, std::uint32_t seed) {
  Form1().random = seeded ? vertiso::RandomSource(seed) : vertiso::RandomSource::SeededFromClock();
  NewTriplet();
}

// The board was painted navy from nothing: the triangle goes on it.
EMSCRIPTEN_KEEPALIVE void DrawTriplet() { Trace(); }

// "Encore".
EMSCRIPTEN_KEEPALIVE void SpeedButton2Click() {
  if (!vertiso::MayDealNewExercise(Form1().controls)) return;
  EraseAndRedraw([] { NewTriplet(); });
  page::Say(announcements::NewTriangle(Form1().board.Triplet));
}

// "Quitter", or the closing screen asked for: true when the pupil must first
// confirm, the count being paused meanwhile.
EMSCRIPTEN_KEEPALIVE int FormCloseQuery() {
  Form1().controls.CatchUp();  // the time before the question counts
  return vertiso::PauseCount(Form1().controls) ? 1 : 0;
}

// The answer to the quit question: anything but "Oui" resumes the count.
EMSCRIPTEN_KEEPALIVE void QuitAnswered(int yes) {
  if (!yes) vertiso::ResumeCount(Form1().controls);
}

// A press on the board: the mouse (finger 0) with its reach, a finger or a
// pen (finger 1) with theirs.
EMSCRIPTEN_KEEPALIVE void TableauBleuPointerDown(int x, int y, int finger) {
  vertiso::ApplyStartRule(Form1().controls);
  Form1().board.Grab(x, y, finger ? vertiso::PointerKind::Finger : vertiso::PointerKind::Mouse);
  AnnounceHold();
}

EMSCRIPTEN_KEEPALIVE void TableauBleuPointerMove(int x, int y) {
  vertiso::TBoard& board = Form1().board;
  const vertiso::BoardSize size = page::BoardSize();
  if (!board.CanMove(x, y, size)) return;
  EraseAndRedraw([&] { board.Move(x, y, size); });
}

// A release on the board, or Space or Enter on it: judged while the count runs.
EMSCRIPTEN_KEEPALIVE void TableauBleuPointerUp() {
  Form& form = Form1();
  form.board.Release();
  DescribeBoard();  // told once the vertex is let go, not at every step of the drag
  // The judge sees the count as it stands, and time that ran out ends the exercise first.
  form.controls.CatchUp();
  if (!form.controls.TimerOn()) return;
  const int shown = form.controls.MessagesShown();
  vertiso::JudgeTriplet(form.board.Triplet, form.controls);
  // A box says what the judge found; without one, the sides are said.
  if (form.controls.MessagesShown() == shown) page::Say(announcements::Sides(form.board.Triplet));
}

// The pointer was taken from the board (a box opened, the system cancelled
// a touch): the vertex is let go without judging, since the pupil released
// nothing on the board.
EMSCRIPTEN_KEEPALIVE void TableauBleuPointerCancel() {
  Form1().board.Release();
  DescribeBoard();
}

// A, B or C takes hold of that vertex as a press on it does; the one held
// before is first let go, and judged.
EMSCRIPTEN_KEEPALIVE void TableauBleuKeyHold(int number) {
  vertiso::TBoard& board = Form1().board;
  if (board.DragIndex == number) return;
  if (board.DragIndex != 0) TableauBleuPointerUp();
  vertiso::ApplyStartRule(Form1().controls);
  board.Hold(number);
  AnnounceHold();
}

// An arrow key moves the held vertex by a step, as far as the drag area allows.
EMSCRIPTEN_KEEPALIVE void TableauBleuKeyNudge(int dx, int dy) {
  vertiso::TBoard& board = Form1().board;
  if (board.DragIndex < 1) return;
  EraseAndRedraw([&] { board.Nudge(dx, dy, page::BoardSize()); });
  page::Say(announcements::MovedVertex(board.Triplet[board.DragIndex]));
}

// T on the board: the time left, said to a screen reader.
EMSCRIPTEN_KEEPALIVE void TableauBleuKeyTime() {
  Form1().controls.CatchUp();
  page::Say(announcements::TimeLeft(Form1().controls.Elapsed()));
}

EMSCRIPTEN_KEEPALIVE void TimerChronoTimer() { Form1().controls.CatchUp(); }

EMSCRIPTEN_KEEPALIVE void MessageClosed(int id) { Form1().controls.MessageClosed(id); }

}  // extern "C"
