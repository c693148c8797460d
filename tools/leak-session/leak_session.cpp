// A scripted session of the real window for tools/leak-check: many drags,
// a hundred exercises played to success with their message boxes, the quit
// question asked and declined, the help opened and closed. It prints the
// resident memory after the first exercise and after the last, so that a
// leak or a growth shows; run under LeakSanitizer or valgrind it shows where.
//
// Usage: vertiso_session [EXERCISES] [DRAGS_PER_EXERCISE]   (100 and 40)

#include <QAbstractButton>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "box_answerer.h"
#include "chrono_timer.h"
#include "driven_clock.h"
#include "offscreen.h"
#include "process_memory.h"
#include "tform1.h"
#include "window_pointer.h"

namespace {

class Session {
 public:
  explicit Session(std::uint32_t seed) : form_(nullptr, seed), pointer_(&form_), random_(seed) {
    DriveClock(form_);  // ticks come from the session
    form_.show();
    QCoreApplication::processEvents();
  }

  QPointF Vertex(int i) const {
    const auto& v = form_.Board().Triplet[i];
    return QPointF(v.X, v.Y);
  }

  // Takes whichever vertex a press at `from` holds to `to`, in a few steps.
  void Drag(QPointF from, QPointF to) {
    pointer_.Press(from);
    for (int step = 1; step <= 4; ++step) pointer_.Move(from + (to - from) * step / 4.0);
    pointer_.Release(to);
    ++drags;
  }

  QPointF RandomPoint() {
    return QPointF(double(8 + random_.Random(340)), double(8 + random_.Random(240)));
  }

  // Moves the three vertices to the given places. A vertex may sit within
  // reach of another, so each goes first to a parking place of its own.
  void Place(const QPointF (&targets)[3]) {
    static const QPointF kParking[3] = {QPointF(340, 240), QPointF(340, 200), QPointF(300, 240)};
    for (int round = 0; round < 6; ++round) {
      for (int i = 1; i <= 3; ++i) {
        if (Vertex(i) == kParking[i - 1]) continue;
        const QPointF at = Vertex(i);
        pointer_.Press(at);
        const int held = form_.Board().DragIndex;
        const QPointF to = held >= 1 ? kParking[held - 1] : at;
        pointer_.Move((at + to) / 2);
        pointer_.Release(to);
        ++drags;
      }
    }
    for (int i = 1; i <= 3; ++i) Drag(Vertex(i), targets[i - 1]);
  }

  bool Succeeded() const {
    return !form_.TimerChrono()->IsOn() && form_.Board().DragIndex == 0 && Results() == 3;
  }
  int Results() const {
    int n = 0;
    for (const char* name : {"CheckIso", "CheckEqui", "CheckRect"})
      n += form_.findChild<QAbstractButton*>(QString::fromLatin1(name))->isChecked();
    return n;
  }

  // One exercise from a fresh deal to success.
  bool Exercise(int dragsPerExercise) {
    form_.SpeedButton2Click();  // a new triangle (the last one succeeded)
    form_.SpeedButton3Click();  // the help, opened and closed again
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &form_ && w->isVisible()) w->close();
    for (int d = 0; d < dragsPerExercise; ++d) {
      Drag(Vertex(1 + random_.Random(3)), RandomPoint());
      if (d % 10 == 9) TickOnce(form_);
      if (d == dragsPerExercise / 2 && form_.TimerChrono()->IsOn()) form_.close();  // asked, declined
    }
    // Equilateral (isosceles first, then equilateral), then right-angled.
    const QPointF equilateral[3] = {QPointF(50, 200), QPointF(150, 200), QPointF(100, 113)};
    const QPointF right[3] = {QPointF(10, 10), QPointF(10, 130), QPointF(170, 10)};
    for (int attempt = 0; attempt < 4 && !Succeeded(); ++attempt) {
      Place(equilateral);
      Drag(Vertex(1), Vertex(1));  // a release with nothing moved: the next kind
      Place(right);
    }
    return Succeeded();
  }

  int drags = 0;

 private:
  TForm1 form_;
  WindowPointer pointer_;
  vertiso::RandomSource random_;
};

}  // namespace

int main(int argc, char** argv) {
  const int exercises = argc > 1 ? std::atoi(argv[1]) : 100;
  const int dragsPerExercise = argc > 2 ? std::atoi(argv[2]) : 40;
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  long afterFirst = 0, afterLast = 0;
  int succeeded = 0, boxes = 0, drags = 0;
  {
    BoxAnswerer answerer(BoxAnswerer::DeclineQuestions);
    Session session(2024);
    for (int k = 1; k <= exercises; ++k) {
      succeeded += session.Exercise(dragsPerExercise);
      if (k == 1) afterFirst = ResidentKilobytes();
      if (k == exercises) afterLast = ResidentKilobytes();
    }
    boxes = static_cast<int>(answerer.shown);
    drags = session.drags;
  }
  std::printf("exercises %d, succeeded %d, drags %d, message boxes %d\n", exercises, succeeded, drags, boxes);
  std::printf("resident memory after exercise 1: %ld kB; after exercise %d: %ld kB (%+.1f %%)\n", afterFirst,
              exercises, afterLast, afterFirst > 0 ? 100.0 * double(afterLast - afterFirst) / double(afterFirst) : 0.0);
  return succeeded == exercises ? 0 : 1;
}
