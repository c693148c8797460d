// The progress bar on screen moves at every half-second tick, also while a
// message box is open.
#include <QProgressBar>

#include "board_on_screen.h"
#include "window_fixture.h"

namespace {

QImage BarOnScreen(TForm1& form) { return WidgetOnScreen(*form.findChild<QProgressBar*>("BiGaugeTemps")); }

// Ticks COUNT times; returns how many ticks left the bar on screen as it was.
int UnseenTicks(TForm1& form, int count) {
  int unseen = 0;
  QImage before = BarOnScreen(form);
  for (int i = 0; i < count; ++i) {
    Ticks(form, 1);
    const QImage after = BarOnScreen(form);
    if (after == before) {
      ++unseen;
      qWarning("tick to %d left the bar on screen unchanged",
               form.findChild<QProgressBar*>("BiGaugeTemps")->value());
    }
    before = after;
  }
  return unseen;
}

}  // namespace

class ProgressBarTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTickShows() {
    auto form = MakeForm();
    QTest::mouseClick(BoardOf(*form), Qt::LeftButton, {}, {180, 130});  // starts the count
    QVERIFY(form->TimerChrono()->IsOn());
    QCOMPARE(UnseenTicks(*form, 12), 0);
  }

  void everyTickShowsUnderAMessageBox() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    int unseen = -1;
    boxes.whileOpen = [&](const SeenBox&) {
      if (unseen < 0) unseen = UnseenTicks(*form, 8);
    };
    // Arranging a triangle starts the count and opens boxes (vertices too
    // close): the ticks come under the first of them.
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {300, 80}, {150, 220}));
    QCOMPARE(unseen, 0);
  }
};

QTEST_MAIN(ProgressBarTest)
#include "progress_bar_test.moc"
