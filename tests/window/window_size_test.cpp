// The teacher's window size: `--taille=2` before the application starts, as
// the program reads it, gives the window twice its design's size on screen,
// every control where the design puts it, twice as large, and the pupil
// still cannot resize it.
#include <QProgressBar>

#include "board_on_screen.h"
#include "screen_scale.h"
#include "start_up.h"
#include "window_fixture.h"

class WindowSizeTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() {
    KeepScaleFactorAtLeastOne();
    ScaleWindowBy(ReadStartUp({"--taille=2"}).settings.windowScale);
  }

 private slots:
  void theWindowIsTwiceTheDesignsSizeOnScreen() {
    auto form = MakeForm();
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    QCOMPARE(form->size() * form->devicePixelRatioF(), QSize(1174, 670));
    const QRect bar = form->findChild<QProgressBar*>("BiGaugeTemps")->geometry();
    QCOMPARE(QRect(bar.topLeft() * 2, bar.size() * 2), QRect(792, 608, 346, 26));
    const BoardPicture board = OnScreen(*BoardOf(*form));
    QCOMPARE(board.pixels.size(), QSize(718, 520));
    form->resize(900, 700);
    QCOMPARE(form->size() * form->devicePixelRatioF(), QSize(1174, 670));
  }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
