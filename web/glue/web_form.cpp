// The exercise's page, as TForm1 is the desktop's window: the page script
// calls these handlers with the pupil's actions, and they pass them on to
// the pupil's session, which reaches the page's controls and board through
// page.h.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "exercise_session.h"
#include "help_page.h"
#include "link_writing.h"
#include "page.h"
#include "page_board.h"
#include "page_controls.h"
#include "settings_reading.h"
#include "settings_words.h"

namespace {

struct Form {
  PageControls controls;
  PageBoard board;
  // Made afresh at each opening, with the settings of the link it was opened with.
  std::optional<vertiso::ExerciseSession> session;
  vertiso::LinkReading link;
  // A text the page hands the rules, written in their memory, and one they
  // hand back.
  std::string fromPage;
  std::string toPage;
};

Form& Form1() {
  static Form form;
  return form;
}

vertiso::ExerciseSession& Session() { return *Form1().session; }

}  // namespace

extern "C" {

// Room for a text of `length` bytes that the page writes, UTF-8, for the
// next call that reads one.
EMSCRIPTEN_KEEPALIVE char* TextFromPage(int length) {
  Form1().fromPage.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
  return Form1().fromPage.data();
}

// The help page (in TextFromPage) as this page shows it, for the time the
// teacher gave: its length, its bytes at TextToPage().
EMSCRIPTEN_KEEPALIVE int AdaptHelp() {
  Form& form = Form1();
  form.toPage = vertiso::HelpPageFor(form.fromPage, form.link.settings.time, vertiso::Edition::Page);
  return static_cast<int>(form.toPage.size());
}

EMSCRIPTEN_KEEPALIVE const char* TextToPage() { return Form1().toPage.data(); }

// The link's parameters (location.search, in TextFromPage), for the next
// FormCreate: 1 when they named any teacher's setting.
EMSCRIPTEN_KEEPALIVE int ReadLink() {
  Form1().link = vertiso::ReadLink(Form1().fromPage);
  return Form1().link.setsAnything ? 1 : 0;
}

// The link a teacher composes in the help's form: the form's choices, the
// seconds and the class number as typed, on two lines in TextFromPage. Its
// length, and at TextToPage() on three lines: the link's parameters, what of
// the seconds and what of the class number could not be read.
EMSCRIPTEN_KEEPALIVE int ComposeLink(int noLimit, int withoutDragging, int measures) {
  const std::string& typed = Form1().fromPage;
  const auto lineEnd = std::min(typed.find('\n'), typed.size());
  vertiso::LinkChoices choices;
  choices.noLimit = noLimit != 0;
  choices.seconds = typed.substr(0, lineEnd);
  choices.withoutDragging = withoutDragging != 0;
  choices.classNumber = lineEnd < typed.size() ? typed.substr(lineEnd + 1) : std::string();
  choices.measures = measures != 0;
  const vertiso::ComposedLink link = vertiso::ComposeLink(choices);
  const auto sentences = [](const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems) joined += (joined.empty() ? "" : " ") + problem;
    return joined;
  };
  Form1().toPage = link.query + "\n" + sentences(link.secondsProblems) + "\n" + sentences(link.classProblems);
  return static_cast<int>(Form1().toPage.size());
}

// A setting's words where the teacher chooses it (settings_words::Word's
// number): their length, their bytes at TextToPage().
EMSCRIPTEN_KEEPALIVE int SettingWords(int which) {
  const bool known = which >= 0 && which < vertiso::settings_words::kWords;
  Form1().toPage = known ? vertiso::settings_words::Of(static_cast<vertiso::settings_words::Word>(which)) : "";
  return static_cast<int>(Form1().toPage.size());
}

// A fresh exercise on a page just opened, or opened again from the closing
// screen, with the link's settings. A seed replays the same deals; without
// one, the class's triangles, or each opening's own.
EMSCRIPTEN_KEEPALIVE void FormCreate() {
  Form& form = Form1();
  const vertiso::TeacherSettings& settings = form.link.settings;
  form.controls.SetTimeLimit(settings.time);
  form.session.emplace(form.controls, form.board, settings);
  // Untouched, the page's own texts are the exercise's.
  if (settings != vertiso::TeacherSettings()) page::ShowSettings(settings);
  for (const std::string& problem : form.link.problems) page::TellTeacher(problem);
  form.session->Start(form.link.seed ? vertiso::RandomSource(*form.link.seed) : vertiso::DealFor(settings));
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
