#include "page_controls.h"

#include <utility>

#include "announcements.h"
#include "page.h"

bool PageControls::TimerOn() const { return page::TimerOn(); }

void PageControls::SetTimerOn(bool on) {
  if (on == TimerOn()) return;
  if (on) schedule_.Start(page::Now());
  page::SetTimerOn(on);
  WakeForNextTick();
}

void PageControls::CatchUp() {
  schedule_.CatchUp(page::Now(), *this);
  WakeForNextTick();
}

void PageControls::WakeForNextTick() {
  if (TimerOn()) page::WakeTimerIn(schedule_.UntilDue(page::Now()));
}

int PageControls::Elapsed() const { return page::Elapsed(); }

void PageControls::SetElapsed(int halfSeconds) {
  page::SetElapsed(halfSeconds);
  if (announcements::TimeLeftIsToldAt(halfSeconds)) page::Say(announcements::TimeLeft(halfSeconds));
}

bool PageControls::Result(vertiso::TriangleKind kind) const { return page::Result(kind); }

void PageControls::SetResult(vertiso::TriangleKind kind, bool obtained) {
  const bool ticked = obtained && !Result(kind);
  page::SetResult(kind, obtained);
  if (ticked) page::Say(announcements::Obtained(kind));
}

void PageControls::ShowMessage(const std::string& text, vertiso::AfterMessage then) {
  const int id = ++lastId_;
  waiting_.emplace(id, std::move(then));
  page::OpenMessage(text, id);
}

void PageControls::MessageClosed(int id) {
  const auto found = waiting_.find(id);
  if (found == waiting_.end()) return;  // closed twice, or never opened
  const vertiso::AfterMessage then = std::move(found->second);
  waiting_.erase(found);
  // The time spent reading counts, even if the timer is late to say so.
  CatchUp();
  then();
}
