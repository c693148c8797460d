#include "window_controls.h"

#include <QCheckBox>
#include <QProgressBar>

#include "chrono_timer.h"
#include "message_boxes.h"
#include "screen_reader.h"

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
  if (changed) parts_.count->repaint();
}

bool WindowControls::Result(vertiso::TriangleKind kind) const { return BoxOf(kind)->isChecked(); }

void WindowControls::SetResult(vertiso::TriangleKind kind, bool obtained) {
  BoxOf(kind)->setChecked(obtained);
}

// The boxes are modal and block until the pupil closes them.
void WindowControls::ShowMessage(const std::string& text, vertiso::AfterMessage then) {
  ::ShowMessage(parts_.messageOwner, QString::fromStdString(text));
  then();
}

void WindowControls::AskYesNo(const std::string& text, vertiso::AfterAnswer answered) {
  answered(::AskYesNo(parts_.messageOwner, QString::fromStdString(text)));
}

vertiso::Milliseconds WindowControls::Now() const { return parts_.timer->Now(); }

void WindowControls::WakeTimerIn(vertiso::Milliseconds delay) { parts_.timer->WakeIn(delay); }

QCheckBox* WindowControls::BoxOf(vertiso::TriangleKind kind) const {
  switch (kind) {
    case vertiso::TriangleKind::Isosceles: return parts_.isosceles;
    case vertiso::TriangleKind::Equilateral: return parts_.equilateral;
    case vertiso::TriangleKind::RightAngled: return parts_.rightAngled;
  }
  return parts_.isosceles;
}
