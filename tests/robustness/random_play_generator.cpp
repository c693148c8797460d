#include "random_play_generator.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "window_pointer.h"

namespace random_play {

using vmodel::Answer;
using vmodel::BoxPlan;
using vmodel::ExerciseModel;

namespace {

constexpr int kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr int kInt32Min = std::numeric_limits<std::int32_t>::min();
const QPoint kBoardOffset = WindowPointer::kBoardOffset.toPoint();

}  // namespace

std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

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

Event Generator::Next(const ExerciseModel& model, Qt::MouseButtons down, int fingers) {
  if (!pending_.empty()) {
    Event e = pending_.front();
    pending_.erase(pending_.begin());
    return e;
  }
  if (fingers != 0 && rng_.Percent(60)) return FingerEvent(model, fingers);
  if (rng_.Percent(12)) return TouchOrKeys(model);
  return MouseOrWindowEvent(model, down);
}

// A pointer's event, a tick, one of the top buttons, or the window resized.
Event Generator::MouseOrWindowEvent(const ExerciseModel& model, Qt::MouseButtons down) {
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

Qt::MouseButton Generator::AnyButton() {
  static const std::vector<Qt::MouseButton> kButtons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                     Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                                     Qt::ForwardButton};
  return rng_.Pick(kButtons);
}

QPointF Generator::NearVertex(const ExerciseModel& model) {
  const auto& v = model.vertices[static_cast<std::size_t>(rng_.In(0, 2))];
  return QPointF(double(v.x + rng_.In(-4, 4)), double(v.y + rng_.In(-4, 4)));
}

// A point on the board, on its edge, elsewhere in the window, or far away.
QPointF Generator::AnyPoint(const ExerciseModel& model) {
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
QPointF Generator::ElsewhereInWindow() {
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

Event Generator::PointerEvent(Kind kind, const ExerciseModel& model, Qt::MouseButtons down) {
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
Event Generator::Far(const ExerciseModel& model) {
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
Event Generator::Aim(const ExerciseModel& model) {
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

// A point of the board for a finger to come down on, often near a vertex.
// Never beside the board (see AimByFinger).
QPointF Generator::TouchPoint(const ExerciseModel& model) {
  if (rng_.Percent(50)) {
    const auto& v = model.vertices[static_cast<std::size_t>(rng_.In(0, 2))];
    return QPointF(double(std::clamp<std::int64_t>(v.x + rng_.In(-20, 20), 0, 358)),
                   double(std::clamp<std::int64_t>(v.y + rng_.In(-20, 20), 0, 259)));
  }
  return QPointF(double(rng_.In(0, 358)), double(rng_.In(0, 259)));
}

// Where a finger may slide: anywhere on the board and a little beyond.
QPointF Generator::SlidePoint(const ExerciseModel& model) {
  if (rng_.Percent(60)) return TouchPoint(model);
  return QPointF(double(rng_.In(-40, 400)), double(rng_.In(-40, 300)));
}

Event Generator::FingerEvent(const ExerciseModel& model, int fingers) {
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

Event Generator::KeyEvent(int key, Qt::KeyboardModifiers modifiers, bool repeat) {
  Event e{Kind::Key};
  e.via = key;
  e.w = int(modifiers.toInt());
  e.h = repeat ? 1 : 0;
  return e;
}

// A finger or a key, at random or aimed like a drag.
Event Generator::TouchOrKeys(const ExerciseModel& model) {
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
                                      Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,  Qt::Key_X,
                                      Qt::Key_T};
  const int key = rng_.Pick(kKeys);
  Qt::KeyboardModifiers modifiers;
  if (rng_.Percent(30)) modifiers |= Qt::ShiftModifier;
  if (rng_.Percent(5)) modifiers |= rng_.Percent(50) ? Qt::ControlModifier : Qt::MetaModifier;
  return KeyEvent(key, modifiers, rng_.Percent(10));
}

// A target for vertex I that makes the triangle one of the kinds (or flat).
QPointF Generator::Target(const ExerciseModel& model, std::size_t i) {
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
Event Generator::AimByFinger(const ExerciseModel& model) {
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
Event Generator::AimByKeys(const ExerciseModel& model) {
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
Event Generator::SecondButtonAfterBox(const ExerciseModel& model) {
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

}  // namespace random_play
