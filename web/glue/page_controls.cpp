/*
 * Hands the timer, count, results and clock through to the page, which holds them, and keeps here
 * the time limit and what is to run once a box closes. Messages wait under rising ids, since
 * several may be open; a question has a single place.
 */
#include "page_controls.h"

#include <utility>

#include "page.h"

bool PageControls::TimerOn() const { return page::TimerOn(); }

void PageControls::SetTimerOn(bool on) { page::SetTimerOn(on); }

int PageControls::Elapsed() const { return page::Elapsed(); }

void PageControls::SetElapsed(int halfSeconds) { page::SetElapsed(halfSeconds, limit_); }

bool PageControls::Result(vertiso::TriangleKind kind) const { return page::Result(kind); }

void PageControls::SetResult(vertiso::TriangleKind kind, bool obtained) { page::SetResult(kind, obtained); }

void PageControls::ShowMessage(const std::string& text, vertiso::AfterMessage then) {
  const int id = ++lastId_;
  waiting_.emplace(id, std::move(then));
  page::OpenMessage(text, id);
}

void PageControls::MessageClosed(int id) {
  const auto found = waiting_.find(id);
  if (found == waiting_.end()) return;  // closed twice, or never opened
  const vertiso::AfterMessage then = std::move(found->second);
  // Taken out before it runs, since then() may open another message and so add to waiting_.
  waiting_.erase(found);
  then();
}

// One question at a time: the quit button does nothing while a box is open.
void PageControls::AskYesNo(const std::string& text, vertiso::AfterAnswer answered) {
  answered_ = std::move(answered);
  page::AskYesNo(text);
}

void PageControls::QuestionAnswered(bool yes) {
  if (!answered_) return;  // answered twice, or never asked
  // Emptied before the call, so that a handler asking a new question does not have its fresh
  // callback cleared afterwards.
  const vertiso::AfterAnswer answered = std::exchange(answered_, nullptr);
  answered(yes);
}

vertiso::Milliseconds PageControls::Now() const { return page::Now(); }

void PageControls::WakeTimerIn(vertiso::Milliseconds delay) { page::WakeTimerIn(delay); }
