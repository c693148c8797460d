// The exercise's page, as TForm1 is the desktop's window: the page script
// calls these handlers with the pupil's actions, and they pass them on to
// the pupil's session, which reaches the page's controls and board through
// page.h.
#include <emscripten.h>

#include <cstdint>

#include "exercise_session.h"
#include "page.h"
#include "page_board.h"
#include "page_controls.h"

namespace {

struct Form {
  PageControls controls;
  PageBoard board;
  vertiso::ExerciseSession session{controls, board};
};

Form& Form1() {
  static Form form;
  return form;
}

vertiso::ExerciseSession& Session() { return Form1().session; }

}  // namespace

extern "C" {

// A fresh exercise on a page just opened, or opened again from the closing
// screen. A seed replays the same deals; without one, each opening differs.
EMSCRIPTEN_KEEPALIVE void FormCreate(int seeded, std::uint32_t seed) {
  Session().Start(seeded ? vertiso::RandomSource(seed) : vertiso::RandomSource::SeededFromClock());
}

// The board was painted navy from nothing: the triangle goes on it.
EMSCRIPTEN_KEEPALIVE void DrawTriplet() { Session().Paint(); }

// "Encore".
EMSCRIPTEN_KEEPALIVE void SpeedButton2Click() { Session().Encore(); }

// "Quitter", or the closing screen asked for.
EMSCRIPTEN_KEEPALIVE void FormCloseQuery() {
  Session().CloseQuery([](bool closes) {
    if (closes) page::CloseForm();
  });
}

EMSCRIPTEN_KEEPALIVE void QuestionAnswered(int yes) { Form1().controls.QuestionAnswered(yes != 0); }

// A press on the board: the mouse (kind 0) with its reach, a finger or a
// pen (kind 1) with theirs.
EMSCRIPTEN_KEEPALIVE void TableauBleuPointerDown(int x, int y, int kind) {
  Session().Press(x, y, kind ? vertiso::PointerKind::Finger : vertiso::PointerKind::Mouse);
}

EMSCRIPTEN_KEEPALIVE void TableauBleuPointerMove(int x, int y) { Session().Move(x, y); }

EMSCRIPTEN_KEEPALIVE void TableauBleuPointerUp() { Session().Release(); }

EMSCRIPTEN_KEEPALIVE void TableauBleuPointerCancel() { Session().CancelPointer(); }

// A key on the board, named by its BoardKey's number; 1 when it meant
// something there.
EMSCRIPTEN_KEEPALIVE int TableauBleuKeyDown(int key, int shift, int command, int repeated) {
  const bool known = key >= 0 && key <= static_cast<int>(vertiso::BoardKey::Enter);
  const vertiso::KeyStroke stroke{known ? static_cast<vertiso::BoardKey>(key) : vertiso::BoardKey::Other, shift != 0,
                                  command != 0, repeated != 0};
  return Session().KeyDown(stroke) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void TimerChronoTimer() { Session().TimerFired(); }

EMSCRIPTEN_KEEPALIVE void MessageClosed(int id) { Form1().controls.MessageClosed(id); }

}  // extern "C"
