// No growth: resident memory after 1 and after N exercises played by script,
// each one dealt, its three triangles built by dragging vertices through the
// window's handlers, every release judged and every message answered.
//
//   no_growth [EXERCISES]
//   prints: exercises=N completed=… rss1_kb=… rssN_kb=… growth_pct=…

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "box_answerer.h"
#include "chrono_timer.h"
#include "offscreen.h"
#include "process_memory.h"
#include "tform1.h"

namespace {

// A = (60, 200) and B = (260, 200) stay put; C goes above the middle of AB:
// isosceles first, then equilateral, then right-angled at C.
constexpr QPoint kA(60, 200);
constexpr QPoint kB(260, 200);
constexpr QPoint kIsosceles(160, 60);
constexpr QPoint kEquilateral(160, 27);
constexpr QPoint kRightAngled(160, 100);

// Presses on vertex NUMBER, drags it to TARGET in a few pointer moves and releases.
void Drag(TForm1& form, int number, QPoint target) {
  const auto& vertex = form.Board().Triplet[number];
  const QPoint from(vertex.X, vertex.Y);
  form.TableauBleuMouseDown(from.x(), from.y());
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    const QPoint p = from + (target - from) * step / kSteps;
    form.TableauBleuMouseMove(p.x(), p.y());
    QApplication::processEvents();
  }
  form.TableauBleuMouseUp();
  QApplication::processEvents();
}

bool AllTicked(const TForm1& form) {
  for (const char* name : {"CheckIso", "CheckEqui", "CheckRect"}) {
    const auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (!box || !box->isChecked()) return false;
  }
  return true;
}

// One exercise from the deal to its success message; true when all three
// triangles were ticked.
bool PlayOne(TForm1& form) {
  form.SpeedButton2Click();
  QApplication::processEvents();
  Drag(form, 1, kA);
  Drag(form, 2, kB);
  for (const QPoint c : {kIsosceles, kEquilateral, kRightAngled}) Drag(form, 3, c);
  const bool complete = AllTicked(form);
  // Should a deal have put two vertices on top of each other, the exercise
  // may still run: stop it so that the next deal is allowed.
  form.TimerChrono()->SetOn(false);
  return complete;
}

}  // namespace

int main(int argc, char* argv[]) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  const int exercises = argc > 1 ? std::atoi(argv[1]) : 100;

  BoxAnswerer answerer;
  TForm1 form(nullptr, 7u);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  int completed = PlayOne(form) ? 1 : 0;
  const long rssFirst = ResidentKilobytes();
  for (int i = 2; i <= exercises; ++i) completed += PlayOne(form) ? 1 : 0;
  const long rssLast = ResidentKilobytes();

  std::printf("exercises=%d completed=%d messages=%d rss1_kb=%ld rssN_kb=%ld growth_pct=%.2f\n", exercises,
              completed, static_cast<int>(answerer.shown), rssFirst, rssLast,
              100.0 * static_cast<double>(rssLast - rssFirst) / static_cast<double>(rssFirst));
  return completed == exercises ? 0 : 1;
}
