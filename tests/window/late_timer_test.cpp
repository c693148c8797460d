// The window's chronometer follows its clock, not the number of times its
// timer fired: a computer busy elsewhere may run the timer late.
#include <QProgressBar>

#include "window_fixture.h"

namespace {

const QString kTimeOut =
    QStringLiteral("   Tu dois réussir l'exercice en moins de 30 secondes.   \n   RECOMMENCE !");

int Count(TForm1& form) { return form.findChild<QProgressBar*>("BiGaugeTemps")->value(); }
bool Running(TForm1& form) { return form.TimerChrono()->IsOn(); }

vertiso::Milliseconds Periods(int n) { return n * vertiso::kTickPeriod; }

// The pupil presses on the board on no vertex, which starts the count.
void Start(TForm1& form) { QTest::mouseClick(BoardOf(form), Qt::LeftButton, {}, QPoint(5, 250)); }

}  // namespace

class LateTimerTest : public QObject {
  Q_OBJECT

 private slots:
  void aLateFiringCountsEveryHalfSecondItMissed_data() {
    QTest::addColumn<int>("periodsLate");
    QTest::newRow("1 period late") << 1;
    QTest::newRow("3 periods late") << 3;
    QTest::newRow("70 periods late") << 70;
  }

  void aLateFiringCountsEveryHalfSecondItMissed() {
    QFETCH(int, periodsLate);
    auto form = MakeForm();
    BoxAnswerer boxes;
    Start(*form);
    Ticks(*form, 10);
    const std::size_t before = boxes.seen.size();  // at most the judge's word on the click's release

    drivenNow += Periods(1 + periodsLate);
    form->TimerChronoTimer();  // once, for the 11th half-second and those missed after it
    const int halfSeconds = 11 + periodsLate;
    QCOMPARE(Count(*form), std::min(halfSeconds, vertiso::kElapsedMax));
    QCOMPARE(Running(*form), halfSeconds <= vertiso::kElapsedMax);

    Ticks(*form, 70);
    QCOMPARE(boxes.Texts().mid(int(before)), QStringList{kTimeOut});
    QCOMPARE(Count(*form), vertiso::kElapsedMax);
  }

  // The window's own timer, not the test, fires: once for the half-seconds
  // missed, then again a half-second later.
  void theTimerFiresAgainForTheNextHalfSecond() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    Start(*form);
    drivenNow += Periods(3);
    form->TimerChrono()->blockSignals(false);
    QTRY_COMPARE_WITH_TIMEOUT(Count(*form), 3, 5000);
    drivenNow += Periods(1);
    QTRY_COMPARE_WITH_TIMEOUT(Count(*form), 4, 5000);
    form->TimerChrono()->blockSignals(true);
  }

  // A press while the count runs leaves the timer running: it fires during
  // the drag that press begins, not only at its release.
  void aSecondPressKeepsTheTimerFiring() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    Start(*form);
    form->TimerChrono()->blockSignals(false);
    drivenNow += Periods(1);
    QTRY_COMPARE_WITH_TIMEOUT(Count(*form), 1, 5000);
    QTest::mousePress(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));
    QVERIFY(Running(*form));
    drivenNow += Periods(1);
    QTRY_COMPARE_WITH_TIMEOUT(Count(*form), 2, 5000);
    QTest::mouseRelease(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));
    form->TimerChrono()->blockSignals(true);
  }
};

QTEST_MAIN(LateTimerTest)
#include "late_timer_test.moc"
