#include "exercise_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vmodel {

// Wide enough that no difference or product of 64-bit coordinates overflows.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Ready: return "ready";
    case Phase::Running: return "running";
    case Phase::QuestionOpen: return "question open";
    case Phase::Succeeded: return "succeeded";
    case Phase::TimedOut: return "timed out";
    case Phase::Closed: return "closed";
    case Phase::Other: return "other";
  }
  return "?";
}

std::string text::Succeeded(int seconds) {
  return "   Exercice réussi en " + std::to_string(seconds) + " secondes   ";
}

std::string text::TimeOut(int seconds) {
  return "   Tu dois réussir l'exercice en moins de " + std::to_string(seconds) + " secondes.   \n   RECOMMENCE !";
}

namespace {
const char* const kNames[] = {"A", "B", "C"};
std::string Name(int number) { return kNames[number - 1]; }
}  // namespace

std::string text::Held(int number) { return "Sommet " + Name(number) + " tenu"; }

std::string text::Place(int number, const Vertex& v) {
  return Name(number) + " : " + std::to_string(v.x) + " ; " + std::to_string(v.y);
}

std::string text::Sides(const Triangle& t) {
  return "Côtés : AB = " + std::to_string(SideLength(t[0], t[1])) + ", BC = " + std::to_string(SideLength(t[1], t[2])) +
         ", CA = " + std::to_string(SideLength(t[2], t[0]));
}

std::string text::NewTriangle(const Triangle& t) {
  const auto at = [&](int i) {
    const Vertex& v = t[std::size_t(i)];
    return Name(i + 1) + " en (" + std::to_string(v.x) + " ; " + std::to_string(v.y) + ")";
  };
  return "Nouveau triangle. Sommets : " + at(0) + ", " + at(1) + ", " + at(2) +
         ", en pixels depuis le coin en haut à gauche. Côtés : AB = " + std::to_string(SideLength(t[0], t[1])) +
         ", BC = " + std::to_string(SideLength(t[1], t[2])) + ", CA = " + std::to_string(SideLength(t[2], t[0])) +
         " pixels.";
}

std::string text::TimeTaken(int seconds) {
  return kNoLimit + " : " + std::to_string(seconds) + (seconds > 1 ? " secondes passées" : " seconde passée");
}

std::string text::SecondsLeft(int seconds) {
  return "Il reste " + std::to_string(seconds) + (seconds > 1 ? " secondes" : " seconde");
}

std::int64_t RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  auto result = static_cast<std::int64_t>(below);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

namespace {

// Largest k with k * k <= n.
std::uint64_t IntegerRoot(UWide n) {
  auto k = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(n)));
  while (static_cast<UWide>(k) * k > n) --k;
  while (static_cast<UWide>(k + 1) * (k + 1) <= n) ++k;
  return k;
}

}  // namespace

std::int64_t SideLength(const Vertex& p, const Vertex& q) {
  const Wide dx = static_cast<Wide>(p.x) - q.x;
  const Wide dy = static_cast<Wide>(p.y) - q.y;
  const auto n = static_cast<UWide>(dx * dx + dy * dy);
  const std::uint64_t k = IntegerRoot(n);
  // sqrt(n) is never exactly k + 1/2 for a whole n: round up past k² + k.
  const auto kk = static_cast<UWide>(k) * k + k;
  return static_cast<std::int64_t>(n > kk ? k + 1 : k);
}

bool ApexAngle(std::int64_t s1, std::int64_t s2, std::int64_t s3, double& degrees) {
  // The longest side L faces the angle; on equal lengths the earlier side.
  double L = double(s1), P = double(s2), Q = double(s3);
  if (double(s2) > L) { L = double(s2); P = double(s1); Q = double(s3); }
  if (double(s3) > L) { L = double(s3); P = double(s1); Q = double(s2); }

  const double sigma = double(s1 + s2 + s3) * 0.5;
  // Heron, one root at a time; a negative value under a root is a fault.
  double area = 1.0;
  for (const double under : {sigma, sigma - double(s1), sigma - double(s2), sigma - double(s3)}) {
    if (under < 0.0) return false;
    area = std::sqrt(under) * area;
  }
  if (L == 0.0) return false;
  const double height = area / L * 2.0;

  double sum = 0.0;
  for (const double side : {P, Q}) {
    if (side == 0.0) return false;
    const double r = height / side;
    const double under = 1.0 - r * r;
    if (under < 0.0 || r == 0.0) return false;
    sum += std::atan(std::sqrt(under) / r) * (1.0 / std::numbers::pi) * 180.0;
  }
  degrees = sum;
  return std::isfinite(degrees);
}

ExerciseModel::ExerciseModel(std::int64_t width, std::int64_t height, PlanSource plans, Settings settings)
    : width_(width), height_(height), plans_(std::move(plans)), settings_(settings) {}

bool ExerciseModel::Deal(const Triangle& triangle) {
  vertices = triangle;
  iso = equi = rect = false;
  timerOn = false;
  count = 0;
  bool placed = true;
  for (const Vertex& v : triangle) {
    placed = placed && v.x >= 4 && v.x <= width_ - 5 && v.y >= 4 && v.y <= height_ - 5;
  }
  return placed;
}

bool ExerciseModel::InDragArea(std::int64_t x, std::int64_t y) const {
  return x >= 4 && x <= width_ - 4 && y >= 4 && y <= height_ - 4;
}

Phase ExerciseModel::CurrentPhase() const {
  if (closed) return Phase::Closed;
  if (questionOpen) return Phase::QuestionOpen;
  const bool all = iso && equi && rect;
  if (timerOn) return all ? Phase::Other : Phase::Running;
  if (all) return Phase::Succeeded;
  if (Limited() && count == settings_.fullCount) return Phase::TimedOut;
  if (count == 0 && !iso && !equi && !rect) return Phase::Ready;
  return Phase::Other;
}

void ExerciseModel::StartRule() {
  // Any press starts the count, unless a kind was obtained or time ran out.
  if (!iso && !equi && !rect && (!Limited() || count != settings_.fullCount)) timerOn = true;
}

void ExerciseModel::NoteTap(std::int64_t x, std::int64_t y, std::int64_t allowed) {
  tapPending_ = settings_.withoutDragging && held != 0;
  tapX_ = x;
  tapY_ = y;
  tapAllowed_ = allowed;
}

// The press after a vertex was held without a pointer: it goes there, if
// the drag area allows, and the pointer holds it now.
bool ExerciseModel::TakeMarkedTo(std::int64_t x, std::int64_t y) {
  if (!settings_.withoutDragging || !heldWithoutPointer || held == 0) return false;
  heldWithoutPointer = false;
  tapPending_ = false;
  Move(x, y);
  return true;
}

void ExerciseModel::Press(std::int64_t x, std::int64_t y) {
  StartRule();
  if (TakeMarkedTo(x, y)) return;
  heldWithoutPointer = false;
  // The last vertex within three pixels on both axes is held.
  for (std::size_t i = 0; i < 3; ++i) {
    const Wide dx = static_cast<Wide>(vertices[i].x) - x;
    const Wide dy = static_cast<Wide>(vertices[i].y) - y;
    if (dx > -4 && dx < 4 && dy > -4 && dy < 4) held = static_cast<int>(i) + 1;
  }
  TellHeld();
  NoteTap(x, y, 3);
}

void ExerciseModel::TellHeld() {
  if (held != 0) said.push_back(text::Held(held));
}

void ExerciseModel::Move(std::int64_t x, std::int64_t y) {
  const auto away = [](std::int64_t a, std::int64_t b) { return static_cast<Wide>(a) - b; };
  if (tapPending_ && (away(x, tapX_) > tapAllowed_ || away(tapX_, x) > tapAllowed_ || away(y, tapY_) > tapAllowed_ ||
                      away(tapY_, y) > tapAllowed_))
    tapPending_ = false;
  if (held >= 1 && InDragArea(x, y)) vertices[static_cast<std::size_t>(held - 1)] = {x, y};
}

void ExerciseModel::TouchPress(std::int64_t x, std::int64_t y) {
  StartRule();
  if (TakeMarkedTo(x, y)) return;
  heldWithoutPointer = false;
  // The nearest vertex within 16 pixels on both axes, the later one of equally
  // near ones; none in reach, none held.
  held = 0;
  Wide best = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Wide dx = static_cast<Wide>(vertices[i].x) - x;
    const Wide dy = static_cast<Wide>(vertices[i].y) - y;
    if (dx < -16 || dx > 16 || dy < -16 || dy > 16) continue;
    const Wide squared = dx * dx + dy * dy;
    if (held == 0 || squared <= best) {
      held = static_cast<int>(i) + 1;
      best = squared;
    }
  }
  TellHeld();
  NoteTap(x, y, 8);
}

void ExerciseModel::TouchCancel() { LetGo(); }

void ExerciseModel::KeyHold(int number) {
  if (held == number) return;
  if (held != 0) Release();  // the first one is let go, and judged
  StartRule();
  held = number;
  heldWithoutPointer = true;
  TellHeld();
}

void ExerciseModel::KeyStep(std::int64_t dx, std::int64_t dy) {
  if (held < 1) return;
  Vertex& v = vertices[static_cast<std::size_t>(held - 1)];
  // Towards the step only, and no further than the drag area's edge.
  const auto step = [](std::int64_t at, std::int64_t by, std::int64_t low, std::int64_t high) {
    if (by > 0) return std::max(at, std::min(at + by, high));
    if (by < 0) return std::min(at, std::max(at + by, low));
    return at;
  };
  v = {step(v.x, dx, 4, width_ - 4), step(v.y, dy, 4, height_ - 4)};
  said.push_back(text::Place(held, v));
}

// A vertex let go is told by its box, or else by its sides.
void ExerciseModel::Release() {
  if (tapPending_) {
    tapPending_ = false;
    if (held != 0) {
      heldWithoutPointer = true;
      return;
    }
  }
  const bool wasHeld = held != 0;
  LetGo();
  const std::size_t boxesBefore = shown.size();
  if (timerOn) Judge();
  if (wasHeld && shown.size() == boxesBefore) said.push_back(text::Sides(vertices));
}

void ExerciseModel::LastButtonUp() { LetGo(); }

void ExerciseModel::LetGo() {
  held = 0;
  heldWithoutPointer = false;
  tapPending_ = false;
}

void ExerciseModel::Tick() {
  if (!timerOn) return;
  if (!Limited() || count < settings_.fullCount) {
    ++count;
    // The time left is told at 20 and 10 seconds, and at a minute when the
    // limit is longer; never without a limit.
    const int left = settings_.fullCount - count;
    if (Limited() && (left == 40 || left == 20 || (settings_.fullCount > 120 && left == 120)))
      said.push_back(text::SecondsLeft(left / 2));
    return;
  }
  timerOn = false;
  ShowMessage(settings_.fullCount == kFullCount ? text::kTimeOut : text::TimeOut(settings_.fullCount / 2));
}

bool ExerciseModel::NewExercise() { return !timerOn; }

void ExerciseModel::TellNewTriangle() { said.push_back(text::NewTriangle(vertices)); }

// A half-second left counts as a second; once the count stopped on a kind
// obtained or on a time-out, that it is stopped, or over.
void ExerciseModel::AskTime() {
  const bool untouched = count == 0 && !iso && !equi && !rect;
  if (!Limited()) {
    const std::string taken = text::TimeTaken(count / 2);
    said.push_back(!timerOn && !untouched ? text::kTimeStopped + ". " + taken : timerOn ? taken : text::kNoLimit);
    return;
  }
  const int halfSecondsLeft = settings_.fullCount - count;
  if (!timerOn && !untouched) {
    said.push_back(halfSecondsLeft > 0 ? text::kTimeStopped : text::kTimeUp);
    return;
  }
  const int seconds = (halfSecondsLeft + 1) / 2;
  said.push_back(seconds > 0 ? text::SecondsLeft(seconds) : text::kTimeUp);
}

void ExerciseModel::CloseRequest() {
  if (!timerOn) {
    closed = true;
    return;
  }
  timerOn = false;  // the count pauses while the pupil is asked
  questionOpen = true;
  LetGo();
  shown.push_back({true, text::kQuit});
  const BoxPlan plan = plans_(true);
  for (int i = 0; i < plan.ticks; ++i) Tick();
  questionOpen = false;
  if (plan.answer == Answer::Yes) {
    closed = true;
  } else {
    timerOn = true;
  }
}

void ExerciseModel::ShowMessage(const std::string& message) {
  shown.push_back({false, message});
  LetGo();
  const BoxPlan plan = plans_(false);
  for (int i = 0; i < plan.ticks; ++i) Tick();
}

bool ExerciseModel::Award(bool& flag, const std::string& message, const std::string& obtained) {
  ShowMessage(message);
  if (!timerOn) return false;  // time ran out while the pupil read the message
  flag = true;
  said.push_back(obtained);
  return true;
}

void ExerciseModel::Judge() {
  const std::int64_t s1 = SideLength(vertices[0], vertices[1]);
  const std::int64_t s2 = SideLength(vertices[1], vertices[2]);
  const std::int64_t s3 = SideLength(vertices[2], vertices[0]);
  if (s1 < 50 || s2 < 50 || s3 < 50) {
    ShowMessage(text::kTooClose);
    return;
  }
  // Three points exactly on one line are no triangle: nothing is said.
  const Wide cross =
      static_cast<Wide>(vertices[1].x - vertices[0].x) * (vertices[2].y - vertices[0].y) -
      static_cast<Wide>(vertices[1].y - vertices[0].y) * (vertices[2].x - vertices[0].x);
  if (cross == 0) return;

  const auto gap = [](std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; };
  if (!iso && (gap(s1, s2) < 10 || gap(s2, s3) < 10 || gap(s3, s1) < 10)) {
    if (!Award(iso, text::kIsosceles, text::kIsoscelesObtained)) return;
  } else if (!equi && gap(s1, s2) < 14 && gap(s2, s3) < 14 && gap(s3, s1) < 14) {
    if (!Award(equi, text::kEquilateral, text::kEquilateralObtained)) return;
  } else if (!rect) {
    double degrees = 0.0;
    if (!ApexAngle(s1, s2, s3, degrees)) return;
    const std::int64_t rounded = RoundHalfEven(degrees);
    if (rounded - 90 < 3 && 90 - rounded < 3 && !Award(rect, text::kRightAngled, text::kRightAngledObtained)) return;
  }
  if (iso && equi && rect) {
    timerOn = false;
    ShowMessage(text::Succeeded(count / 2));
  }
}

}  // namespace vmodel
