/*
 * Carries calls from the rules to the page's script as plain numbers and byte ranges, and brings
 * its answers back as C++ types. The functions in namespace page wrap the page_ imports: flags
 * cross as 0 or 1, enums as their numbers, texts as an address and a byte count. Nothing is kept
 * here between calls, so the clock, timer flag, count, results and board size are asked of the
 * page each time.
 */
#include "page.h"

#include "announcements.h"
#include "board_view.h"
#include "time_texts.h"

#include <string_view>

// Each of these is a function of the page script's (pageForRules, controls.js),
// given to the WebAssembly when the page instantiates it. Texts go as their
// UTF-8 bytes in the module's memory, and their length.
#define PAGE_FUNCTION(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {
// The quoted names are a contract with controls.js: WebAssembly refuses to instantiate a module
// when a function it imports is missing, so a rename has to be made on both sides.
PAGE_FUNCTION("now") double page_now();
PAGE_FUNCTION("timerOn") int page_timer_on();
PAGE_FUNCTION("setTimerOn") void page_set_timer_on(int on);
PAGE_FUNCTION("wakeTimerIn") void page_wake_timer_in(double milliseconds);
PAGE_FUNCTION("elapsed") int page_elapsed();
PAGE_FUNCTION("setElapsed") void page_set_elapsed(int halfSeconds, const char* spoken, int length);
PAGE_FUNCTION("result") int page_result(int kind);
PAGE_FUNCTION("setResult") void page_set_result(int kind, int obtained);
PAGE_FUNCTION("openMessage") void page_open_message(const char* text, int length, int id);
PAGE_FUNCTION("askYesNo") void page_ask_yes_no(const char* text, int length);
PAGE_FUNCTION("closeForm") void page_close_form();
PAGE_FUNCTION("boardWidth") int page_board_width();
PAGE_FUNCTION("boardHeight") int page_board_height();
PAGE_FUNCTION("traceTriplet")
void page_trace_triplet(unsigned colour, const char* names, int length, int ax, int ay, int bx, int by, int cx,
                        int cy, int marked, int markRadius);
PAGE_FUNCTION("writeLabel")
void page_write_label(unsigned colour, const char* text, int length, int x, int y, int characterWidth);
PAGE_FUNCTION("showBoard") void page_show_board();
PAGE_FUNCTION("describeBoard") void page_describe_board(const char* text, int length);
PAGE_FUNCTION("say") void page_say(const char* text, int length);
PAGE_FUNCTION("setText") void page_set_text(int which, const char* text, int length);
PAGE_FUNCTION("setTimeLimit") void page_set_time_limit(int fullCount, int limited);
PAGE_FUNCTION("tellTeacher") void page_tell_teacher(const char* text, int length);
}

namespace page {
namespace {

// Counts bytes, not letters, as decoding UTF-8 needs: "é" counts 2.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::chrono::milliseconds Now() {
  // The page's clock can give fractions of a millisecond, and the cast drops them: 1234.9 becomes
  // 1234.
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(page_now()));
}

bool TimerOn() { return page_timer_on() != 0; }
void SetTimerOn(bool on) { page_set_timer_on(on ? 1 : 0); }
// Sent as a double because a 64-bit integer would reach the script as a BigInt, which does not mix
// with its ordinary numbers.
void WakeTimerIn(std::chrono::milliseconds delay) { page_wake_timer_in(static_cast<double>(delay.count())); }
int Elapsed() { return page_elapsed(); }
void SetElapsed(int halfSeconds, vertiso::TimeLimit limit) {
  // This string is gone when the function returns, so the page has to read its bytes during the
  // call.
  const std::string spoken = vertiso::announcements::Elapsed(halfSeconds, limit);
  page_set_elapsed(halfSeconds, spoken.data(), Length(spoken));
}
bool Result(vertiso::TriangleKind kind) { return page_result(static_cast<int>(kind)) != 0; }
void SetResult(vertiso::TriangleKind kind, bool obtained) { page_set_result(static_cast<int>(kind), obtained ? 1 : 0); }
void OpenMessage(const std::string& text, int id) { page_open_message(text.data(), Length(text), id); }
void AskYesNo(const std::string& text) { page_ask_yes_no(text.data(), Length(text)); }
void CloseForm() { page_close_form(); }
vertiso::BoardSize BoardSize() { return {page_board_width(), page_board_height()}; }

void TraceTriplet(const vertiso::TTriplet& t, vertiso::TColor colour, int marked) {
  // Vertices are numbered from 1. Their names go as one text with nothing between them, in the
  // same order as the three coordinate pairs.
  const std::string names = t[1].Name + t[2].Name + t[3].Name;
  page_trace_triplet(colour, names.data(), Length(names), t[1].X, t[1].Y, t[2].X, t[2].Y, t[3].X, t[3].Y, marked,
                     vertiso::kHeldMarkRadius);
}

void WriteLabel(const vertiso::BoardLabel& label, vertiso::TColor colour) {
  page_write_label(colour, label.text.data(), Length(label.text), label.X, label.Y, vertiso::kLabelCharWidth);
}

void ShowBoard() { page_show_board(); }
void DescribeBoard(const std::string& description) { page_describe_board(description.data(), Length(description)); }
void Say(const std::string& text) { page_say(text.data(), Length(text)); }

// setText's first argument: which of the page's texts (controls.js).
enum class PageText { Title, Instructions, InstructionSentences, Exercise, TimeBar };

void ShowSettings(const vertiso::TeacherSettings& settings) {
  namespace texts = vertiso::time_texts;
  // A text is chosen by its place in PageText, from Title at 0 to TimeBar at 4, so moving an entry
  // changes the numbers controls.js has to know.
  const auto set = [](PageText which, const std::string& text) {
    page_set_text(static_cast<int>(which), text.data(), Length(text));
  };
  set(PageText::Title, texts::Caption(settings));
  const vertiso::TimeLimit limit = settings.time;
  std::string lines;
  for (const std::string& line : texts::InstructionLines(limit)) lines += (lines.empty() ? "" : "\n") + line;
  set(PageText::Instructions, lines);
  set(PageText::InstructionSentences, texts::InstructionSentences(limit));
  set(PageText::Exercise, texts::ExerciseDescription(limit));
  set(PageText::TimeBar, texts::TimeBarDescription(limit));
  // The full count goes ahead of the count, so the page already has it when SetElapsed puts the
  // count at 0 and renews the spoken text for this limit.
  page_set_time_limit(limit.FullCount(), limit.Limited() ? 1 : 0);
  SetElapsed(0, limit);
}

void TellTeacher(const std::string& text) { page_tell_teacher(text.data(), Length(text)); }

}  // namespace page
