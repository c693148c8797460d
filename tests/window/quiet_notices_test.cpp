// What the window tells a screen reader without being asked, beside its
// announcements: neither the bar's value at each half-second (read as a
// percentage, over everything else) nor the board's description each time
// it changes (read again at every hold and release). Run with Qt's
// accessibility on, by with_accessibility_bus.sh, so that the window's
// notices are made; the test takes them in place of the bridge to a screen
// reader.
#include <QAccessible>
#include <QProgressBar>
#include <QThread>
#include <algorithm>

#include "window_fixture.h"

namespace {

QList<QPair<QAccessible::Event, QObject*>> notices;

void Take(QAccessibleEvent* event) { notices.append({event->type(), event->object()}); }

int NoticesOf(QAccessible::Event type, const QObject* from = nullptr) {
  return int(std::count_if(notices.begin(), notices.end(),
                           [&](const auto& notice) { return notice.first == type && (!from || notice.second == from); }));
}

}  // namespace

class QuietNoticesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The bridge turns accessibility on once the accessibility bus answers.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
  }

  void theCountAndTheBoardChangeQuietly() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    const QPoint a = VertexOf(*form, 1);
    notices.clear();
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(Take);
    form->TableauBleuMouseDown(a.x(), a.y());  // held: told, and described
    form->TableauBleuMouseMove(a.x() + 5, a.y() + 5);
    Ticks(*form, 3);
    form->TableauBleuMouseUp();  // let go: described again
    QAccessible::installUpdateHandler(bridge);
    QCOMPARE(form->findChild<QProgressBar*>("BiGaugeTemps")->value(), 3);
    QVERIFY2(NoticesOf(QAccessible::ObjectShow) >= 1, "the announcements' notices are taken");
    QCOMPARE(NoticesOf(QAccessible::ValueChanged, form->findChild<QProgressBar*>("BiGaugeTemps")), 0);
    QCOMPARE(NoticesOf(QAccessible::DescriptionChanged, BoardOf(*form)), 0);
  }
};

QTEST_MAIN(QuietNoticesTest)
#include "quiet_notices_test.moc"
