// Random play: long seeded sequences of a pupil's (and a careless system's)
// actions on the real window, checked after every one against an
// independent model of the exercise (exercise_model.h).
//
// Mouse events enter through the window system's path, so that Qt routes
// them the way it routes a real pointer: the widget under the pointer takes
// the first press and keeps every event until the last button is up. Two
// fingers on a touch screen and the keyboard take the same path. Points
// beyond what a pointer can report are sent to the board directly, or passed
// to the public handlers. Timer ticks are the tick handler, called here: the
// real 500 ms timer runs (its on/off state is the exercise's) but its ticks
// are held back, so nothing depends on the clock. Modal boxes are answered
// from a zero-time timer, after a few ticks chosen from the seed.
//
// A failure prints the seed, the number of events after which it appears,
// and a shortened list of events that still fails, replayable with
//   VERTISO_PLAY_SEED=<seed> VERTISO_PLAY_EVENTS=<n> VERTISO_PLAY_TRACE=1

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPointingDevice>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board_on_screen.h"
#include "box_answerer.h"
#include "chrono_timer.h"
#include "driven_clock.h"
#include "exercise_model.h"
#include "tform1.h"

namespace {

using vmodel::Answer;
using vmodel::BoxPlan;
using vmodel::ExerciseModel;
using vmodel::Shown;

constexpr int kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr int kInt32Min = std::numeric_limits<std::int32_t>::min();

// ---------------------------------------------------------------- randomness

std::uint64_t Mix(std::uint64_t z) {  // splitmix64's finaliser
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() { return Mix(state_++ * 0x2545F4914F6CDD1DULL); }
  // Uniform in lo … hi, both included.
  std::int64_t In(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool Percent(int p) { return In(0, 99) < p; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(In(0, static_cast<std::int64_t>(items.size()) - 1))];
  }

 private:
  std::uint64_t state_;
};

// How the n-th modal box of a run is met: the same for the window and the
// model, since both number the boxes in the order they open.
BoxPlan PlanFor(std::uint64_t seed, std::uint64_t index, bool question) {
  Rng rng(Mix(seed ^ 0xB0C5ULL) + index * 7919);
  BoxPlan plan;
  const std::int64_t t = rng.In(0, 99);
  plan.ticks = t < 55 ? 0 : t < 80 ? 1 : t < 92 ? 3 : 70;  // sometimes long enough to time out
  const std::int64_t a = rng.In(0, 99);
  if (question) {
    plan.answer = a < 25 ? Answer::Yes : a < 60 ? Answer::No : a < 80 ? Answer::Escape : Answer::CloseBox;
  } else {
    plan.answer = a < 55 ? Answer::Yes : a < 70 ? Answer::No : a < 85 ? Answer::Escape : Answer::CloseBox;
  }
  return plan;
}

const char* AnswerName(Answer answer, bool question) {
  switch (answer) {
    case Answer::Yes: return question ? "clicks \"&Oui\"" : "clicks \"OK\"";
    case Answer::No: return question ? "clicks \"&Non\"" : "presses Return";
    case Answer::Escape: return "presses Escape";
    case Answer::CloseBox: return "closes the box";
  }
  return "?";
}

// ---------------------------------------------------------------- events

enum class Kind {
  Press,       // a real button press at a board point (x, y)
  Release,     // a real button release at (x, y)
  Move,        // a real pointer move to (x, y), with or without buttons down
  FarPress,    // a press sent straight to the board, beyond any screen
  FarMove,
  FarRelease,
  CallDown,    // the public handlers, with 32-bit coordinates
  CallMove,
  CallUp,
  Tick,
  Encore,      // via: 0 mouse click, 1 Alt+E, 2 programmatic click
  Help,        // via as for Encore, Alt+A
  HelpClose,
  Close,       // via: 0 mouse click on "&Quitter", 1 Alt+Q, 2 close(), 3 the window system
  Resize,      // via: 0 resize, 1 setGeometry, 2 the window system, 3 maximise, 4 normal
  TouchDown,   // finger `via` (0 or 1) comes down at (x, y) on the board
  TouchMove,   // finger `via` slides to (x, y)
  TouchUp,     // finger `via` is lifted at (x, y)
  TouchCancel, // the system cancels the touch; the fingers are then lifted
  Key,         // key `via` with modifiers `w`, pressed and let go; a repeat only when `h`
};

struct Event {
  Kind kind = Kind::Tick;
  Qt::MouseButton button = Qt::LeftButton;
  double x = 0, y = 0;
  int via = 0;
  int w = 0, h = 0;
};

const char* ButtonName(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    case Qt::ForwardButton: return "forward";
    default: return "other";
  }
}

std::string Describe(const Event& e) {
  std::ostringstream out;
  out.precision(17);
  const auto at = [&] { out << " at (" << e.x << ", " << e.y << ")"; };
  switch (e.kind) {
    case Kind::Press: out << "press " << ButtonName(e.button); at(); break;
    case Kind::Release: out << "release " << ButtonName(e.button); at(); break;
    case Kind::Move: out << "move"; at(); break;
    case Kind::FarPress: out << "board gets press " << ButtonName(e.button); at(); break;
    case Kind::FarMove: out << "board gets move"; at(); break;
    case Kind::FarRelease: out << "board gets release " << ButtonName(e.button); at(); break;
    case Kind::CallDown: out << "TableauBleuMouseDown"; at(); break;
    case Kind::CallMove: out << "TableauBleuMouseMove"; at(); break;
    case Kind::CallUp: out << "TableauBleuMouseUp()"; break;
    case Kind::Tick: out << "tick"; break;
    case Kind::Encore: out << "\"&Encore\" by " << (e.via == 0 ? "mouse" : e.via == 1 ? "Alt+E" : "click()"); break;
    case Kind::Help: out << "\"&Aide\" by " << (e.via == 0 ? "mouse" : e.via == 1 ? "Alt+A" : "click()"); break;
    case Kind::HelpClose: out << "help closed"; break;
    case Kind::Close:
      out << "close by " << (e.via == 0 ? "mouse on \"&Quitter\"" : e.via == 1 ? "Alt+Q" : e.via == 2 ? "close()" : "window system");
      break;
    case Kind::Resize:
      out << (e.via == 3 ? "maximise" : e.via == 4 ? "show normal" : "resize to ") ;
      if (e.via < 3) out << e.w << " x " << e.h << (e.via == 0 ? " (resize)" : e.via == 1 ? " (setGeometry)" : " (window system)");
      break;
    case Kind::TouchDown: out << "finger " << e.via << " down"; at(); break;
    case Kind::TouchMove: out << "finger " << e.via << " slides"; at(); break;
    case Kind::TouchUp: out << "finger " << e.via << " up"; at(); break;
    case Kind::TouchCancel: out << "touch cancelled"; break;
    case Kind::Key:
      out << (e.h ? "repeat of key " : "key ")
          << QKeySequence(QKeyCombination(Qt::KeyboardModifiers(e.w), Qt::Key(e.via))).toString().toStdString();
      break;
  }
  return out.str();
}

// The board lies at this offset in the window, 359 × 260 (Part of the layout).
const QPoint kBoardOffset(22, 52);

std::int64_t ToPixel(double coordinate) {
  // The board's pixel for a pointer position; positions beyond 32 bits are
  // as far outside as a 32-bit coordinate can say.
  if (std::isnan(coordinate)) return kInt32Min;
  const double f = std::floor(coordinate);
  if (f <= double(kInt32Min)) return kInt32Min;
  if (f >= double(kInt32Max)) return kInt32Max;
  return static_cast<std::int64_t>(f);
}

bool OnBoard(double x, double y) { return x >= 0 && x < 359 && y >= 0 && y < 260; }

// ---------------------------------------------------------------- generation

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(Mix(seed)) {}

  // The next event; reads the model only to aim, never to decide validity.
  // FINGERS has bit n set while finger n is down.
  Event Next(const ExerciseModel& model, Qt::MouseButtons down, int fingers) {
    if (!pending_.empty()) {
      Event e = pending_.front();
      pending_.erase(pending_.begin());
      return e;
    }
    if (fingers != 0 && rng_.Percent(60)) return FingerEvent(model, fingers);
    if (rng_.Percent(12)) return TouchOrKeys(model);
    const std::int64_t r = rng_.In(0, 999);
    if (down == Qt::NoButton) {
      if (r < 6 && model.timerOn) return SecondButtonAfterBox(model);
      if (r < 90) return Aim(model);
      if (r < 330) return PointerEvent(Kind::Press, model, down);
      if (r < 400) return PointerEvent(Kind::Move, model, down);
    } else {
      if (r < 330) return PointerEvent(Kind::Move, model, down);
      if (r < 470) return PointerEvent(Kind::Release, model, down);
      if (r < 500) return PointerEvent(Kind::Press, model, down);
    }
    if (r < 680) return Event{Kind::Tick};
    if (r < 740) return Far(model);
    if (r < 800) return Event{Kind::Encore, Qt::LeftButton, 0, 0, int(rng_.In(0, 2))};
    if (r < 830) return Event{Kind::Help, Qt::LeftButton, 0, 0, int(rng_.In(0, 2))};
    if (r < 850) return Event{Kind::HelpClose};
    if (r < 890) return Event{Kind::Close, Qt::LeftButton, 0, 0, int(rng_.In(0, 3))};
    Event e{Kind::Resize, Qt::LeftButton, 0, 0, int(rng_.In(0, 4))};
    e.w = int(rng_.In(1, 3000));
    e.h = int(rng_.In(1, 3000));
    return e;
  }

 private:
  Qt::MouseButton AnyButton() {
    static const std::vector<Qt::MouseButton> kButtons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                       Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                                       Qt::ForwardButton};
    return rng_.Pick(kButtons);
  }

  QPointF NearVertex(const ExerciseModel& model) {
    const auto& v = model.vertices[static_cast<std::size_t>(rng_.In(0, 2))];
    return QPointF(double(v.x + rng_.In(-4, 4)), double(v.y + rng_.In(-4, 4)));
  }

  // A point on the board, on its edge, elsewhere in the window, or far away.
  QPointF AnyPoint(const ExerciseModel& model) {
    const std::int64_t r = rng_.In(0, 99);
    if (r < 30) return NearVertex(model);
    if (r < 60) return QPointF(double(rng_.In(0, 358)), double(rng_.In(0, 259)));
    if (r < 75) {  // on or just across an edge of the board or of the drag area
      static const std::vector<int> kX{-2, -1, 0, 1, 3, 4, 5, 353, 354, 355, 356, 357, 358, 359, 360};
      static const std::vector<int> kY{-2, -1, 0, 1, 3, 4, 5, 254, 255, 256, 257, 258, 259, 260, 261};
      return QPointF(double(rng_.Percent(50) ? rng_.Pick(kX) : rng_.In(0, 358)),
                     double(rng_.Percent(50) ? rng_.Pick(kY) : rng_.In(0, 259)));
    }
    if (r < 88) return ElsewhereInWindow();
    // Far outside the window, up to a million pixels away.
    const std::int64_t reach = rng_.Percent(50) ? 2000 : 1000000;
    return QPointF(double(rng_.In(-reach, reach)), double(rng_.In(-reach, reach)));
  }

  // A point of the window off the board, away from the buttons (a press
  // there clicks them) and from the instructions (a right press there opens
  // the text's own menu).
  QPointF ElsewhereInWindow() {
    QPoint w;
    switch (rng_.In(0, 4)) {
      case 0: w = QPoint(int(rng_.In(0, 21)), int(rng_.In(31, 334))); break;    // left of the board
      case 1: w = QPoint(int(rng_.In(15, 387)), int(rng_.In(45, 51))); break;   // the board's frame, top
      case 2: w = QPoint(int(rng_.In(381, 395)), int(rng_.In(31, 334))); break; // between board and results
      case 3: w = QPoint(int(rng_.In(0, 395)), int(rng_.In(312, 334))); break;  // below the board
      default: w = QPoint(int(rng_.In(396, 586)), int(rng_.In(0, 150))); break; // results, top panel's right
    }
    if (w.y() < 31 && w.x() < 225) w.setX(225 + w.x());
    const QPointF b = QPointF(w - kBoardOffset);
    return b;
  }

  Event PointerEvent(Kind kind, const ExerciseModel& model, Qt::MouseButtons down) {
    Event e{kind};
    const QPointF p = AnyPoint(model);
    e.x = p.x();
    e.y = p.y();
    if (kind == Kind::Press) {
      e.button = AnyButton();
    } else if (kind == Kind::Release) {
      // One of the buttons down.
      std::vector<Qt::MouseButton> held;
      for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
        if (down & b) held.push_back(b);
      e.button = held.empty() ? Qt::LeftButton : rng_.Pick(held);
    }
    return e;
  }

  // Beyond the screen: the board is handed positions no pointer reports.
  Event Far(const ExerciseModel& model) {
    static const std::vector<double> kFar{1e12, -1e12, 3e9, -3e9, 2147483647.0, -2147483648.0,
                                          2147483647.5, -2147483648.5, 2147483648.0, -2147483649.0,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    static const std::vector<int> kFarInt{kInt32Max, kInt32Min, kInt32Max - 1, kInt32Min + 1,
                                          kInt32Max - 3, kInt32Min + 3, 1 << 30, -(1 << 30)};
    Event e;
    const std::int64_t r = rng_.In(0, 5);
    const bool useCall = r >= 3;
    const std::int64_t which = rng_.In(0, 2);
    e.kind = useCall ? (which == 0 ? Kind::CallDown : which == 1 ? Kind::CallMove : Kind::CallUp)
                     : (which == 0 ? Kind::FarPress : which == 1 ? Kind::FarMove : Kind::FarRelease);
    e.button = AnyButton();
    const QPointF near = NearVertex(model);
    if (useCall) {
      e.x = rng_.Percent(30) ? near.x() : rng_.Pick(kFarInt);
      e.y = rng_.Percent(30) ? near.y() : rng_.Pick(kFarInt);
      if (e.x == near.x() && e.y == near.y()) e.y = rng_.Pick(kFarInt);
    } else {
      e.x = rng_.Percent(30) ? near.x() : rng_.Pick(kFar);
      e.y = rng_.Percent(30) ? near.y() : rng_.Pick(kFar);
      if (e.x == near.x() && e.y == near.y()) e.x = rng_.Pick(kFar);
    }
    return e;
  }

  // A purposeful drag: one vertex taken to where the triangle becomes
  // isosceles, equilateral or right-angled (or flat: three points exactly on
  // one line), so that every phase and every rule is reached.
  Event Aim(const ExerciseModel& model) {
    const auto i = static_cast<std::size_t>(rng_.In(0, 2));
    const auto& v = model.vertices[i];
    const QPointF from(double(v.x), double(v.y));
    const QPointF to = Target(model, i);
    const QPointF mid = (from + to) / 2;
    pending_.push_back(Event{Kind::Move, Qt::LeftButton, std::round(mid.x()), std::round(mid.y())});
    pending_.push_back(Event{Kind::Move, Qt::LeftButton, to.x(), to.y()});
    pending_.push_back(Event{Kind::Release, Qt::LeftButton, to.x(), to.y()});
    return Event{Kind::Press, Qt::LeftButton, from.x(), from.y()};
  }

  // -- fingers and keys

  // A point of the board for a finger to come down on, often near a vertex.
  // Never beside the board (see AimByFinger).
  QPointF TouchPoint(const ExerciseModel& model) {
    if (rng_.Percent(50)) {
      const auto& v = model.vertices[static_cast<std::size_t>(rng_.In(0, 2))];
      return QPointF(double(std::clamp<std::int64_t>(v.x + rng_.In(-20, 20), 0, 358)),
                     double(std::clamp<std::int64_t>(v.y + rng_.In(-20, 20), 0, 259)));
    }
    return QPointF(double(rng_.In(0, 358)), double(rng_.In(0, 259)));
  }

  // Where a finger may slide: anywhere on the board and a little beyond.
  QPointF SlidePoint(const ExerciseModel& model) {
    if (rng_.Percent(60)) return TouchPoint(model);
    return QPointF(double(rng_.In(-40, 400)), double(rng_.In(-40, 300)));
  }

  Event FingerEvent(const ExerciseModel& model, int fingers) {
    const int finger = fingers == 3 ? int(rng_.In(0, 1)) : fingers == 1 ? 0 : 1;
    const std::int64_t r = rng_.In(0, 99);
    if (r < 2) return Event{Kind::TouchCancel};
    Event e{r < 60 ? Kind::TouchMove : r < 85 ? Kind::TouchUp : Kind::TouchDown};
    e.via = e.kind == Kind::TouchDown ? 1 - finger : finger;  // a second finger comes down
    const QPointF p = e.kind == Kind::TouchDown ? TouchPoint(model) : SlidePoint(model);
    e.x = p.x();
    e.y = p.y();
    return e;
  }

  Event KeyEvent(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    Event e{Kind::Key};
    e.via = key;
    e.w = int(modifiers.toInt());
    e.h = repeat ? 1 : 0;
    return e;
  }

  // A finger or a key, at random or aimed like a drag.
  Event TouchOrKeys(const ExerciseModel& model) {
    const std::int64_t r = rng_.In(0, 99);
    if (r < 15) return AimByFinger(model);
    if (r < 25) return AimByKeys(model);
    if (r < 45) {
      const QPointF p = TouchPoint(model);
      return Event{Kind::TouchDown, Qt::LeftButton, p.x(), p.y(), 0};
    }
    static const std::vector<int> kKeys{Qt::Key_A,     Qt::Key_B,      Qt::Key_C,    Qt::Key_Left,
                                        Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Left,
                                        Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Space,
                                        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,  Qt::Key_X};
    const int key = rng_.Pick(kKeys);
    Qt::KeyboardModifiers modifiers;
    if (rng_.Percent(30)) modifiers |= Qt::ShiftModifier;
    if (rng_.Percent(5)) modifiers |= rng_.Percent(50) ? Qt::ControlModifier : Qt::MetaModifier;
    return KeyEvent(key, modifiers, rng_.Percent(10));
  }

  // A target for vertex I that makes the triangle one of the kinds (or flat).
  QPointF Target(const ExerciseModel& model, std::size_t i) {
    const auto& a = model.vertices[(i + 1) % 3];
    const auto& b = model.vertices[(i + 2) % 3];
    const double ax = double(a.x), ay = double(a.y), bx = double(b.x), by = double(b.y);
    const double dx = bx - ax, dy = by - ay;
    const double sign = rng_.Percent(50) ? 1.0 : -1.0;
    double tx = 0, ty = 0;
    switch (rng_.In(0, 3)) {
      case 3: {  // flat: beyond one end of AB, on its line
        tx = sign > 0 ? 2 * bx - ax : 2 * ax - bx;
        ty = sign > 0 ? 2 * by - ay : 2 * ay - by;
        break;
      }
      case 0: {  // equilateral (hence isosceles): apex of AB
        tx = (ax + bx) / 2 - sign * dy * std::sqrt(3.0) / 2;
        ty = (ay + by) / 2 + sign * dx * std::sqrt(3.0) / 2;
        break;
      }
      case 1: {  // right angle at A
        const double scale = double(rng_.In(5, 15)) / 10.0;
        tx = ax - sign * dy * scale;
        ty = ay + sign * dx * scale;
        break;
      }
      default: {  // isosceles: on the perpendicular bisector
        const double scale = double(rng_.In(3, 20)) / 10.0;
        tx = (ax + bx) / 2 - sign * dy * scale;
        ty = (ay + by) / 2 + sign * dx * scale;
        break;
      }
    }
    return QPointF(std::round(tx), std::round(ty));
  }

  // The purposeful drag done with a finger that lands a little off the vertex.
  Event AimByFinger(const ExerciseModel& model) {
    const auto i = static_cast<std::size_t>(rng_.In(0, 2));
    const auto& v = model.vertices[i];
    // On the board: a finger that lands beside it holds nothing, and Qt may
    // hand a second finger on the board to whatever the first one landed on.
    const QPointF from(double(std::clamp<std::int64_t>(v.x + rng_.In(-8, 8), 0, 358)),
                       double(std::clamp<std::int64_t>(v.y + rng_.In(-8, 8), 0, 259)));
    const QPointF to = Target(model, i);
    const QPointF mid = (from + to) / 2;
    pending_.push_back(Event{Kind::TouchMove, Qt::LeftButton, std::round(mid.x()), std::round(mid.y()), 0});
    pending_.push_back(Event{Kind::TouchMove, Qt::LeftButton, to.x(), to.y(), 0});
    pending_.push_back(Event{Kind::TouchUp, Qt::LeftButton, to.x(), to.y(), 0});
    return Event{Kind::TouchDown, Qt::LeftButton, from.x(), from.y(), 0};
  }

  // The purposeful drag done with keys: the letter, Shift and an arrow for
  // every ten pixels, the arrows for the rest, then Space or Enter.
  Event AimByKeys(const ExerciseModel& model) {
    const auto i = static_cast<std::size_t>(rng_.In(0, 2));
    const auto& v = model.vertices[i];
    const QPointF to = Target(model, i);
    const auto arrows = [&](std::int64_t distance, int back, int forth) {
      const int key = distance < 0 ? back : forth;
      for (std::int64_t n = std::min<std::int64_t>(std::abs(distance) / 10, 40); n > 0; --n)
        pending_.push_back(KeyEvent(key, Qt::ShiftModifier));
      for (std::int64_t n = std::abs(distance) % 10; n > 0; --n) pending_.push_back(KeyEvent(key));
    };
    arrows(std::int64_t(to.x()) - v.x, Qt::Key_Left, Qt::Key_Right);
    arrows(std::int64_t(to.y()) - v.y, Qt::Key_Up, Qt::Key_Down);
    pending_.push_back(KeyEvent(rng_.Percent(50) ? Qt::Key_Space : Qt::Key_Return));
    return KeyEvent(Qt::Key_A + int(i));
  }

  // A drag that a box interrupts (the time-out, from ticks), then a second
  // button pressed on the board while the first is still down: a press that
  // Qt passes on to the board, though neither the moves nor the release that
  // follow it. Once both buttons are up, no vertex may be held.
  Event SecondButtonAfterBox(const ExerciseModel& model) {
    const auto& v = model.vertices[static_cast<std::size_t>(rng_.In(0, 2))];
    const QPointF grabbed(double(v.x), double(v.y));
    const QPointF moved = grabbed + QPointF(double(rng_.In(-6, 6)), double(rng_.In(-6, 6)));
    pending_.push_back(Event{Kind::Move, Qt::LeftButton, moved.x(), moved.y()});
    for (int tick = model.count; tick <= vmodel::kFullCount; ++tick) pending_.push_back(Event{Kind::Tick});
    static const std::vector<Qt::MouseButton> kSecond{Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                                      Qt::ForwardButton};
    const Qt::MouseButton second = rng_.Pick(kSecond);
    const QPointF to = AnyPoint(model);
    pending_.push_back(Event{Kind::Press, second, moved.x(), moved.y()});
    pending_.push_back(Event{Kind::Move, Qt::LeftButton, to.x(), to.y()});
    const bool secondFirst = rng_.Percent(50);
    pending_.push_back(Event{Kind::Release, secondFirst ? second : Qt::LeftButton, to.x(), to.y()});
    pending_.push_back(Event{Kind::Release, secondFirst ? Qt::LeftButton : second, to.x(), to.y()});
    return Event{Kind::Press, Qt::LeftButton, grabbed.x(), grabbed.y()};
  }

  Rng rng_;
  std::vector<Event> pending_;
};

// ---------------------------------------------------------------- the harness

struct Outcome {
  std::string failure;  // empty: every check passed
  std::size_t events = 0;  // events applied up to and including the failing one
};

// Who gets the pointer's events while a button is down: the widget that took
// the first press. A modal box takes the mouse away from it: until every
// button is up, presses go to the widget under the pointer and nothing else
// reaches anyone ("Lost").
enum class Grabber { None, Board, Other, Lost };

class Play {
 public:
  Play(std::uint64_t seed, bool trace) : seed_(seed), trace_(trace) {
    answerer_ = std::make_unique<BoxAnswerer>([this](const SeenBox& box) { return PlannedReply(box); });
    answerer_->whileOpen = [this](const SeenBox& box) { TicksUnder(box); };
    OpenWindow();
  }
  ~Play() {
    answerer_.reset();
    DropWindow();
  }

  // Applies one event to the window and to the model; returns "" or what went wrong.
  std::string Apply(const Event& e) {
    if (trace_) std::cout << "  " << Describe(e) << "\n";
    releaseReachedBoard_ = false;
    switch (e.kind) {
      case Kind::Press: RealPress(e.button, QPointF(e.x, e.y)); break;
      case Kind::Release: RealRelease(e.button, QPointF(e.x, e.y)); break;
      case Kind::Move: RealMove(QPointF(e.x, e.y)); break;
      case Kind::FarPress:
      case Kind::FarMove:
      case Kind::FarRelease: FarEvent(e); break;
      case Kind::CallDown:
        form_->TableauBleuMouseDown(int(e.x), int(e.y));
        model_->Press(std::int64_t(e.x), std::int64_t(e.y));
        break;
      case Kind::CallMove:
        form_->TableauBleuMouseMove(int(e.x), int(e.y));
        model_->Move(std::int64_t(e.x), std::int64_t(e.y));
        break;
      case Kind::CallUp:
        form_->TableauBleuMouseUp();
        model_->Release();
        releaseReachedBoard_ = true;
        break;
      case Kind::Tick:
        TickOnce(*form_);
        model_->Tick();
        break;
      case Kind::Encore: Encore(e.via); break;
      case Kind::Help: Help(e.via); break;
      case Kind::HelpClose: CloseHelp(); break;
      case Kind::Close: Close(e.via); break;
      case Kind::Resize: Resize(e); break;
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp: Finger(e); break;
      case Kind::TouchCancel: CancelTouch(); break;
      case Kind::Key: Keys(e); break;
    }
    if (trace_) {
      for (const auto& line : boxLog_) std::cout << line << "\n";
    }
    boxLog_.clear();
    if (!answerer_->seen.empty() && buttons_ != Qt::NoButton) grabber_ = Grabber::Lost;
    if (!answerer_->seen.empty()) followed_ = -1;  // a box takes the finger too
    if (model_->held == 0) keyHold_ = false;
    for (const Shown& box : model_->shown) {
      std::string key = box.text.substr(0, 24);  // not cutting a character in two
      while (!key.empty() && (static_cast<unsigned char>(key.back()) & 0xC0) == 0x80) key.pop_back();
      if (!key.empty() && static_cast<unsigned char>(key.back()) >= 0xC0) key.pop_back();
      ++stats.boxes[key];
    }
    ++stats.phases[vmodel::PhaseName(model_->CurrentPhase())];
    if (model_->held != 0) ++stats.holders[followed_ >= 0 ? "finger" : keyHold_ ? "key" : "mouse"];
    std::string failure = Check();
    if (failure.empty() && model_->closed) Reopen();
    return failure;
  }

  // Whether the event can happen now (a button goes down only when up, ...).
  bool Applicable(const Event& e) const {
    switch (e.kind) {
      case Kind::Press: return !(buttons_ & e.button) && fingers_ == 0;
      case Kind::Release: return bool(buttons_ & e.button);
      case Kind::Close: return buttons_ == Qt::NoButton && fingers_ == 0;
      case Kind::TouchDown: return !(fingers_ & (1 << e.via)) && buttons_ == Qt::NoButton;
      case Kind::TouchMove:
      case Kind::TouchUp: return bool(fingers_ & (1 << e.via));
      case Kind::TouchCancel: return fingers_ != 0;
      case Kind::Encore:
      case Kind::Help: return e.via != 0 || buttons_ == Qt::NoButton;
      default: return true;
    }
  }

  const ExerciseModel& Model() const { return *model_; }

  struct Stats {
    std::map<std::string, int> boxes;   // boxes opened, by their text's start
    std::map<std::string, int> phases;  // phase after each event
    std::map<std::string, int> holders;  // what held a vertex after each event
  } stats;
  Qt::MouseButtons Buttons() const { return buttons_; }
  int Fingers() const { return fingers_; }

 private:
  // -- boxes, met as their plan says

  // The ticks that come while a box is open, for as long as it lasts.
  void TicksUnder(const SeenBox& box) {
    const BoxPlan plan = PlanFor(seed_, box.index, box.IsQuestion());
    for (int i = 0; i < plan.ticks && box.box; ++i)
      if (form_) TickOnce(*form_);
  }

  BoxReply PlannedReply(const SeenBox& box) {
    const bool question = box.IsQuestion();
    const BoxPlan plan = PlanFor(seed_, box.index, question);
    boxLog_.push_back(std::string("  box \"") + box.text.toStdString() + "\": " + std::to_string(plan.ticks) +
                      " ticks, " + AnswerName(plan.answer, question));
    switch (plan.answer) {
      case Answer::Yes: return question ? "&Oui" : "OK";
      case Answer::No: return question ? BoxReply("&Non") : BoxReply::Way::Return;
      case Answer::Escape: return BoxReply::Way::Escape;
      case Answer::CloseBox: return BoxReply::Way::CloseBox;
    }
    return BoxReply::Way::Escape;
  }

  // The boxes the window opened since the last check, as the model tells them.
  std::vector<Shown> Opened() const {
    std::vector<Shown> opened;
    for (const SeenBox& box : answerer_->seen) opened.push_back({box.IsQuestion(), box.text.toStdString()});
    return opened;
  }

  // -- windows

  void OpenWindow() {
    const auto windowSeed = static_cast<std::uint32_t>(Mix(seed_ + 0x51EDu * ++windows_));
    form_ = std::make_unique<TForm1>(nullptr, windowSeed);
    // The tick handler is called by the test; the real timer's ticks are held back.
    DriveClock(*form_);
    form_->show();
    QCoreApplication::processEvents();
    Activate();
    fixedSize_ = form_->size();
    board_ = form_->findChild<QWidget*>(QStringLiteral("TableauBleu"));
    model_ = std::make_unique<ExerciseModel>(
        vmodel::kBoardWidth, vmodel::kBoardHeight,
        [this](bool question) { return PlanFor(seed_, modelBoxes_++, question); });
    if (!model_->Deal(Dealt())) dealFailure_ = "the first triangle lies outside the dealing range";
    buttons_ = Qt::NoButton;
    grabber_ = Grabber::None;
    touch_.emplace(QTest::touchEvent(form_->windowHandle(), TouchScreen(), false));
    fingers_ = 0;
    followed_ = -1;
    keyHold_ = false;
  }

  void DropWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != form_.get() && form_ && w->parentWidget() == form_.get()) w->close();
    form_.reset();
    QCoreApplication::processEvents();
  }

  void Reopen() {
    DropWindow();
    OpenWindow();
  }

  void Activate() {
    if (QApplication::activeWindow() == form_.get()) return;
    form_->activateWindow();
    form_->raise();
    QCoreApplication::processEvents();
  }

  vmodel::Triangle Dealt() const {
    vmodel::Triangle t;
    const auto& triplet = form_->Board().Triplet;
    for (int i = 1; i <= 3; ++i) t[std::size_t(i - 1)] = {triplet[i].X, triplet[i].Y};
    return t;
  }

  // -- the pointer, through the window system

  QPointF Global(QPointF boardPos) const {
    return form_->windowHandle()->mapToGlobal(boardPos + QPointF(kBoardOffset));
  }

  void Send(QEvent::Type type, Qt::MouseButton button, QPointF boardPos) {
    QWindow* window = form_->windowHandle();
    const QPointF local = boardPos + QPointF(kBoardOffset);
    timestamp_ += type == QEvent::MouseButtonRelease ? 1000 : 10;  // never a double click
    qt_handleMouseEvent(window, local, Global(boardPos), buttons_, button, type, Qt::NoModifier, timestamp_);
    QCoreApplication::processEvents();
    lastGlobal_ = Global(boardPos);
  }

  void RealMove(QPointF p) {
    // A move to where the pointer already is moves nothing: Qt drops it.
    const bool moves = Global(p) != lastGlobal_;
    Send(QEvent::MouseMove, Qt::NoButton, p);
    // Only a held button makes moves reach the board (no tracking).
    if (moves && buttons_ != Qt::NoButton && grabber_ == Grabber::Board)
      model_->Move(ToPixel(p.x()), ToPixel(p.y()));
  }

  void RealPress(Qt::MouseButton button, QPointF p) {
    if (Global(p) != lastGlobal_) RealMove(p);  // the pointer gets there first
    if (buttons_ == Qt::NoButton) grabber_ = OnBoard(p.x(), p.y()) ? Grabber::Board : Grabber::Other;
    buttons_ |= button;
    Send(QEvent::MouseButtonPress, button, p);
    // A press on the board after a box took the mouse reaches it (and may
    // hold a vertex), though nothing that follows it does.
    const bool lostOnBoard = grabber_ == Grabber::Lost && OnBoard(p.x(), p.y());
    if (grabber_ == Grabber::Board || lostOnBoard) model_->Press(ToPixel(p.x()), ToPixel(p.y()));
  }

  void RealRelease(Qt::MouseButton button, QPointF p) {
    if (Global(p) != lastGlobal_) RealMove(p);
    buttons_ &= ~Qt::MouseButtons(button);
    Send(QEvent::MouseButtonRelease, button, p);
    if (grabber_ == Grabber::Board) {
      model_->Release();
      releaseReachedBoard_ = true;
    }
    if (buttons_ == Qt::NoButton) {
      model_->LastButtonUp();
      grabber_ = Grabber::None;
    }
  }

  // Straight to the board, as no window system could deliver it.
  void FarEvent(const Event& e) {
    const QPointF p(e.x, e.y);
    const QEvent::Type type = e.kind == Kind::FarPress ? QEvent::MouseButtonPress
                              : e.kind == Kind::FarMove ? QEvent::MouseMove
                                                        : QEvent::MouseButtonRelease;
    const Qt::MouseButton button = e.kind == Kind::FarMove ? Qt::NoButton : e.button;
    // A move carries its button: the board sees no move without one.
    const Qt::MouseButtons state = e.kind == Kind::FarRelease ? Qt::MouseButtons() : Qt::MouseButtons(e.button);
    QMouseEvent event(type, p, p, p, button, state, Qt::NoModifier);
    QCoreApplication::sendEvent(board_, &event);
    if (e.kind == Kind::FarPress) {
      model_->Press(ToPixel(e.x), ToPixel(e.y));
    } else if (e.kind == Kind::FarMove) {
      model_->Move(ToPixel(e.x), ToPixel(e.y));
    } else {
      model_->Release();
      releaseReachedBoard_ = true;
    }
  }

  // -- fingers on a touch screen, through the window system

  static QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
  }

  // The board follows one finger: the first to come down while it follows
  // none, until it is lifted.
  void Finger(const Event& e) {
    const int bit = 1 << e.via;
    const QPoint at = QPoint(int(e.x), int(e.y));
    QWindow* window = form_->windowHandle();
    for (int other = 0; other < 2; ++other)
      if (other != e.via && (fingers_ & (1 << other))) touch_->stationary(other);
    if (e.kind == Kind::TouchDown) {
      touch_->press(e.via, at + kBoardOffset, window);
      fingers_ |= bit;
    } else if (e.kind == Kind::TouchMove) {
      touch_->move(e.via, at + kBoardOffset, window);
    } else {
      touch_->release(e.via, at + kBoardOffset, window);
      fingers_ &= ~bit;
    }
    fingerAt_[e.via] = at;
    touch_->commit();
    if (e.kind == Kind::TouchDown) {
      if (followed_ >= 0) return;
      followed_ = e.via;
      model_->TouchPress(at.x(), at.y());
    } else if (e.via == followed_ && e.kind == Kind::TouchMove) {
      model_->Move(at.x(), at.y());
    } else if (e.via == followed_) {
      followed_ = -1;
      model_->Release();
      releaseReachedBoard_ = true;
    }
  }

  // The system takes the touch away; then the hand leaves the screen.
  void CancelTouch() {
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QCoreApplication::sendEvent(form_->windowHandle(), &cancel);
    if (followed_ >= 0) model_->TouchCancel();
    followed_ = -1;
    for (int finger = 0; finger < 2; ++finger)
      if (fingers_ & (1 << finger)) touch_->release(finger, fingerAt_[finger] + kBoardOffset, form_->windowHandle());
    touch_->commit();
    fingers_ = 0;
  }

  // -- keys, through the window system, to the board once Tab gave it the focus

  void Keys(const Event& e) {
    Activate();
    QWindow* window = form_->windowHandle();
    const auto stroke = [&](int key, Qt::KeyboardModifiers modifiers, bool repeat) {
      qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, repeat);
      if (!repeat) qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
      QCoreApplication::processEvents();
    };
    // Six stops: the instructions, the board, the three results, the time bar.
    for (int tabs = 0; tabs < 6 && !board_->hasFocus(); ++tabs) stroke(Qt::Key_Tab, Qt::NoModifier, false);
    if (!board_->hasFocus()) oddity_ = "Tab does not bring the focus to the board";
    const auto modifiers = Qt::KeyboardModifiers(e.w);
    const bool repeat = e.h != 0;
    stroke(e.via, modifiers, repeat);

    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    const std::int64_t step = modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (e.via) {
      case Qt::Key_A:
      case Qt::Key_B:
      case Qt::Key_C:
        if (repeat) break;
        model_->KeyHold(e.via - Qt::Key_A + 1);
        keyHold_ = true;
        break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (repeat) break;
        model_->Release();
        releaseReachedBoard_ = true;
        break;
      case Qt::Key_Left: model_->KeyStep(-step, 0); break;
      case Qt::Key_Right: model_->KeyStep(step, 0); break;
      case Qt::Key_Up: model_->KeyStep(0, -step); break;
      case Qt::Key_Down: model_->KeyStep(0, step); break;
      default: break;
    }
  }

  // -- the buttons of the top panel

  QAbstractButton* TopButton(const char* name) const {
    return form_->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }

  // Clicks a top button the way the pupil may: with the mouse, its Alt
  // shortcut or a plain click.
  void Trigger(const char* name, Qt::Key key, int via) {
    QAbstractButton* button = TopButton(name);
    if (via == 0) {
      const QPointF centre = QPointF(button->mapTo(form_.get(), button->rect().center()) - kBoardOffset);
      RealPress(Qt::LeftButton, centre);
      RealRelease(Qt::LeftButton, centre);
    } else if (via == 1) {
      Activate();
      QTest::keyClick(form_.get(), key, Qt::AltModifier);
      // A shortcut presses the button and lets it go on a 100 ms timer: end
      // that timer's period now rather than wait for it.
      if (button->isDown()) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
        for (const auto& timer : timers) {
          QTimerEvent event(timer.timerId);
          QCoreApplication::sendEvent(button, &event);
        }
      } else {
        oddity_ = std::string("Alt+") + char(key) + " did not press its button";
      }
    } else {
      button->click();
    }
    QCoreApplication::processEvents();
  }

  void Encore(int via) {
    const bool deals = model_->NewExercise();
    Trigger("SpeedButton2", Qt::Key_E, via);
    if (deals && !model_->Deal(Dealt())) dealFailure_ = "a new triangle lies outside the dealing range";
  }

  void Help(int via) {
    Trigger("SpeedButton3", Qt::Key_A, via);
    if (!HelpWindowShown()) oddity_ = "\"&Aide\" showed no help window";
    Activate();
  }

  bool HelpWindowShown() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != form_.get() && w->isVisible() && !qobject_cast<QMessageBox*>(w)) return true;
    return false;
  }

  void CloseHelp() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != form_.get() && w->isVisible() && !qobject_cast<QMessageBox*>(w)) w->close();
    QCoreApplication::processEvents();
    Activate();
  }

  void Close(int via) {
    // The model first: the window asks, and the answer comes from the same plan.
    model_->CloseRequest();
    if (via <= 1) {
      Trigger("SpeedButton1", Qt::Key_Q, via);
    } else if (via == 2) {
      form_->close();
    } else {
      form_->windowHandle()->close();
    }
    QCoreApplication::processEvents();
  }

  void Resize(const Event& e) {
    switch (e.via) {
      case 0: form_->resize(e.w, e.h); break;
      case 1: form_->setGeometry(form_->x(), form_->y(), e.w, e.h); break;
      case 2: form_->windowHandle()->resize(e.w, e.h); break;
      case 3: form_->showMaximized(); break;
      default: form_->showNormal(); break;
    }
    QCoreApplication::processEvents();
    Activate();
  }

  // -- checks

  std::string Check() {
    std::ostringstream why;
    if (!dealFailure_.empty()) why << dealFailure_ << "; ";
    dealFailure_.clear();
    if (!oddity_.empty()) why << oddity_ << "; ";
    oddity_.clear();
    for (const QString& trouble : answerer_->troubles) why << trouble.toStdString() << "; ";
    answerer_->troubles.clear();

    const std::vector<Shown> opened = Opened();
    if (opened != model_->shown) {
      why << "boxes shown:";
      for (const auto& s : opened) why << " [" << s.text << "]";
      why << " but the model expected:";
      for (const auto& s : model_->shown) why << " [" << s.text << "]";
      why << "; ";
    }
    answerer_->seen.clear();
    model_->shown.clear();

    const ExerciseModel& m = *model_;
    if (m.closed) {
      if (form_->isVisible()) why << "the window stayed open; ";
      return why.str();
    }
    if (!form_->isVisible()) why << "the window closed; ";

    const auto* gauge = form_->findChild<QProgressBar*>(QStringLiteral("BiGaugeTemps"));
    const auto flag = [&](const char* name) { return form_->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked(); };
    const bool timerOn = form_->TimerChrono()->IsOn();
    const int count = gauge->value();
    if (timerOn != m.timerOn) why << "timer " << (timerOn ? "on" : "off") << ", model says " << (m.timerOn ? "on" : "off") << "; ";
    if (count != m.count) why << "count " << count << ", model says " << m.count << "; ";
    if (count < 0 || count > 60 || gauge->minimum() != 0 || gauge->maximum() != 60) why << "count out of 0 … 60; ";
    const bool iso = flag("CheckIso"), equi = flag("CheckEqui"), rect = flag("CheckRect");
    if (iso != m.iso || equi != m.equi || rect != m.rect)
      why << "results iso/equi/rect " << iso << equi << rect << ", model says " << m.iso << m.equi << m.rect << "; ";

    const auto& board = form_->Board();
    if (board.DragIndex != m.held) why << "vertex held " << board.DragIndex << ", model says " << m.held << "; ";
    if (releaseReachedBoard_ && board.DragIndex != 0) why << "a vertex is still held after a release; ";
    if (buttons_ == Qt::NoButton && followed_ < 0 && !keyHold_ && board.DragIndex != 0)
      why << "a vertex is held with no button, finger or key holding it; ";
    if (board.TraceColor != vertiso::clYellow) why << "the trace colour is not yellow at rest; ";
    static const char* kNames[] = {"A", "B", "C"};
    for (int i = 1; i <= 3; ++i) {
      const auto& p = board.Triplet[i];
      const auto& v = m.vertices[std::size_t(i - 1)];
      if (p.X != v.x || p.Y != v.y)
        why << kNames[i - 1] << " at (" << p.X << ", " << p.Y << "), model says (" << v.x << ", " << v.y << "); ";
      if (!m.InDragArea(p.X, p.Y)) why << kNames[i - 1] << " outside the drag area; ";
      if (p.Name != kNames[i - 1]) why << "vertex " << i << " is named \"" << p.Name << "\"; ";
    }
    if (form_->size() != fixedSize_ || fixedSize_ != QSize(587, 335))
      why << "window size " << form_->width() << " x " << form_->height() << "; ";
    if (board_->size() != QSize(359, 260)) why << "board size changed; ";
    why << CheckPixels();
    return why.str();
  }

  // The board at rest shows on screen the triangle in yellow on navy, and
  // nothing else: just what painting it afresh from the triangle shows.
  std::string CheckPixels() {
    auto* board = qobject_cast<PaintBox*>(board_);
    const QImage image = OnScreen(*board).pixels;  // one device pixel per board pixel at this scale
    if (image.size() != QSize(359, 260)) return "the board on screen has the wrong size; ";
    const QRgb navy = qRgb(0, 0, 128), yellow = qRgb(255, 255, 0);
    const auto& t = form_->Board().Triplet;
    const auto nearSide = [&](int x, int y) {
      for (int i = 1; i <= 3; ++i) {
        const double ax = t[i].X, ay = t[i].Y, bx = t[i % 3 + 1].X, by = t[i % 3 + 1].Y;
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        double u = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const double px = ax + u * dx - x, py = ay + u * dy - y;
        if (px * px + py * py <= 2.25) return true;
      }
      return false;
    };
    const auto nearVertexOrLabel = [&](int x, int y) {
      for (int i = 1; i <= 3; ++i) {
        const int dx = x - t[i].X, dy = y - t[i].Y;
        if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return true;     // plus mark
        if (dx >= 2 && dx <= 16 && dy >= -4 && dy <= 14) return true;  // the letter
      }
      return false;
    };
    std::ostringstream why;
    int strays = 0, foreign = 0;
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = line[x] | 0xFF000000u;
        if (c == navy) continue;
        if (c != yellow) {
          if (foreign++ == 0) why << "pixel (" << x << ", " << y << ") is neither yellow nor navy; ";
          continue;
        }
        if (!nearSide(x, y) && !nearVertexOrLabel(x, y) && strays++ == 0)
          why << "yellow at (" << x << ", " << y << ") away from the triangle; ";
      }
    }
    const auto yellowNear = [&](double x, double y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
          if (image.rect().contains(px, py) && (image.pixel(px, py) | 0xFF000000u) == yellow) return true;
        }
      return false;
    };
    for (int i = 1; i <= 3; ++i) {
      const int x = t[i].X, y = t[i].Y;
      for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        if ((image.pixel(x + d.x(), y + d.y()) | 0xFF000000u) != yellow) {
          why << "the mark of vertex " << i << " is not yellow at (" << x + d.x() << ", " << y + d.y() << "); ";
          break;
        }
      const int j = i % 3 + 1;
      for (const double f : {0.25, 0.5, 0.75})
        if (!yellowNear(x + f * (t[j].X - x), y + f * (t[j].Y - y))) {
          why << "side " << i << j << " is not drawn; ";
          break;
        }
    }
    std::string checked = why.str();
    if (!checked.empty()) checked = "on screen: " + checked;
    return checked + StalePixels(*board).toStdString();
  }

  std::uint64_t seed_;
  bool trace_;
  std::unique_ptr<BoxAnswerer> answerer_;
  std::vector<std::string> boxLog_;  // how each box was met, for the trace
  std::unique_ptr<TForm1> form_;
  QWidget* board_ = nullptr;
  QSize fixedSize_;
  std::unique_ptr<ExerciseModel> model_;
  std::uint64_t modelBoxes_ = 0;
  std::uint64_t windows_ = 0;
  Qt::MouseButtons buttons_ = Qt::NoButton;
  Grabber grabber_ = Grabber::None;
  // Where Qt last saw the pointer, in screen coordinates (none yet).
  QPointF lastGlobal_{std::numeric_limits<double>::quiet_NaN(), 0};
  int timestamp_ = 0;
  bool releaseReachedBoard_ = false;
  std::optional<QTest::QTouchEventSequence> touch_;
  int fingers_ = 0;      // bit n: finger n is down
  int followed_ = -1;    // the finger the board follows, if any
  QPoint fingerAt_[2];   // where each finger last was, on the board
  bool keyHold_ = false;  // the vertex held was taken by its letter
  std::string dealFailure_;
  std::string oddity_;
};

// ---------------------------------------------------------------- runs

struct Run {
  std::vector<Event> events;  // as applied
  Outcome outcome;
  std::string stats;
};

// Generates and plays `count` events for a seed, stopping at the first failure.
Run PlayGenerated(std::uint64_t seed, std::size_t count, bool trace) {
  Run run;
  Play play(seed, trace);
  Generator generator(seed);
  while (run.events.size() < count) {
    const Event e = generator.Next(play.Model(), play.Buttons(), play.Fingers());
    if (!play.Applicable(e)) continue;
    run.events.push_back(e);
    const std::string failure = play.Apply(e);
    if (!failure.empty()) {
      run.outcome = {failure, run.events.size()};
      return run;
    }
  }
  run.outcome.events = run.events.size();
  std::ostringstream stats;
  stats << "  phases after an event:";
  for (const auto& [phase, n] : play.stats.phases) stats << " " << phase << " " << n << ";";
  stats << "\n  a vertex held after an event by:";
  for (const auto& [holder, n] : play.stats.holders) stats << " " << holder << " " << n << ";";
  stats << "\n  boxes:";
  for (const auto& [box, n] : play.stats.boxes) stats << " [" << box << "…] " << n << ";";
  run.stats = stats.str();
  return run;
}

// Replays a given list (skipping events that cannot happen at their turn).
Outcome PlayList(std::uint64_t seed, const std::vector<Event>& events) {
  Play play(seed, false);
  std::size_t n = 0;
  for (const Event& e : events) {
    ++n;
    if (!play.Applicable(e)) continue;
    const std::string failure = play.Apply(e);
    if (!failure.empty()) return {failure, n};
  }
  return {"", n};
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Removes events while the list still fails (ddmin-like, bounded in time:
// VERTISO_PLAY_SHORTEN_SECONDS, 60 by default).
std::vector<Event> Shorten(std::uint64_t seed, std::vector<Event> events) {
  const auto start = std::chrono::steady_clock::now();
  const auto budget = std::chrono::seconds(EnvNumber("VERTISO_PLAY_SHORTEN_SECONDS", 60));
  const auto spent = [&] { return std::chrono::steady_clock::now() - start >= budget; };
  std::size_t chunk = events.size() / 2;
  while (chunk >= 1 && !spent()) {
    bool removed = false;
    for (std::size_t from = 0; from + 1 < events.size() && !spent();) {
      // Never remove the last event: the list must keep failing where it did.
      const std::size_t to = std::min(from + chunk, events.size() - 1);
      std::vector<Event> shorter(events.begin(), events.begin() + std::ptrdiff_t(from));
      shorter.insert(shorter.end(), events.begin() + std::ptrdiff_t(to), events.end());
      const Outcome o = PlayList(seed, shorter);
      if (!o.failure.empty()) {
        shorter.resize(o.events);
        events = std::move(shorter);
        removed = true;
      } else {
        from = to;
      }
    }
    if (!removed) chunk /= 2;
  }
  return events;
}

void PlaySeed(std::uint64_t seed) {
  const std::size_t count = EnvNumber("VERTISO_PLAY_EVENTS", 10000);
  const bool trace = EnvNumber("VERTISO_PLAY_TRACE", 0) != 0;
  const Run run = PlayGenerated(seed, count, trace);
  if (run.outcome.failure.empty()) {
    ::testing::Test::RecordProperty("events", std::to_string(run.events.size()));
    std::cout << "seed " << seed << ": " << run.events.size() << " events agree with the model\n"
              << run.stats << "\n";
    return;
  }
  std::ostringstream report;
  report << "seed " << seed << " fails after event " << run.outcome.events << ": " << Describe(run.events.back())
         << "\n  " << run.outcome.failure << "\n";
  report << "  replay: VERTISO_PLAY_SEED=" << seed << " VERTISO_PLAY_EVENTS=" << run.outcome.events
         << " VERTISO_PLAY_TRACE=1\n";
  const std::vector<Event> shortest = Shorten(seed, run.events);
  const Outcome again = PlayList(seed, shortest);
  report << "  the shortest list found that still fails (" << shortest.size() << " events), with "
         << again.failure << ":\n";
  for (const Event& e : shortest) report << "    " << Describe(e) << "\n";
  ADD_FAILURE() << report.str();
}

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, WindowAgreesWithTheModelAfterEveryEvent) {
  const std::uint64_t only = EnvNumber("VERTISO_PLAY_SEED", 0);
  if (only != 0 && only != GetParam()) GTEST_SKIP() << "replaying seed " << only << " only";
  PlaySeed(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

TEST(RandomPlayReplay, ChosenSeed) {
  const std::uint64_t only = EnvNumber("VERTISO_PLAY_SEED", 0);
  if (only == 0 || only <= 8) GTEST_SKIP() << "set VERTISO_PLAY_SEED to replay another seed";
  PlaySeed(only);
}

}  // namespace
