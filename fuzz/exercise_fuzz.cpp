// Fuzz target over the exercise logic (exercise/, no toolkit), built with
// libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (fuzz/run).
//
// The input's first byte chooses one of two games:
//  - play: an event stream (presses of the mouse or a finger, moves,
//    releases at any 32-bit position, a vertex's letter, arrow steps,
//    cancelled touches, ticks, "&Encore", close requests, drags to chosen
//    places),
//    applied the way the window applies them, to the exercise's own
//    functions on one side and to the independent model
//    (tests/robustness/exercise_model.h) on the other; after every event
//    both must agree and the invariants of the random play must hold;
//  - edges: the exercise's functions over their whole declared domain
//    (pointers anywhere in 64 bits, vertices anywhere in 32 bits, boards of
//    any size), where only soundness and a few plain invariants are asked.
//
// Any disagreement aborts with a message on stderr; the sanitizers abort on
// any overflow or bad access.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chronometer.h"
#include "exercise_controls.h"
#include "exercise_model.h"
#include "messages.h"
#include "random_source.h"
#include "triangle_board.h"
#include "triangle_judge.h"

namespace {

// Reads the fuzzer's bytes; past the end every read gives 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | U8();
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(std::uint64_t{U32()} << 32 | U32()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void Fail(const char* what, std::size_t step) {
  std::fprintf(stderr, "exercise_fuzz: %s (event %zu)\n", what, step);
  std::abort();
}

// Cheap when it holds: the message is only a pointer until it fails.
void Expect(bool ok, const char* what, std::size_t step = 0) {
  if (!ok) Fail(what, step);
}

// The box plans of one input: box n is met by plans[n % 8].
struct Plans {
  vmodel::BoxPlan table[8];
  vmodel::BoxPlan For(std::uint64_t n) const { return table[n % 8]; }
};

// Stands in for the window's controls: the timer, the progress bar, the
// check boxes and the modal box, which runs its plan's ticks while open.
class Controls : public vertiso::ExerciseControls {
 public:
  Controls(const Plans& plans, vertiso::TBoard& board) : plans_(plans), board_(board) {}

  bool TimerOn() const override { return timerOn; }
  void SetTimerOn(bool on) override { timerOn = on; }
  int Elapsed() const override { return elapsed; }
  void SetElapsed(int halfSeconds) override {
    Expect(halfSeconds >= 0 && halfSeconds <= vertiso::kElapsedMax, "count set out of 0 … 60");
    elapsed = halfSeconds;
  }
  bool Result(vertiso::TriangleKind kind) const override { return results[Index(kind)]; }
  void SetResult(vertiso::TriangleKind kind, bool obtained) override { results[Index(kind)] = obtained; }
  void ShowMessage(const std::string& text, vertiso::AfterMessage then) override {
    std::string shown = text;
    for (char& c : shown)
      if (c == '\r') c = '\n';
    boxes.push_back({false, shown});
    board_.Release();  // the box takes the mouse from the board
    const vmodel::BoxPlan plan = plans_.For(boxCount++);
    for (int i = 0; i < plan.ticks; ++i) vertiso::TimerTick(*this);
    then();
  }
  // The quit question: true when the pupil confirms.
  bool Ask() {
    boxes.push_back({true, vmodel::text::kQuit});
    board_.Release();
    const vmodel::BoxPlan plan = plans_.For(boxCount++);
    for (int i = 0; i < plan.ticks; ++i) vertiso::TimerTick(*this);
    return plan.answer == vmodel::Answer::Yes;
  }

  static std::size_t Index(vertiso::TriangleKind kind) { return static_cast<std::size_t>(kind); }

  bool timerOn = true;  // as the window's timer is when loaded
  int elapsed = 0;
  bool results[3] = {false, false, false};
  std::vector<vmodel::Shown> boxes;
  std::uint64_t boxCount = 0;

 private:
  const Plans& plans_;
  vertiso::TBoard& board_;
};

constexpr vertiso::BoardSize kBoard{359, 260};

// The exercise as the window runs it, on the exercise's own functions.
struct Exercise {
  Exercise(const Plans& plans, std::uint32_t seed) : random(seed), controls(plans, board) {
    vertiso::NewTriplet(board, kBoard, random, controls);
  }
  void MouseDown(std::int32_t x, std::int32_t y) {
    vertiso::ApplyStartRule(controls);
    board.Grab(x, y);
  }
  void MouseMove(std::int32_t x, std::int32_t y) {
    if (board.CanMove(x, y, kBoard)) board.Move(x, y, kBoard);
  }
  void MouseUp() {
    board.Release();
    if (controls.TimerOn()) vertiso::JudgeTriplet(board.Triplet, controls);
  }
  void TouchDown(std::int32_t x, std::int32_t y) {
    vertiso::ApplyStartRule(controls);
    board.Grab(x, y, vertiso::PointerKind::Finger);
  }
  void TouchCancel() { board.Release(); }
  void KeyHold(int number) {
    if (board.DragIndex == number) return;
    if (board.DragIndex != 0) MouseUp();
    vertiso::ApplyStartRule(controls);
    board.Hold(number);
  }
  void KeyStep(std::int32_t dx, std::int32_t dy) { board.Nudge(dx, dy, kBoard); }
  void Tick() { vertiso::TimerTick(controls); }
  // "&Encore": true when a new triangle was dealt.
  bool Encore() {
    if (!vertiso::MayDealNewExercise(controls)) return false;
    vertiso::NewTriplet(board, kBoard, random, controls);
    return true;
  }
  // A close request: true when the window closes.
  bool Close() {
    if (!vertiso::PauseCount(controls)) return true;
    if (controls.Ask()) return true;
    vertiso::ResumeCount(controls);
    return false;
  }

  vertiso::TBoard board;
  vertiso::RandomSource random;
  Controls controls;
};

vmodel::Triangle Dealt(const vertiso::TBoard& board) {
  vmodel::Triangle t;
  for (int i = 1; i <= 3; ++i) t[std::size_t(i - 1)] = {board.Triplet[i].X, board.Triplet[i].Y};
  return t;
}

void Agree(const Exercise& e, const vmodel::ExerciseModel& m, bool afterRelease, std::size_t step) {
  Expect(e.controls.boxes == m.shown, "the boxes shown differ from the model's", step);
  Expect(e.controls.timerOn == m.timerOn, "timer differs from the model", step);
  Expect(e.controls.elapsed == m.count, "count differs from the model", step);
  Expect(e.controls.elapsed >= 0 && e.controls.elapsed <= 60, "count out of 0 … 60", step);
  Expect(e.controls.results[0] == m.iso && e.controls.results[1] == m.equi && e.controls.results[2] == m.rect,
         "results differ from the model", step);
  Expect(e.board.DragIndex == m.held, "vertex held differs from the model", step);
  Expect(!afterRelease || e.board.DragIndex == 0, "a vertex is held after a release", step);
  Expect(e.board.TraceColor == vertiso::clYellow, "trace colour not yellow at rest", step);
  static const char* const kNames[] = {"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    const auto& p = e.board.Triplet[i];
    const auto& v = m.vertices[std::size_t(i - 1)];
    Expect(p.X == v.x && p.Y == v.y, "a vertex differs from the model", step);
    Expect(m.InDragArea(p.X, p.Y), "a vertex lies outside the drag area", step);
    Expect(p.Name == kNames[i - 1], "a vertex is misnamed", step);
  }
}

// A pointer position: near a vertex, on the board, at its edges, or any 32 bits.
void Position(Bytes& in, const vertiso::TBoard& board, std::int32_t& x, std::int32_t& y) {
  const std::uint8_t how = in.U8();
  switch (how % 4) {
    case 0: {
      const auto& v = board.Triplet[how / 4 % 3 + 1];
      x = v.X + static_cast<std::int8_t>(in.U8()) % 6;
      y = v.Y + static_cast<std::int8_t>(in.U8()) % 6;
      break;
    }
    case 1:
      x = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 359;
      y = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 260;
      break;
    case 2: {
      static const std::int32_t kEdges[] = {-1, 0, 3, 4, 5, 254, 255, 256, 257, 259, 260, 354, 355, 356, 359,
                                            std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
      x = kEdges[in.U8() % std::size(kEdges)];
      y = kEdges[in.U8() % std::size(kEdges)];
      break;
    }
    default:
      x = in.I32();
      y = in.I32();
  }
}

void Play(Bytes& in) {
  Plans plans;
  for (auto& plan : plans.table) {
    const std::uint8_t b = in.U8();
    plan.ticks = b % 4 == 3 ? 70 : b % 4;
    plan.answer = static_cast<vmodel::Answer>(b / 4 % 4);
  }
  std::uint64_t modelBoxes = 0;
  auto exercise = std::make_unique<Exercise>(plans, in.U32());
  vmodel::ExerciseModel m(vmodel::kBoardWidth, vmodel::kBoardHeight,
                          [&](bool) { return plans.For(modelBoxes++); });
  Expect(m.Deal(Dealt(exercise->board)), "first triangle outside the dealing range");

  for (std::size_t step = 1; !in.Empty() && step <= 4096; ++step) {
    Exercise& e = *exercise;
    const std::uint8_t op = in.U8();
    bool released = false;
    std::int32_t x = 0, y = 0;
    switch (op % 10) {
      // The mouse, a finger, or a key, by the higher digits of the byte.
      case 0:
      case 1:
        Position(in, e.board, x, y);
        if (op / 10 % 3 == 2) {
          e.TouchDown(x, y);
          m.TouchPress(x, y);
        } else {
          e.MouseDown(x, y);
          m.Press(x, y);
        }
        break;
      case 2:
      case 3:
        if (op / 10 % 3 == 2) {
          const std::int32_t length = op / 30 % 2 ? 10 : 1;
          const std::uint8_t way = in.U8();
          x = way % 3 == 0 ? -length : way % 3 == 1 ? length : 0;
          y = way / 3 % 3 == 0 ? -length : way / 3 % 3 == 1 ? length : 0;
          e.KeyStep(x, y);
          m.KeyStep(x, y);
          break;
        }
        Position(in, e.board, x, y);
        e.MouseMove(x, y);
        m.Move(x, y);
        break;
      case 4:
        if (op / 10 % 3 == 2) {
          const int number = in.U8() % 3 + 1;
          e.KeyHold(number);
          m.KeyHold(number);
        } else if (op / 10 % 3 == 1 && op / 30 % 2) {
          e.TouchCancel();
          m.TouchCancel();
          released = true;
        } else {
          e.MouseUp();
          m.Release();
          released = true;
        }
        break;
      case 5: {
        const int ticks = op / 10 % 2 ? in.U8() % 64 : 1;
        for (int i = 0; i < ticks; ++i) {
          e.Tick();
          m.Tick();
        }
        break;
      }
      case 6:
        if (m.NewExercise()) {
          Expect(e.Encore(), "\"&Encore\" did not deal while no exercise ran");
          Expect(m.Deal(Dealt(e.board)), "new triangle outside the dealing range");
        } else {
          Expect(!e.Encore(), "\"&Encore\" dealt while an exercise ran");
        }
        break;
      case 7: {
        const bool closed = e.Close();
        m.CloseRequest();
        Expect(closed == m.closed, "the window's closing differs from the model", step);
        Agree(e, m, false, step);
        if (closed) {  // a new run of the program
          exercise = std::make_unique<Exercise>(plans, in.U32());
          m = vmodel::ExerciseModel(vmodel::kBoardWidth, vmodel::kBoardHeight,
                                    [&](bool) { return plans.For(modelBoxes++); });
          modelBoxes = 0;
          Expect(m.Deal(Dealt(exercise->board)), "first triangle outside the dealing range");
          continue;
        }
        break;
      }
      default: {  // a whole drag: a vertex taken to a chosen place, released
        const int i = in.U8() % 3 + 1;
        const std::int32_t vx = e.board.Triplet[i].X, vy = e.board.Triplet[i].Y;
        e.MouseDown(vx, vy);
        m.Press(vx, vy);
        x = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 359;
        y = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 260;
        e.MouseMove(x, y);
        m.Move(x, y);
        Agree(e, m, false, step);
        e.MouseUp();
        m.Release();
        released = true;
      }
    }
    Agree(e, m, released, step);
    e.controls.boxes.clear();
    m.shown.clear();
  }
}

// The exercise's functions over their whole declared domain.
void Edges(Bytes& in) {
  vertiso::BoardSize size{in.I32(), in.I32()};
  vertiso::TBoard board;
  vertiso::RandomSource random(in.U32());
  board.PlaceAtRandom(size, random);
  for (int i = 1; i <= 3; ++i) {
    const auto& p = board.Triplet[i];
    const std::int64_t spanW = std::max<std::int64_t>(0, std::int64_t{size.W} - 8);
    const std::int64_t spanH = std::max<std::int64_t>(0, std::int64_t{size.H} - 8);
    Expect(p.X >= 4 && p.X <= 4 + std::max<std::int64_t>(0, spanW - 1), "placed outside the margins");
    Expect(p.Y >= 4 && p.Y <= 4 + std::max<std::int64_t>(0, spanH - 1), "placed outside the margins");
  }
  Plans plans{};
  Controls controls(plans, board);
  controls.timerOn = true;
  while (!in.Empty()) {
    const std::uint8_t op = in.U8();
    switch (op % 6) {
      case 0: {  // a vertex anywhere
        const int i = in.U8() % 3 + 1;
        board.Triplet[i].X = in.I32();
        board.Triplet[i].Y = in.I32();
        break;
      }
      case 1: {
        const std::int64_t x = in.I64(), y = in.I64();
        const int before = board.DragIndex;
        if (op / 6 % 2) {  // a finger: holds a vertex in its reach, or none
          board.Grab(x, y, vertiso::PointerKind::Finger);
          Expect(board.DragIndex >= 0 && board.DragIndex <= 3, "finger's grab out of 0 … 3");
          Expect(board.DragIndex == 0 || vertiso::WithinFingerReach(x, y, board.Triplet[board.DragIndex]),
                 "finger held a vertex out of its reach");
          break;
        }
        board.Grab(x, y);
        Expect(board.DragIndex == before || (board.DragIndex >= 1 && board.DragIndex <= 3), "grab out of 1 … 3");
        break;
      }
      case 2: {
        const std::int64_t x = in.I64(), y = in.I64();
        const auto before = board.Triplet;
        if (op / 6 % 2) {  // a step: never out of the area it stops at, never backwards
          const bool stepped = board.Nudge(x, y, size);
          Expect(stepped == !(board.Triplet == before), "a step says it moved and did not, or the reverse");
          if (stepped) {
            const auto& p = board.Triplet[board.DragIndex];
            const auto& q = before[board.DragIndex];
            Expect((x >= 0 ? p.X >= q.X : p.X <= q.X) && (y >= 0 ? p.Y >= q.Y : p.Y <= q.Y), "a step went backwards");
            Expect(p.X == q.X || !vertiso::OutOfBoard(p.X, std::int64_t{4}, size), "a step left the area across");
            Expect(p.Y == q.Y || !vertiso::OutOfBoard(std::int64_t{4}, p.Y, size), "a step left the area down");
          }
          break;
        }
        const bool moved = board.Move(x, y, size);
        Expect(moved == (board.DragIndex >= 1 && !vertiso::OutOfBoard(x, y, size)), "move refused in the area");
        if (moved) {
          const auto& p = board.Triplet[board.DragIndex];
          Expect(p.X == x && p.Y == y, "moved vertex not at the pointer");
        } else {
          Expect(board.Triplet == before, "refused move changed a vertex");
        }
        break;
      }
      case 3: board.Release(); break;
      case 4: {
        const vertiso::SideLengths s = vertiso::MeasureSides(board.Triplet);
        Expect(s.s1 >= 0 && s.s2 >= 0 && s.s3 >= 0, "negative side");
        (void)vertiso::IsFlat(board.Triplet);
        (void)vertiso::IsRightAngled(s);
        break;
      }
      default: {
        const bool before[3] = {controls.results[0], controls.results[1], controls.results[2]};
        controls.boxes.clear();
        controls.timerOn = true;
        vertiso::JudgeTriplet(board.Triplet, controls);
        int newly = 0;
        for (int k = 0; k < 3; ++k) newly += controls.results[k] && !before[k];
        Expect(newly <= 1, "one release obtained two kinds");
        Expect(controls.boxes.size() <= 2, "one release showed more than two boxes");
        if (controls.results[0] && controls.results[1] && controls.results[2]) {
          controls.results[0] = controls.results[1] = controls.results[2] = false;
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  if (in.U8() % 4 == 3) {
    Edges(in);
  } else {
    Play(in);
  }
  return 0;
}
