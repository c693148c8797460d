/*
 * Plays events on a real window and on a model of the exercise, and reports where the two
 * disagree. Apply takes one event through sending, bookkeeping, counting and checking, then opens
 * a new window if the model says the old one closed. Message boxes are answered while they are
 * open, from a plan that depends on the run's seed and the box's number; the model draws on the
 * same plans, so both sides get the same answers. PlayList runs a whole list on a fresh driver,
 * passing over events that make no sense at that point, and stops at the first failure.
 */
#include "random_play_driver.h"

#include <QApplication>
#include <iostream>

#include "driven_clock.h"
#include "random_play_generator.h"

namespace random_play {

using vmodel::Answer;
using vmodel::BoxPlan;
using vmodel::ExerciseModel;
using vmodel::Shown;

namespace {

// The first 24 bytes of a box's text, not cutting a character in two.
std::string TextStart(const std::string& text) {
  std::string key = text.substr(0, 24);
  while (!key.empty() && (static_cast<unsigned char>(key.back()) & 0xC0) == 0x80) key.pop_back();
  // The loop has removed trailing continuation bytes, so a lead byte may now be last without its
  // followers. For example, "…" is E2 80 A6: cut after two bytes, it loses 80 above and E2 here,
  // which leaves 22 bytes.
  if (!key.empty() && static_cast<unsigned char>(key.back()) >= 0xC0) key.pop_back();
  return key;
}

}  // namespace

WindowDriver::WindowDriver(std::uint64_t seed, bool trace) : seed_(seed), trace_(trace) {
  // Both callbacks are in place before the first window opens, so any box it shows gets its ticks
  // and its answer.
  answerer_ = std::make_unique<BoxAnswerer>([this](const SeenBox& box) { return PlannedReply(box); });
  answerer_->whileOpen = [this](const SeenBox& box) { TicksUnder(box); };
  OpenWindow();
}

WindowDriver::~WindowDriver() {
  // The answerer goes first, since its callbacks use this driver and the window about to be
  // dropped.
  answerer_.reset();
  DropWindow();
}

std::string WindowDriver::Apply(const Event& e) {
  if (trace_) std::cout << "  " << Describe(e) << "\n";
  // Holds for one event only: Check reads it to require that no vertex is still held after a
  // release.
  releaseReachedBoard_ = false;
  Send(e);
  // AfterEvent and Count must run before Check, which empties the lists of boxes seen and shown
  // that they read.
  AfterEvent();
  Count();
  std::string failure = Check();
  // A window is replaced only when the check passed; after a failure it is left as it was.
  if (failure.empty() && model_->closed) Reopen();
  return failure;
}

// Keeps the input possible for real hands: a button goes down only if it is up, and mouse and
// fingers do not start while the other is in use. fingers_ has one bit per finger, so with finger
// 1 alone down it is 2.
bool WindowDriver::Applicable(const Event& e) const {
  const Qt::MouseButtons buttons = pointer_.Buttons();
  switch (e.kind) {
    case Kind::Press: return !(buttons & e.button) && fingers_ == 0;
    case Kind::Release: return bool(buttons & e.button);
    case Kind::Close: return buttons == Qt::NoButton && fingers_ == 0;
    case Kind::TouchDown: return !(fingers_ & (1 << e.via)) && buttons == Qt::NoButton;
    case Kind::TouchMove:
    case Kind::TouchUp: return bool(fingers_ & (1 << e.via));
    case Kind::TouchCancel: return fingers_ != 0;
    case Kind::Encore:
    // Way 0 clicks with the mouse, which needs its buttons free; the other ways do not.
    case Kind::Help: return e.via != 0 || buttons == Qt::NoButton;
    default: return true;
  }
}

void WindowDriver::Send(const Event& e) {
  switch (e.kind) {
    case Kind::Press: RealPress(e.button, QPointF(e.x, e.y)); break;
    case Kind::Release: RealRelease(e.button, QPointF(e.x, e.y)); break;
    case Kind::Move: RealMove(QPointF(e.x, e.y)); break;
    case Kind::FarPress:
    case Kind::FarMove:
    case Kind::FarRelease: FarEvent(e); break;
    case Kind::CallDown:
    case Kind::CallMove:
    case Kind::CallUp: CallHandler(e); break;
    case Kind::Tick: Tick(); break;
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
}

// A box that opened took the mouse and the finger from the board; a vertex
// let go is no longer held by its letter.
void WindowDriver::AfterEvent() {
  if (trace_) {
    for (const auto& line : boxLog_) std::cout << line << "\n";
  }
  boxLog_.clear();
  if (!answerer_->seen.empty() && pointer_.Buttons() != Qt::NoButton) grabber_ = Grabber::Lost;
  if (!answerer_->seen.empty()) followed_ = -1;
  if (model_->held == 0) keyHold_ = false;
}

void WindowDriver::Count() {
  for (const Shown& box : model_->shown) ++stats.boxes[TextStart(box.text)];
  ++stats.phases[vmodel::PhaseName(model_->CurrentPhase())];
  // followed_ is negative when no finger leads a vertex; a held vertex with neither finger nor
  // letter behind it is counted as the mouse's.
  if (model_->held != 0) ++stats.holders[followed_ >= 0 ? "finger" : keyHold_ ? "key" : "mouse"];
}

// The ticks that come while a box is open, for as long as it lasts.
void WindowDriver::TicksUnder(const SeenBox& box) {
  // Worked out again rather than stored: the same seed, number and kind of box give the plan that
  // PlannedReply answers from.
  const BoxPlan plan = PlanFor(seed_, box.index, box.IsQuestion());
  for (int i = 0; i < plan.ticks && box.box; ++i)
    if (form_) TickOnce(*form_);
}

BoxReply WindowDriver::PlannedReply(const SeenBox& box) {
  const bool question = box.IsQuestion();
  const BoxPlan plan = PlanFor(seed_, box.index, question);
  boxLog_.push_back(std::string("  box \"") + box.text.toStdString() + "\": " + std::to_string(plan.ticks) +
                    " ticks, " + AnswerName(plan.answer, question));
  switch (plan.answer) {
    case Answer::Yes: return question ? "&Oui" : "OK";
    // A plain box has no "&Non" button, so there this answer becomes the Return way of replying.
    case Answer::No: return question ? BoxReply("&Non") : BoxReply::Way::Return;
    case Answer::Escape: return BoxReply::Way::Escape;
    case Answer::CloseBox: return BoxReply::Way::CloseBox;
  }
  return BoxReply::Way::Escape;
}

// The boxes the window opened since the last check, as the model tells them.
std::vector<Shown> WindowDriver::Opened() const {
  std::vector<Shown> opened;
  for (const SeenBox& box : answerer_->seen) opened.push_back({box.IsQuestion(), box.text.toStdString()});
  return opened;
}

void WindowDriver::OpenWindow() {
  // The window's number enters its seed, so each reopened window has its own, and a replay with
  // the same run seed goes through the same ones.
  const auto windowSeed = static_cast<std::uint32_t>(Mix(seed_ + 0x51EDu * ++windows_));
  form_ = std::make_unique<TForm1>(nullptr, windowSeed);
  // The tick handler is called by the test; the real timer's ticks are held back.
  DriveClock(*form_);
  form_->show();
  QCoreApplication::processEvents();
  heard_ = std::make_unique<HeardByScreenReader>(form_.get());
  Activate();
  // Read once the window is shown and its events handled; Sizes compares every later size with it.
  fixedSize_ = form_->size();
  board_ = form_->findChild<QWidget*>(QStringLiteral("TableauBleu"));
  model_ = std::make_unique<ExerciseModel>(vmodel::kBoardWidth, vmodel::kBoardHeight, [this](bool question) {
    // The model numbers its boxes with its own counter, the window's side with box.index. The two
    // stay in step only while both open the same boxes in the same order.
    return PlanFor(seed_, modelBoxes_++, question);
  });
  // Only noted here: the next Check reports it and clears it.
  if (!model_->Deal(Dealt())) dealFailure_ = "the first triangle lies outside the dealing range";
  ResetInput();
}

void WindowDriver::DropWindow() {
  // Closes the windows that have the form as parent, such as a help window left open, before the
  // form itself goes.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != form_.get() && form_ && w->parentWidget() == form_.get()) w->close();
  heard_.reset();
  form_.reset();
  QCoreApplication::processEvents();
}

void WindowDriver::Reopen() {
  DropWindow();
  OpenWindow();
}

void WindowDriver::Activate() {
  if (QApplication::activeWindow() == form_.get()) return;
  form_->activateWindow();
  form_->raise();
  QCoreApplication::processEvents();
}

vmodel::Triangle WindowDriver::Dealt() const {
  vmodel::Triangle t;
  const auto& triplet = form_->Board().Triplet;
  // The board numbers its vertices from 1, the model from 0.
  for (int i = 1; i <= 3; ++i) t[std::size_t(i - 1)] = {triplet[i].X, triplet[i].Y};
  return t;
}

Outcome PlayList(std::uint64_t seed, const std::vector<Event>& events) {
  WindowDriver driver(seed, false);
  std::size_t n = 0;
  for (const Event& e : events) {
    // Counts skipped events too, so the number returned is a place in the list given: a failure on
    // the fifth event gives 5 even if two before it were passed over.
    ++n;
    if (!driver.Applicable(e)) continue;
    const std::string failure = driver.Apply(e);
    if (!failure.empty()) return {failure, n};
  }
  return {"", n};
}

}  // namespace random_play
