// A whole exercise played with the mouse on the real window.
#include <QCheckBox>
#include <QProgressBar>
#include <QToolButton>

#include "window_fixture.h"

namespace {

const QString kIsosceles = QStringLiteral("   C'est un triangle isocèle !   ");
const QString kEquilateral = QStringLiteral("   C'est un triangle équilatéral !   ");
const QString kRightAngled = QStringLiteral("   C'est un triangle rectangle !   ");
const QString kTimeOut =
    QStringLiteral("   Tu dois réussir l'exercice en moins de 30 secondes.   \n   RECOMMENCE !");
const QString kQuestion = QStringLiteral("   L'exercice n'est pas terminé,   \n   veux-tu vraiment quitter ?");

// Right angle at A, sides 140, 236 and 190: neither isosceles nor equilateral.
const QPoint kRightA(60, 60), kRightB(60, 200), kRightC(250, 60);
// Sides 200, 122, 122, apex 110°: isosceles only.
const QPoint kIsoA(60, 60), kIsoB(260, 60), kIsoC(160, 130);
// With the isosceles A and B: sides 200, 184, 98, 84.5° facing AB: no kind at all.
const QPoint kNeutralC(100, 150);
// Sides 200, 200, 200.
const QPoint kEquiA(60, 200), kEquiB(260, 200), kEquiC(160, 27);

bool Checked(TForm1& form, const char* name) { return form.findChild<QCheckBox*>(name)->isChecked(); }
int Count(TForm1& form) { return form.findChild<QProgressBar*>("BiGaugeTemps")->value(); }
bool Running(TForm1& form) { return form.TimerChrono()->IsOn(); }

void Click(TForm1& form, const char* button) {
  QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
}

// Board coordinates as the window sees them, for events routed by the toolkit.
QPoint InWindow(TForm1& form, QPoint onBoard) { return BoardOf(form)->mapTo(&form, onBoard); }

}  // namespace

class PlayTest : public QObject {
  Q_OBJECT

 private slots:
  void threeKindsEndTheExerciseWithTheTimeTaken() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kRightC));
    QVERIFY(Running(*form));
    QCOMPARE(boxes.seen.back().text, kRightAngled);
    QCOMPARE(boxes.seen.back().title, QStringLiteral("VERTISO"));
    QCOMPARE(boxes.seen.back().buttons, QStringList{"OK"});
    QVERIFY(Checked(*form, "CheckRect"));

    Ticks(*form, 7);
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kIsoC));
    QCOMPARE(boxes.seen.back().text, kIsosceles);
    QVERIFY(Checked(*form, "CheckIso"));
    QVERIFY(!Checked(*form, "CheckEqui"));

    QVERIFY(ArrangeTriangle(*form, boxes, kEquiA, kEquiB, kEquiC));
    const QStringList texts = boxes.Texts();
    QCOMPARE(texts.mid(texts.size() - 2),
             (QStringList{kEquilateral, QStringLiteral("   Exercice réussi en 3 secondes   ")}));
    QVERIFY(Checked(*form, "CheckEqui"));
    QVERIFY(!Running(*form));

    // Finished: the count stays, a press does not start it again, releases are not judged.
    Ticks(*form, 3);
    DragVertex(*form, 1, kEquiA + QPoint(30, 0));
    QCOMPARE(Count(*form), 7);
    QVERIFY(!Running(*form));
    QCOMPARE(boxes.seen.size(), std::size_t(texts.size()));
  }

  void anOrdinaryTickUnderAnAwardIsCounted() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kNeutralC));
    boxes.whileOpen = [&](const SeenBox&) { Ticks(*form, 1); };
    DragVertex(*form, 3, kIsoC);
    QCOMPARE(boxes.seen.back().text, kIsosceles);
    QVERIFY(Checked(*form, "CheckIso"));
    QCOMPARE(Count(*form), 1);
  }

  void aTimeOutUnderAnAwardEarnsNothing() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kNeutralC));
    Ticks(*form, 60);
    boxes.whileOpen = [&](const SeenBox& box) {
      if (box.text == kIsosceles) Ticks(*form, 1);
    };
    DragVertex(*form, 3, kIsoC);
    const QStringList texts = boxes.Texts();
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{kIsosceles, kTimeOut}));
    QVERIFY(!Checked(*form, "CheckIso"));
    QVERIFY(!Running(*form));
  }

  // The computer was busy: time ran out before the release, but the timer
  // has yet to fire. The exercise ends on the release instead of judging it.
  void aReleaseAfterTheTimeRanOutIsNotJudged() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kNeutralC));
    Ticks(*form, 10);
    drivenNow += 51 * vertiso::kTickPeriod;
    DragVertex(*form, 3, kIsoC);
    QCOMPARE(boxes.seen.back().text, kTimeOut);
    QVERIFY(!Checked(*form, "CheckIso"));
    QVERIFY(!Running(*form));
    QCOMPARE(Count(*form), 60);
  }

  // The pupil reads the last kind's box for 3 s while the timer is held up:
  // the seconds reported still count them.
  void theSecondsReportedCountALateTimersHalfSeconds() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kRightC));
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kIsoC));
    Ticks(*form, 7);
    boxes.whileOpen = [&](const SeenBox& box) {
      if (box.text == kEquilateral) drivenNow += 6 * vertiso::kTickPeriod;
    };
    QVERIFY(ArrangeTriangle(*form, boxes, kEquiA, kEquiB, kEquiC));
    QCOMPARE(boxes.seen.back().text, QStringLiteral("   Exercice réussi en 6 secondes   "));
    QCOMPARE(Count(*form), 13);
  }

  void theCountRunsOutOnTheSixtyFirstTick() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QTest::mouseClick(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));  // on no vertex
    QVERIFY(Running(*form));
    Ticks(*form, 60);
    QCOMPARE(Count(*form), 60);
    QVERIFY(Running(*form));
    QVERIFY(boxes.seen.size() <= 1);  // at most the judge's word on the click's release
    const std::size_t before = boxes.seen.size();
    Ticks(*form, 1);
    QCOMPARE(boxes.seen.size(), before + 1);
    QCOMPARE(boxes.seen.back().text, kTimeOut);
    QCOMPARE(boxes.seen.back().title, QStringLiteral("VERTISO"));
    QVERIFY(!Running(*form));

    // Dead until a new exercise: the vertex still drags, nothing is judged or counted.
    const QPoint target = VertexOf(*form, 1).x() < 180 ? QPoint(300, 130) : QPoint(40, 130);
    DragVertex(*form, 1, target);
    QCOMPARE(VertexOf(*form, 1), target);
    QVERIFY(!Running(*form));
    QCOMPARE(boxes.seen.size(), before + 1);

    Click(*form, "SpeedButton2");
    QCOMPARE(Count(*form), 0);
    QVERIFY(VertexOf(*form, 1) != target);
  }

  void encoreWaitsForTheExerciseToEnd() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kRightC));
    Ticks(*form, 5);
    const auto before = form->Board().Triplet;
    Click(*form, "SpeedButton2");
    QVERIFY(form->Board().Triplet == before);
    QVERIFY(Checked(*form, "CheckRect"));
    QCOMPARE(Count(*form), 5);

    Ticks(*form, 56);  // runs out
    QVERIFY(!Running(*form));
    form->activateWindow();  // back from the time-out box, as the window manager does
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->windowHandle(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!(form->Board().Triplet == before));  // a shortcut clicks after a short flash
    QVERIFY(!Checked(*form, "CheckRect"));
    QCOMPARE(Count(*form), 0);
  }

  void quitQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Oui") << "&Oui" << true;
    QTest::newRow("Non") << "&Non" << false;
    QTest::newRow("closed with Escape") << "" << false;
  }

  void quitQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    auto form = MakeForm();
    BoxAnswerer boxes([&](const SeenBox& box) { return box.name == "VertisoQuestion" ? answer : "OK"; });
    QTest::mouseClick(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));
    Ticks(*form, 4);
    bool runningWhileAsked = true;
    boxes.whileOpen = [&](const SeenBox&) {
      runningWhileAsked = Running(*form);
      Ticks(*form, 3);  // paused: ticks are lost
    };
    const std::size_t before = boxes.seen.size();
    Click(*form, "SpeedButton1");
    QCOMPARE(boxes.seen.size(), before + 1);
    const SeenBox& question = boxes.seen.back();
    QCOMPARE(question.title, QStringLiteral("Information"));
    QCOMPARE(question.text, kQuestion);
    QCOMPARE(question.buttons, (QStringList{"&Oui", "&Non"}));
    QVERIFY(!runningWhileAsked);
    QCOMPARE(form->isVisible(), !closes);
    QCOMPARE(Running(*form), !closes);
    QCOMPARE(Count(*form), 4);
  }

  // Half-seconds that went by before the question count, even when the
  // timer has yet to fire for them.
  void theTimeBeforeTheQuitQuestionCounts() {
    auto form = MakeForm();
    BoxAnswerer boxes(BoxAnswerer::DeclineQuestions);
    QTest::mouseClick(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));
    Ticks(*form, 4);
    drivenNow += 6 * vertiso::kTickPeriod;
    Click(*form, "SpeedButton1");
    QCOMPARE(boxes.seen.back().name, QStringLiteral("VertisoQuestion"));
    QCOMPARE(Count(*form), 10);
    QVERIFY(Running(*form));
  }

  void closingWithNoExerciseRunningAsksNothing() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QTest::keyClick(form->windowHandle(), Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(!form->isVisible());
    QVERIFY(boxes.seen.empty());
  }

  // A release of any button, wherever it happens, lets go of the vertex.
  void aReleaseOutsideTheBoardLetsGo_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }

  void aReleaseOutsideTheBoardLetsGo() {
    QFETCH(Qt::MouseButton, button);
    auto form = MakeForm();
    BoxAnswerer boxes;
    QWindow* window = form->windowHandle();
    const QPoint start = VertexOf(*form, 1);
    const QPoint inside = start.x() < 180 ? QPoint(300, 100) : QPoint(40, 100);
    QTest::mousePress(window, button, {}, InWindow(*form, start));
    QTest::mouseMove(window, InWindow(*form, inside));
    QCOMPARE(VertexOf(*form, 1), inside);
    QTest::mouseMove(window, QPoint(580, 330));  // over the instructions: outside the drag area
    QCOMPARE(VertexOf(*form, 1), inside);
    QTest::mouseRelease(window, button, {}, QPoint(580, 330));
    QCOMPARE(form->Board().DragIndex, 0);
    QVERIFY(Running(*form));

    QTest::mouseMove(window, InWindow(*form, inside + QPoint(0, 50)));
    QCOMPARE(VertexOf(*form, 1), inside);
  }

  void aDragStopsAtTheEdgeOfTheDragArea_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("follows");
    QTest::newRow("right edge") << QPoint(355, 100) << true;
    QTest::newRow("past the right edge") << QPoint(356, 100) << false;
    QTest::newRow("left edge") << QPoint(4, 100) << true;
    QTest::newRow("past the left edge") << QPoint(3, 100) << false;
    QTest::newRow("bottom edge") << QPoint(100, 256) << true;
    QTest::newRow("past the bottom edge") << QPoint(100, 257) << false;
  }

  void aDragStopsAtTheEdgeOfTheDragArea() {
    QFETCH(QPoint, pointer);
    QFETCH(bool, follows);
    auto form = MakeForm();
    BoxAnswerer boxes;
    PaintBox* board = BoardOf(*form);
    QTest::mousePress(board, Qt::LeftButton, {}, VertexOf(*form, 3));
    QTest::mouseMove(board, QPoint(150, 120));
    QTest::mouseMove(board, pointer);
    QCOMPARE(VertexOf(*form, 3), follows ? pointer : QPoint(150, 120));
    QTest::mouseMove(board, QPoint(160, 130));  // back inside: the vertex jumps to the pointer
    QCOMPARE(VertexOf(*form, 3), QPoint(160, 130));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(160, 130));
  }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
