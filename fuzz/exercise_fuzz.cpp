// Fuzz target over the exercise logic (exercise/, no toolkit), built with
// libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (fuzz/run).
//
// The input's first byte chooses one of two games:
//  - play: under a teacher's settings (a time of 10, 30, 40 or 300 seconds or
//    none, moving without dragging or not, the measures shown or not), an
//    event stream (presses of the mouse or a finger, moves,
//    releases at any 32-bit position, a vertex's letter, arrows with and
//    without Shift, Space and Enter, cancelled touches, half-seconds,
//    "&Encore", close requests, drags to chosen places), given to the
//    pupil's session that every front-end uses on one side and to the
//    independent model (tests/support/exercise_model.h) on the other;
//    after every event both must agree and the invariants of the random
//    play must hold;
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

#include "exercise_model.h"
#include "exercise_session.h"
#include "fake_front_end.h"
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

using vertiso::testing::FakeFrontEnd;


// One run of the program: a front-end and the pupil's session over it.
// While a box is open, the half-seconds of its plan go by, as a real box's
// event loop lets the timer fire.
struct Exercise {
  Exercise(const Plans& plans, std::uint32_t seed, const vertiso::TeacherSettings& settings)
      : session(front, front, settings) {
    front.session = &session;
    front.whileOpen = [this, &plans](const FakeFrontEnd::Box&) {
      const vmodel::BoxPlan plan = plans.For(front.boxes.size() - 1 + boxesBefore);
      for (int i = 0; i < plan.ticks; ++i) front.Tick();
      return plan.answer == vmodel::Answer::Yes;
    };
    session.Start(vertiso::RandomSource(seed));
  }
  const vertiso::TBoard& board() const { return session.Board(); }
  void Key(vertiso::BoardKey key, bool shift = false) { session.KeyDown({key, shift, false, false}); }
  // "&Encore": true when a new triangle was drawn.
  bool Encore() {
    const int before = front.shows;
    session.Encore();
    return front.shows != before;
  }
  // A close request: true when the window closes.
  bool Close() {
    bool closes = false;
    session.CloseQuery([&closes](bool yes) { closes = yes; });
    return closes;
  }

  // Boxes of this run taken off `front.boxes` once compared with the model's.
  void ForgetBoxes() {
    boxesBefore += front.boxes.size();
    front.boxes.clear();
  }

  FakeFrontEnd front;
  vertiso::ExerciseSession session;
  std::size_t boxesBefore = 0;
};

// What the boxes said, as the model writes it.
std::vector<vmodel::Shown> Shown(const FakeFrontEnd& front) {
  std::vector<vmodel::Shown> shown;
  for (const auto& box : front.boxes) {
    std::string text = box.text;
    for (char& c : text)
      if (c == '\r') c = '\n';
    shown.push_back({box.question, text});
  }
  return shown;
}

vmodel::Triangle Dealt(const vertiso::TBoard& board) {
  vmodel::Triangle t;
  for (int i = 1; i <= 3; ++i) t[std::size_t(i - 1)] = {board.Triplet[i].X, board.Triplet[i].Y};
  return t;
}

// The teacher's settings of one input, as the session and the model take them.
struct Teacher {
  vertiso::TeacherSettings settings;
  vmodel::Settings model;
};

Teacher TeacherOf(std::uint8_t byte) {
  static const vertiso::TimeLimit kTimes[] = {vertiso::TimeLimit(), vertiso::TimeLimit::Seconds(10),
                                              vertiso::TimeLimit::Seconds(40), vertiso::TimeLimit::Seconds(300),
                                              vertiso::TimeLimit::None()};
  Teacher t;
  t.settings.time = kTimes[byte % std::size(kTimes)];
  t.settings.withoutDragging = byte / std::size(kTimes) % 2;
  // The measures change nothing the model follows.
  t.settings.measures = byte / std::size(kTimes) / 2 % 2;
  t.model.fullCount = t.settings.time.Limited() ? t.settings.time.FullCount() : 0;
  t.model.withoutDragging = t.settings.withoutDragging;
  return t;
}

void Agree(const Exercise& e, const vmodel::ExerciseModel& m, bool afterRelease, std::size_t step) {
  const FakeFrontEnd& f = e.front;
  const vertiso::TeacherSettings& settings = e.session.Settings();
  Expect(Shown(f) == m.shown, "the boxes shown differ from the model's", step);
  Expect(f.timerOn == m.timerOn, "timer differs from the model", step);
  Expect(f.elapsed == m.count, "count differs from the model", step);
  Expect(f.elapsed >= 0 && f.elapsed <= settings.time.FullCount(), "count out of its range", step);
  Expect(e.session.MarkedVertex() == m.Marked(), "the vertex marked differs from the model", step);
  // Without dragging, a release that barely moved keeps the vertex held.
  afterRelease = afterRelease && !settings.withoutDragging;
  Expect(f.results[0] == m.iso && f.results[1] == m.equi && f.results[2] == m.rect,
         "results differ from the model", step);
  Expect(e.board().DragIndex == m.held, "vertex held differs from the model", step);
  Expect(!afterRelease || e.board().DragIndex == 0, "a vertex is held after a release", step);
  Expect(e.board().TraceColor == vertiso::clYellow, "trace colour not yellow at rest", step);
  if (const auto& measures = e.session.MeasuresShown()) {
    Expect(e.board().DragIndex == 0, "measures shown while a vertex is held", step);
    for (const vertiso::BoardLabel& label : measures->labels)
      Expect(label.X >= 0 && label.Y >= 0 && label.X + label.Width() <= f.size.W &&
                 label.Y + vertiso::kLabelHeight <= f.size.H,
             "a measure's label outside the board", step);
  }
  static const char* const kNames[] = {"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    const auto& p = e.board().Triplet[i];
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
  const Teacher teacher = TeacherOf(in.U8());
  std::uint64_t modelBoxes = 0;
  auto exercise = std::make_unique<Exercise>(plans, in.U32(), teacher.settings);
  vmodel::ExerciseModel m(vmodel::kBoardWidth, vmodel::kBoardHeight,
                          [&](bool) { return plans.For(modelBoxes++); }, teacher.model);
  Expect(m.Deal(Dealt(exercise->board())), "first triangle outside the dealing range");

  for (std::size_t step = 1; !in.Empty() && step <= 4096; ++step) {
    Exercise& e = *exercise;
    const std::uint8_t op = in.U8();
    bool released = false;
    std::int32_t x = 0, y = 0;
    switch (op % 10) {
      // The mouse, a finger, or a key, by the higher digits of the byte.
      case 0:
      case 1:
        Position(in, e.board(), x, y);
        if (op / 10 % 3 == 2) {
          e.session.Press(x, y, vertiso::PointerKind::Finger);
          m.TouchPress(x, y);
        } else {
          e.session.Press(x, y, vertiso::PointerKind::Mouse);
          m.Press(x, y);
        }
        break;
      case 2:
      case 3:
        if (op / 10 % 3 == 2) {  // an arrow, with Shift or not
          const bool shift = op / 30 % 2;
          const std::int32_t length = shift ? 10 : 1;
          static const vertiso::BoardKey kArrows[] = {vertiso::BoardKey::Left, vertiso::BoardKey::Right,
                                                       vertiso::BoardKey::Up, vertiso::BoardKey::Down};
          const std::uint8_t way = in.U8() % 4;
          x = way == 0 ? -length : way == 1 ? length : 0;
          y = way == 2 ? -length : way == 3 ? length : 0;
          e.Key(kArrows[way], shift);
          m.KeyStep(x, y);
          break;
        }
        Position(in, e.board(), x, y);
        e.session.Move(x, y);
        m.Move(x, y);
        break;
      case 4:
        if (op / 10 % 3 == 2) {
          const int number = in.U8() % 3 + 1;
          e.Key(static_cast<vertiso::BoardKey>(static_cast<int>(vertiso::BoardKey::A) + number - 1));
          m.KeyHold(number);
        } else if (op / 10 % 3 == 1 && op / 30 % 2) {
          e.session.CancelPointer();
          m.TouchCancel();
          released = true;
        } else {
          if (op / 30 % 2) {
            e.Key(op / 60 % 2 ? vertiso::BoardKey::Space : vertiso::BoardKey::Enter);
          } else {
            e.session.Release();
          }
          m.Release();
          released = true;
        }
        break;
      case 5: {
        const int ticks = op / 10 % 2 ? in.U8() % 64 : 1;
        for (int i = 0; i < ticks; ++i) {
          e.front.Tick();
          m.Tick();
        }
        break;
      }
      case 6:
        if (m.NewExercise()) {
          Expect(e.Encore(), "\"&Encore\" did not deal while no exercise ran");
          Expect(m.Deal(Dealt(e.board())), "new triangle outside the dealing range");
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
          exercise = std::make_unique<Exercise>(plans, in.U32(), teacher.settings);
          m = vmodel::ExerciseModel(vmodel::kBoardWidth, vmodel::kBoardHeight,
                                    [&](bool) { return plans.For(modelBoxes++); }, teacher.model);
          modelBoxes = 0;
          Expect(m.Deal(Dealt(exercise->board())), "first triangle outside the dealing range");
          continue;
        }
        break;
      }
      default: {  // a whole drag: a vertex taken to a chosen place, released
        const int i = in.U8() % 3 + 1;
        const std::int32_t vx = e.board().Triplet[i].X, vy = e.board().Triplet[i].Y;
        e.session.Press(vx, vy, vertiso::PointerKind::Mouse);
        m.Press(vx, vy);
        x = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 359;
        y = static_cast<std::int32_t>(in.U8() | in.U8() << 8) % 260;
        e.session.Move(x, y);
        m.Move(x, y);
        Agree(e, m, false, step);
        e.session.Release();
        m.Release();
        released = true;
      }
    }
    Agree(e, m, released, step);
    e.ForgetBoxes();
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
      default: {  // the judge's tests, wherever the vertices lie
        const vertiso::SideLengths s = vertiso::MeasureSides(board.Triplet);
        (void)vertiso::IsTooClose(s);
        (void)vertiso::IsIsosceles(s);
        (void)vertiso::IsEquilateral(s);
        if (const auto gamma = vertiso::ApexAngleDegrees(s)) {
          Expect(*gamma >= 0.0 && *gamma <= 180.0 + 1e-9, "apex angle out of 0 … 180 degrees");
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
