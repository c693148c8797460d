#pragma once

#include <QObject>
#include <QTimer>

// A periodic timer that is simply on or off. Turning it on from off starts a
// full period; turning it on when it is already on keeps the period under way
// (QTimer::start alone would restart it and lose the half-second in progress).
class ChronoTimer : public QObject {
  Q_OBJECT

 public:
  explicit ChronoTimer(int periodMs, QObject* parent = nullptr);

  bool IsOn() const { return timer_.isActive(); }
  void SetOn(bool on);

  // Tests stretch the period so that only the ticks they fire themselves count.
  void SetPeriod(int periodMs) { timer_.setInterval(periodMs); }

 signals:
  void Tick();

 private:
  QTimer timer_;
};
