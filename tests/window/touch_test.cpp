// The exercise played with a finger on a touch screen, and with a pen: a
// finger reaches a vertex 16 pixels away, one finger at a time.
#include <QCheckBox>
#include <QPointingDevice>
#include <QTouchEvent>

#include "window_fixture.h"

namespace {

QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

// Fingers on the board, as the touch screen reports them.
QTest::QTouchEventWidgetSequence Touch(TForm1& form) { return QTest::touchEvent(BoardOf(form), TouchScreen(), false); }

// A finger comes down at FROM, slides to TO in a few steps and is lifted there.
void FingerDrag(TForm1& form, QPoint from, QPoint to) {
  PaintBox* board = BoardOf(form);
  auto touch = Touch(form);
  touch.press(0, from, board).commit();
  for (int step = 1; step <= 4; ++step) touch.move(0, from + (to - from) * step / 4, board).commit();
  touch.release(0, to, board).commit();
}

// A finger never lands on the vertex's very pixel: this one lands 7.8 pixels
// off, still nearer to it than to a vertex 20 pixels away.
VertexMover FingerDragVertex() {
  return [](TForm1& form, int number, QPoint to) { FingerDrag(form, VertexOf(form, number) + QPoint(6, -5), to); };
}

// The system takes the touch away, as when another window comes up.
void CancelTouch(TForm1& form) {
  QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
  QCoreApplication::sendEvent(form.windowHandle(), &cancel);
}

// Places on the tests' triangle A (60, 60), B (300, 60), C (180, 220): away
// from every vertex, and too close to B, where a judged release says so.
const QPoint kFar(180, 130);
const QPoint kNearB(280, 75);

// A window whose triangle is the tests' one, with its boxes answered.
struct Arranged {
  std::unique_ptr<TForm1> form = MakeForm();
  BoxAnswerer boxes{BoxAnswerer::DeclineQuestions};
  bool ready = ArrangeTriangle(*form, boxes, {60, 60}, {300, 60}, {180, 220});
  std::size_t judged = boxes.seen.size();  // boxes before the test's own moves
  PaintBox* board = BoardOf(*form);
  QTest::QTouchEventWidgetSequence touch = Touch(*form);

  // A pen's event on the board, as a tablet's driver has Qt send it.
  bool Pen(QEvent::Type type, QPoint onBoard, Qt::MouseButton button, Qt::MouseButtons buttons) {
    return SendPen(*form, type, onBoard, button, buttons);
  }
};

}  // namespace

class TouchTest : public QObject {
  Q_OBJECT

 private slots:
  void aFingerReachesSixteenPixels_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("holds");
    QTest::newRow("15 across") << QPoint(15, 0) << true;
    QTest::newRow("15 up") << QPoint(0, -15) << true;
    QTest::newRow("16 both ways") << QPoint(-16, 16) << true;
    QTest::newRow("17 across") << QPoint(17, 0) << false;
    QTest::newRow("17 down") << QPoint(0, 17) << false;
    QTest::newRow("15 and 17") << QPoint(15, -17) << false;
  }

  void aFingerReachesSixteenPixels() {
    QFETCH(QPoint, offset);
    QFETCH(bool, holds);
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    const auto before = form->Board().Triplet;
    touch.press(0, QPoint(180, 220) + offset, board).commit();
    QCOMPARE(form->Board().DragIndex, holds ? 3 : 0);
    touch.move(0, kFar, board).commit();
    QCOMPARE(VertexOf(*form, 3), holds ? kFar : QPoint(180, 220));
    touch.release(0, kFar, board).commit();
    QCOMPARE(form->Board().DragIndex, 0);
    if (!holds) QVERIFY(form->Board().Triplet == before);
  }

  // The mouse keeps its reach of 3 pixels where a finger has 16.
  void theMouseKeepsItsOwnReach() {
    Arranged play;
    QVERIFY(play.ready);
    QTest::mousePress(play.board, Qt::LeftButton, {}, QPoint(184, 220));
    QCOMPARE(play.form->Board().DragIndex, 0);
    QTest::mouseRelease(play.board, Qt::LeftButton, {}, QPoint(184, 220));
  }

  void aFingerHoldsTheNearerOfTwoVertices_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("held");
    // A at (100, 100), B 20 pixels to its right.
    QTest::newRow("nearer A") << QPoint(108, 95) << 1;
    QTest::newRow("nearer B") << QPoint(112, 105) << 2;
    QTest::newRow("halfway: the higher letter") << QPoint(110, 100) << 2;
    QTest::newRow("only A in reach") << QPoint(90, 100) << 1;
  }

  void aFingerHoldsTheNearerOfTwoVertices() {
    QFETCH(QPoint, press);
    QFETCH(int, held);
    auto form = MakeForm();
    BoxAnswerer boxes;
    FingerDrag(*form, VertexOf(*form, 1), {100, 100});
    FingerDrag(*form, VertexOf(*form, 2), {200, 200});
    FingerDrag(*form, VertexOf(*form, 3), {300, 40});
    FingerDrag(*form, VertexOf(*form, 2), {120, 100});
    QCOMPARE(VertexOf(*form, 1), QPoint(100, 100));
    QCOMPARE(VertexOf(*form, 2), QPoint(120, 100));
    PaintBox* board = BoardOf(*form);
    auto touch = Touch(*form);
    touch.press(0, press, board).commit();
    QCOMPARE(form->Board().DragIndex, held);
    touch.release(0, press, board).commit();
  }

  void aWholeExerciseByTouch() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}, FingerDragVertex()));
    QCOMPARE(boxes.seen.back().text, QStringLiteral("   C'est un triangle rectangle !   "));
    Ticks(*form, 9);
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {260, 60}, {160, 130}, FingerDragVertex()));
    QCOMPARE(boxes.seen.back().text, QStringLiteral("   C'est un triangle isocèle !   "));
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 200}, {260, 200}, {160, 27}, FingerDragVertex()));
    const QStringList texts = boxes.Texts();
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{QStringLiteral("   C'est un triangle équilatéral !   "),
                                                        QStringLiteral("   Exercice réussi en 4 secondes   ")}));
    QVERIFY(!form->TimerChrono()->IsOn());
    for (const char* box : {"CheckRect", "CheckIso", "CheckEqui"})
      QVERIFY(form->findChild<QCheckBox*>(box)->isChecked());
  }

  // While a finger holds a vertex, a second one neither holds, moves, lets
  // go nor judges.
  void aSecondFingerChangesNothing() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    touch.press(0, {62, 58}, board).commit();
    touch.move(0, kNearB, board).commit();  // any release now would be refused as too close
    touch.stationary(0).press(1, {300, 60}, board).commit();
    QCOMPARE(form->Board().DragIndex, 1);
    touch.stationary(0).move(1, {200, 100}, board).commit();
    QCOMPARE(VertexOf(*form, 1), kNearB);
    QCOMPARE(VertexOf(*form, 2), QPoint(300, 60));
    touch.stationary(0).release(1, {200, 100}, board).commit();
    QCOMPARE(form->Board().DragIndex, 1);
    QCOMPARE(boxes.seen.size(), judged);

    touch.move(0, kNearB + QPoint(-5, 0), board).commit();
    QCOMPARE(VertexOf(*form, 1), kNearB + QPoint(-5, 0));
    touch.release(0, kNearB + QPoint(-5, 0), board).commit();
    QCOMPARE(form->Board().DragIndex, 0);
    QCOMPARE(boxes.Texts().mid(int(judged)), QStringList{kTooClose});  // the first finger's lifting is judged
  }

  // A finger still resting once the holding one is lifted takes nothing up.
  void aFingerLeftBehindTakesNothingUp() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    touch.press(0, {60, 60}, board).commit();
    touch.stationary(0).press(1, {300, 60}, board).commit();
    touch.stationary(1).release(0, {60, 60}, board).commit();
    touch.move(1, {250, 100}, board).commit();
    QCOMPARE(form->Board().DragIndex, 0);
    QCOMPARE(VertexOf(*form, 2), QPoint(300, 60));
    touch.release(1, {250, 100}, board).commit();
  }

  void aCancelledTouchLetsGoWithoutJudging() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    touch.press(0, {178, 222}, board).commit();
    touch.move(0, kNearB, board).commit();  // a release here would be refused as too close
    QCOMPARE(form->Board().DragIndex, 3);
    CancelTouch(*form);
    QCOMPARE(form->Board().DragIndex, 0);
    QCOMPARE(VertexOf(*form, 3), kNearB);
    QCOMPARE(boxes.seen.size(), judged);
    QVERIFY(form->TimerChrono()->IsOn());

    // The next touch is followed as any other.
    touch.press(0, kNearB + QPoint(2, 3), board).commit();
    touch.move(0, kNearB + QPoint(-5, 0), board).commit();
    touch.release(0, kNearB + QPoint(-5, 0), board).commit();
    QCOMPARE(VertexOf(*form, 3), kNearB + QPoint(-5, 0));
    QCOMPARE(boxes.Texts().mid(int(judged)), QStringList{kTooClose});
  }

  // A box takes the finger from the board, as it takes the mouse: once it
  // is closed, the rest of the finger's stroke neither moves nor judges.
  void aBoxTakesTheFingerAway() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    touch.press(0, {60, 60}, board).commit();
    touch.move(0, kNearB, board).commit();  // a release here would be refused as too close
    QCOMPARE(form->Board().DragIndex, 1);
    form->close();  // asks whether to quit; the answer below is no
    QCOMPARE(boxes.seen.back().name, QStringLiteral("VertisoQuestion"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->Board().DragIndex, 0);
    // The board's own description, not "tenu": the keys, then the triangle.
    QVERIFY(board->accessibleDescription().startsWith(QStringLiteral("Au clavier : A, B ou C prend un sommet")));
    QVERIFY(board->accessibleDescription().contains(QStringLiteral(". Sommets : A en (")));
    touch.move(0, kFar, board).commit();
    touch.release(0, kFar, board).commit();
    QCOMPARE(VertexOf(*form, 1), kNearB);
    QCOMPARE(boxes.seen.size(), judged + 1);  // the question alone
  }

  // Qt Test has no pen: its events are sent to the window as a tablet's
  // driver would have Qt send them.
  void aPenPlaysAsAFinger() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    QVERIFY(play.Pen(QEvent::TabletPress, {70, 70}, Qt::LeftButton, Qt::LeftButton));  // 10 pixels off
    QCOMPARE(form->Board().DragIndex, 1);
    QVERIFY(form->TimerChrono()->IsOn());
    play.Pen(QEvent::TabletMove, kNearB, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(VertexOf(*form, 1), kNearB);
    play.Pen(QEvent::TabletRelease, kNearB, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(form->Board().DragIndex, 0);
    QCOMPARE(boxes.Texts().mid(int(judged)), QStringList{kTooClose});
    // Lifted, the pen moves nothing.
    play.Pen(QEvent::TabletMove, {120, 150}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(VertexOf(*form, 1), kNearB);
  }

  // The pen's barrel button, pressed and let go while the tip is down, lets
  // go of nothing: the vertex follows the tip until the tip is lifted.
  void aPenBarrelButtonLetsGoOfNothing() {
    Arranged play;
    QVERIFY(play.ready);
    auto& [form, boxes, ready, judged, board, touch] = play;
    play.Pen(QEvent::TabletPress, {60, 60}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(form->Board().DragIndex, 1);
    play.Pen(QEvent::TabletPress, {60, 60}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    play.Pen(QEvent::TabletMove, {80, 70}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    play.Pen(QEvent::TabletRelease, {80, 70}, Qt::RightButton, Qt::LeftButton);
    QCOMPARE(form->Board().DragIndex, 1);
    QCOMPARE(boxes.seen.size(), judged);
    play.Pen(QEvent::TabletMove, kNearB, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(VertexOf(*form, 1), kNearB);
    play.Pen(QEvent::TabletRelease, kNearB, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(form->Board().DragIndex, 0);
    QCOMPARE(boxes.Texts().mid(int(judged)), QStringList{kTooClose});
  }

  void aTouchOnNoVertexStillStartsTheCount() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(!form->TimerChrono()->IsOn());
    auto touch = Touch(*form);
    touch.press(0, {5, 250}, BoardOf(*form)).commit();  // on no vertex
    QVERIFY(form->TimerChrono()->IsOn());
    QCOMPARE(form->Board().DragIndex, 0);
    touch.release(0, {5, 250}, BoardOf(*form)).commit();
  }
};

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
