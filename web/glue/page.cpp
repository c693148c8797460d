#include "page.h"

#include <emscripten.h>

// Module.page is the page script's object, handed to the module when the page creates it.
EM_JS(double, js_now, (), { return performance.now(); });
EM_JS(int, js_timer_on, (), { return Module.page.timerOn() ? 1 : 0; });
EM_JS(void, js_set_timer_on, (int on), { Module.page.setTimerOn(on !== 0); });
EM_JS(void, js_wake_timer_in, (double milliseconds), { Module.page.wakeTimerIn(milliseconds); });
EM_JS(int, js_elapsed, (), { return Module.page.elapsed(); });
EM_JS(void, js_set_elapsed, (int halfSeconds), { Module.page.setElapsed(halfSeconds); });
EM_JS(int, js_result, (int kind), { return Module.page.result(kind) ? 1 : 0; });
EM_JS(void, js_set_result, (int kind, int obtained), { Module.page.setResult(kind, obtained !== 0); });
EM_JS(void, js_open_message, (const char* text, int id), {
  Module.page.openMessage(UTF8ToString(text), id);
});
EM_JS(int, js_board_width, (), { return Module.page.boardWidth(); });
EM_JS(int, js_board_height, (), { return Module.page.boardHeight(); });
EM_JS(void, js_trace_triplet,
      (unsigned colour, const char* names, int ax, int ay, int bx, int by, int cx, int cy), {
        Module.page.traceTriplet(colour, UTF8ToString(names), ax, ay, bx, by, cx, cy);
      });
EM_JS(void, js_show_board, (), { Module.page.showBoard(); });
EM_JS(void, js_describe_board, (const char* text), { Module.page.describeBoard(UTF8ToString(text)); });
EM_JS(void, js_say, (const char* text), { Module.page.say(UTF8ToString(text)); });

namespace page {

std::chrono::milliseconds Now() {
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(js_now()));
}

bool TimerOn() { return js_timer_on() != 0; }
void SetTimerOn(bool on) { js_set_timer_on(on); }
void WakeTimerIn(std::chrono::milliseconds delay) { js_wake_timer_in(static_cast<double>(delay.count())); }
int Elapsed() { return js_elapsed(); }
void SetElapsed(int halfSeconds) { js_set_elapsed(halfSeconds); }
bool Result(vertiso::TriangleKind kind) { return js_result(static_cast<int>(kind)) != 0; }
void SetResult(vertiso::TriangleKind kind, bool obtained) { js_set_result(static_cast<int>(kind), obtained); }
void OpenMessage(const std::string& text, int id) { js_open_message(text.c_str(), id); }
vertiso::BoardSize BoardSize() { return {js_board_width(), js_board_height()}; }

void TraceTriplet(const vertiso::TTriplet& t, vertiso::TColor colour) {
  const std::string names = t[1].Name + t[2].Name + t[3].Name;
  js_trace_triplet(colour, names.c_str(), t[1].X, t[1].Y, t[2].X, t[2].Y, t[3].X, t[3].Y);
}

void ShowBoard() { js_show_board(); }
void DescribeBoard(const std::string& description) { js_describe_board(description.c_str()); }
void Say(const std::string& text) { js_say(text.c_str()); }

}  // namespace page
