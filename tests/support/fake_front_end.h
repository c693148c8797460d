#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "board_view.h"
#include "chronometer.h"
#include "exercise_controls.h"
#include "exercise_session.h"

namespace vertiso::testing {

// A front-end for the pupil's session, as tests and the fuzzer drive it:
// the timer on a clock that only the test moves, the progress bar, the
// check boxes, the board (which keeps what was said of it), and modal boxes
// that close at once, as the desktop's blocking box returns, after running
// `whileOpen`, which stands for what the pupil and the timer do meanwhile.
class FakeFrontEnd : public ExerciseControls, public BoardView {
 public:
  struct Box {
    bool question = false;
    std::string text;
    friend bool operator==(const Box&, const Box&) = default;
  };
  // Runs while a box is open; for a question, true answers Yes.
  using WhileOpen = std::function<bool(const Box&)>;

  bool TimerOn() const override { return timerOn; }
  void SetTimerOn(bool on) override { timerOn = on; }
  int Elapsed() const override { return elapsed; }
  void SetElapsed(int halfSeconds) override { elapsed = halfSeconds; }
  bool Result(TriangleKind kind) const override { return results[Index(kind)]; }
  void SetResult(TriangleKind kind, bool obtained) override { results[Index(kind)] = obtained; }
  void ShowMessage(const std::string& text, AfterMessage then) override {
    Open({false, text});
    then();
  }
  void AskYesNo(const std::string& text, AfterAnswer answered) override { answered(Open({true, text})); }
  Milliseconds Now() const override { return now; }
  void WakeTimerIn(Milliseconds delay) override { wakes.push_back(delay); }

  BoardSize Size() const override { return size; }
  void Trace(const TTriplet&, TColor colour, int marked) override {
    traced.push_back(colour);
    marks.push_back(marked);
  }
  void Write(const BoardLabel& label, TColor colour) override { written.push_back({label, colour}); }
  void ShowTraced() override { ++shows; }
  void Describe(const std::string& text) override { description = text; }
  void Say(const std::string& text) override { said.push_back(text); }

  // A half-second goes by and the timer fires for it.
  void Tick() {
    now += kTickPeriod;
    if (session && timerOn) session->TimerFired();
  }

  static std::size_t Index(TriangleKind kind) { return static_cast<std::size_t>(kind); }

  ExerciseSession* session = nullptr;  // the one the timer wakes
  WhileOpen whileOpen;
  Milliseconds now{0};
  bool timerOn = true;  // as a freshly loaded timer is
  int elapsed = 0;
  std::array<bool, 3> results{};
  std::vector<Box> boxes;
  std::vector<Milliseconds> wakes;
  BoardSize size{359, 260};
  std::vector<TColor> traced;
  std::vector<int> marks;  // the vertex marked held at each tracing
  struct Written {
    BoardLabel label;
    TColor colour = 0;
    friend bool operator==(const Written&, const Written&) = default;
  };
  std::vector<Written> written;  // every label written on the board, in order
  int shows = 0;
  std::string description;
  std::vector<std::string> said;

 private:
  bool Open(const Box& box) {
    boxes.push_back(box);
    return whileOpen ? whileOpen(box) : false;
  }
};

}  // namespace vertiso::testing
