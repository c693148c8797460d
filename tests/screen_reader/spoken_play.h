#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "orca_log.h"

// A play made of steps: each does something, then waits until Orca has said
// what it should. The steps run from a timer of their own, so that the play
// goes on while a modal box runs its loop; the test only waits for the end.
class SpokenPlay {
 public:
  struct Step {
    QString what;
    std::function<void()> act;
    // Whether what Orca said since the step began (utterances, in order) is
    // what the step waits for.
    std::function<bool(const QStringList& heard)> done;
  };

  SpokenPlay(OrcaLog& log, std::vector<Step> steps, int stepTimeoutMs)
      : log_(log), steps_(std::move(steps)), stepTimeoutMs_(stepTimeoutMs) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Advance(); });
  }

  void Start() { timer_.start(); }
  bool Finished() const { return finished_; }
  // Empty when every step heard what it waited for.
  const QString& Failure() const { return failure_; }
  // For each step, what it is and what Orca said during it.
  const std::vector<std::pair<QString, QStringList>>& Transcript() const { return transcript_; }

 private:
  QStringList HeardSinceStepBegan() const { return log_.Utterances().mid(heardBefore_); }

  void Advance() {
    if (finished_) return;
    log_.Read();
    if (next_ >= steps_.size()) return Finish();
    if (!begun_) {
      heardBefore_ = log_.Utterances().size();
      clock_.start();
      begun_ = true;
      // From a timer of its own: an act that opens a box blocks in the box's
      // loop, and this timer must stay free to hear the box and answer it.
      QTimer::singleShot(0, &timer_, steps_[next_].act);
    } else if (steps_[next_].done(HeardSinceStepBegan())) {
      Close();
      if (++next_ >= steps_.size()) Finish();
    } else if (clock_.elapsed() > stepTimeoutMs_) {
      failure_ = QStringLiteral("step \"%1\": not heard in time").arg(steps_[next_].what);
      Close();
      Finish();
    }
  }

  void Finish() {
    finished_ = true;
    timer_.stop();
  }

  void Close() {
    transcript_.emplace_back(steps_[next_].what, HeardSinceStepBegan());
    begun_ = false;
  }

  OrcaLog& log_;
  std::vector<Step> steps_;
  int stepTimeoutMs_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::size_t next_ = 0;
  qsizetype heardBefore_ = 0;
  bool begun_ = false;
  bool finished_ = false;
  QString failure_;
  std::vector<std::pair<QString, QStringList>> transcript_;
};
