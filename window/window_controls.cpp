#include "window_controls.h"

#include <QCheckBox>
#include <QProgressBar>

#include "chrono_timer.h"
#include "message_boxes.h"
#include "screen_reader.h"
#include "spoken_texts.h"

namespace {

// The counts of half-seconds at which the pupil hears the time left: 20 and
// 10 seconds before the end.
bool TimeLeftIsTold(int halfSeconds) { return halfSeconds == 20 || halfSeconds == 40; }

}  // namespace

bool WindowControls::TimerOn() const { return parts_.timer->IsOn(); }

void WindowControls::SetTimerOn(bool on) { parts_.timer->SetOn(on); }

int WindowControls::Elapsed() const { return parts_.count->value(); }

// The bar must move at every half-second: QProgressBar leaves the screen as it
// is while a change is narrower than its style's chunk, which a half-second
// of thirty seconds is (a few pixels). Shown at once, as the timer's handler
// runs, in a message box's loop too. The bar's own notice of each new value
// would have a screen reader read a percentage every few seconds, over
// everything else: the time is told in words, at a few moments only.
void WindowControls::SetElapsed(int halfSeconds) {
  const bool changed = parts_.count->value() != halfSeconds;
  WithoutNotice([&] { parts_.count->setValue(halfSeconds); });
  if (!changed) return;
  parts_.count->repaint();
  if (TimeLeftIsTold(halfSeconds)) Say(parts_.messageOwner, TimeLeft(halfSeconds));
}

bool WindowControls::Result(vertiso::TriangleKind kind) const { return BoxOf(kind)->isChecked(); }

// A screen reader says a tick only of the box that has the focus, which the
// board has as the pupil plays: the tick is told in words.
void WindowControls::SetResult(vertiso::TriangleKind kind, bool obtained) {
  const bool won = obtained && !BoxOf(kind)->isChecked();
  BoxOf(kind)->setChecked(obtained);
  if (won) Say(parts_.messageOwner, KindObtained(kind));
}

// The box is modal and blocks until the pupil closes it.
void WindowControls::ShowMessage(const std::string& text, vertiso::AfterMessage then) {
  ++messagesShown_;
  ::ShowMessage(parts_.messageOwner, QString::fromStdString(text));
  // The time spent reading counts, even if the timer is late to say so: the
  // rules that go on after a box (a kind ticked only while time remains,
  // the seconds reported on success) read the count as it stands.
  parts_.timer->CatchUp(*this);
  then();
}

QCheckBox* WindowControls::BoxOf(vertiso::TriangleKind kind) const {
  switch (kind) {
    case vertiso::TriangleKind::Isosceles: return parts_.isosceles;
    case vertiso::TriangleKind::Equilateral: return parts_.equilateral;
    case vertiso::TriangleKind::RightAngled: return parts_.rightAngled;
  }
  return parts_.isosceles;
}
