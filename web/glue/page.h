#pragma once

#include <chrono>
#include <string>

#include "exercise_controls.h"
#include "geo_point.h"
#include "measures.h"
#include "teacher_settings.h"

// What the page offers the rules, as the window's controls and canvas do on
// the desktop. Each call goes to the page script's function of that name
// (pageForRules, controls.js).
namespace page {

// The page's monotonic clock (performance.now()), in milliseconds.
std::chrono::milliseconds Now();

// The timer: its on/off state, and when it should next call TimerChronoTimer.
bool TimerOn();
void SetTimerOn(bool on);
void WakeTimerIn(std::chrono::milliseconds delay);

int Elapsed();
// The progress bar, and what a screen reader says of it.
void SetElapsed(int halfSeconds, vertiso::TimeLimit limit);
bool Result(vertiso::TriangleKind kind);
void SetResult(vertiso::TriangleKind kind, bool obtained);

// Opens a message box that stays open until the pupil closes it; the page
// then calls MessageClosed(id).
void OpenMessage(const std::string& text, int id);
// Opens the question box; the page calls QuestionAnswered once it is answered.
void AskYesNo(const std::string& text);
// Closes the exercise's window, as far as a page can.
void CloseForm();

vertiso::BoardSize BoardSize();
// Draws the triangle on the board's pixels in `colour`, with the mark of a
// vertex held around `marked` (0 for none)...
void TraceTriplet(const vertiso::TTriplet& triplet, vertiso::TColor colour, int marked);
// Writes a label's text on the board's pixels in `colour`, letters only.
void WriteLabel(const vertiso::BoardLabel& label, vertiso::TColor colour);
// ... and puts what was drawn on screen.
void ShowBoard();
void DescribeBoard(const std::string& description);
// Said to a screen reader at once, e.g. which vertex the keyboard holds.
void Say(const std::string& text);

// The teacher's settings wherever the page shows them: the time given in
// every text that says it and in the progress bar, the class in the title.
void ShowSettings(const vertiso::TeacherSettings& settings);
// A part of the link that could not be read, said where the teacher sees it.
void TellTeacher(const std::string& text);

}  // namespace page
