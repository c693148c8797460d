// Chronometer accuracy: a real exercise left to run out. The pupil presses on
// the board once; the time-out message must come 30.5 s later (60 ticks of
// 500 ms fill the count, the next one ends the exercise).
//
//   chronometer_accuracy   prints: timeout_ms=… error_ms=…

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "chronometer.h"
#include "message_watch.h"
#include "offscreen.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
  UseOffscreenByDefault();
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  auto* board = form.findChild<QWidget*>(QStringLiteral("TableauBleu"));
  if (!board) return 1;

  constexpr double kExpectedMs = (vertiso::kElapsedMax + 1) * vertiso::kTickMilliseconds;
  QElapsedTimer clock;
  double timeoutMs = -1;
  MessageWatch watch(/*answer=*/true);
  watch.onShown = [&](const QString& name) {
    if (timeoutMs < 0 && name == QLatin1String("VertisoMessage"))
      timeoutMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  };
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
  std::printf("timeout_ms=%.2f error_ms=%.2f\n", timeoutMs, timeoutMs - kExpectedMs);
  return 0;
}
