#pragma once

// The random play's randomness: from one seed, the events to send and the
// way each modal box is met. The same seed draws the same sequence.

#include <QPointF>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "exercise_model.h"
#include "random_play_event.h"

namespace random_play {

std::uint64_t Mix(std::uint64_t z);  // splitmix64's finaliser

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
vmodel::BoxPlan PlanFor(std::uint64_t seed, std::uint64_t index, bool question);
// The answer in words, as the pupil gives it to that kind of box.
const char* AnswerName(vmodel::Answer answer, bool question);

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(Mix(seed)) {}

  // The next event; reads the model only to aim, never to decide validity.
  // FINGERS has bit n set while finger n is down.
  Event Next(const vmodel::ExerciseModel& model, Qt::MouseButtons down, int fingers);

 private:
  Event MouseOrWindowEvent(const vmodel::ExerciseModel& model, Qt::MouseButtons down);
  Qt::MouseButton AnyButton();
  QPointF NearVertex(const vmodel::ExerciseModel& model);
  QPointF AnyPoint(const vmodel::ExerciseModel& model);
  QPointF ElsewhereInWindow();
  Event PointerEvent(Kind kind, const vmodel::ExerciseModel& model, Qt::MouseButtons down);
  Event Far(const vmodel::ExerciseModel& model);
  Event Aim(const vmodel::ExerciseModel& model);
  QPointF Target(const vmodel::ExerciseModel& model, std::size_t i);

  QPointF TouchPoint(const vmodel::ExerciseModel& model);
  QPointF SlidePoint(const vmodel::ExerciseModel& model);
  Event FingerEvent(const vmodel::ExerciseModel& model, int fingers);
  Event KeyEvent(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false);
  Event TouchOrKeys(const vmodel::ExerciseModel& model);
  Event AimByFinger(const vmodel::ExerciseModel& model);
  Event AimByKeys(const vmodel::ExerciseModel& model);
  Event SecondButtonAfterBox(const vmodel::ExerciseModel& model);

  Rng rng_;
  std::vector<Event> pending_;  // the rest of a drag already begun
};

}  // namespace random_play
