// Chronometer accuracy: a real exercise left to run out. The pupil presses on
// the board once; the time-out message must come 30.5 s later (60 ticks of
// 500 ms fill the count, the next one ends the exercise). Also how far the
// count on screen lags behind real time: each time the program has done all
// it had to do and waits, real time since the press minus the half-seconds
// the progress bar shows; below 1000 ms, the bar is never a whole
// half-second behind.
//
//   chronometer_accuracy   prints: timeout_ms=… error_ms=… worst_lag_ms=…

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "box_answerer.h"
#include "chronometer.h"
#include "offscreen.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  auto* board = form.findChild<QWidget*>(QStringLiteral("TableauBleu"));
  auto* count = form.findChild<QProgressBar*>(QStringLiteral("BiGaugeTemps"));
  if (!board || !count) return 1;

  constexpr double kExpectedMs = (vertiso::kElapsedMax + 1) * vertiso::kTickMilliseconds;
  QElapsedTimer clock;
  double timeoutMs = -1;
  BoxAnswerer answerer;
  answerer.onShown = [&](const SeenBox& box) {
    if (timeoutMs < 0 && box.name == QLatin1String("VertisoMessage"))
      timeoutMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  };
  double worstLagMs = 0;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
    if (!clock.isValid() || timeoutMs >= 0) return;
    const double nowMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    worstLagMs = std::max(worstLagMs, nowMs - count->value() * double(vertiso::kTickMilliseconds));
  });
  // A press anywhere on the board starts the count; no release, so nothing is judged.
  QTimer::singleShot(0, qApp, [&] {
    clock.start();
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(board->width() / 2, board->height() / 2));
  });
  QTimer::singleShot(static_cast<int>(kExpectedMs) + 5000, qApp, &QCoreApplication::quit);
  QApplication::exec();

  if (timeoutMs < 0) {
    std::fprintf(stderr, "chronometer_accuracy: no time-out message\n");
    return 1;
  }
  std::printf("timeout_ms=%.2f error_ms=%.2f worst_lag_ms=%.2f\n", timeoutMs, timeoutMs - kExpectedMs,
              worstLagMs);
  return 0;
}
