// The exercise played with the keyboard alone: the board takes the focus,
// letters take hold of vertices, arrows move them, Space or Enter lets go.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QScreen>

#include "bevel_panel.h"
#include "window_fixture.h"

namespace {

const QString kIsosceles = QStringLiteral("   C'est un triangle isocèle !   ");

// Sides 200, 122, 122: isosceles only; with C at kNeutralC, no kind at all.
const QPoint kIsoA(60, 60), kIsoB(260, 60), kIsoC(160, 130), kNeutralC(100, 150);

QString Description(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

bool Running(TForm1& form) { return form.TimerChrono()->IsOn(); }

// Keys reach the active window only; once a box is answered, the window
// manager gives the activation back to the window.
void Reactivate(TForm1& form) {
  if (QApplication::activeWindow() == &form) return;
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) qWarning("window not active again");
}

void Key(TForm1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Reactivate(form);
  QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
}

// The key a pupil would press next to bring a held vertex from FROM to TO:
// Shift and an arrow while ten pixels or more remain on an axis, then arrows.
std::pair<int, Qt::KeyboardModifiers> NextArrow(QPoint from, QPoint to) {
  const QPoint d = to - from;
  const auto along = [](int distance, int back, int forth) { return distance < 0 ? back : forth; };
  if (std::abs(d.x()) >= 10) return {along(d.x(), Qt::Key_Left, Qt::Key_Right), Qt::ShiftModifier};
  if (std::abs(d.y()) >= 10) return {along(d.y(), Qt::Key_Up, Qt::Key_Down), Qt::ShiftModifier};
  if (d.x() != 0) return {along(d.x(), Qt::Key_Left, Qt::Key_Right), Qt::NoModifier};
  return {along(d.y(), Qt::Key_Up, Qt::Key_Down), Qt::NoModifier};
}

// Takes hold of a vertex by its letter and brings it to TO with the arrows,
// without letting it go.
void KeyHoldAndBring(TForm1& form, int number, QPoint to) {
  Key(form, Qt::Key_A + number - 1);
  for (int keys = 0; keys < 200 && VertexOf(form, number) != to; ++keys) {
    const auto [key, modifiers] = NextArrow(VertexOf(form, number), to);
    Key(form, key, modifiers);
  }
}

// The keyboard's drag: letter, arrows, then Space, Return or keypad Enter.
VertexMover KeyDrag(int letGo = Qt::Key_Space) {
  return [letGo](TForm1& form, int number, QPoint to) {
    KeyHoldAndBring(form, number, to);
    Key(form, letGo, letGo == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  };
}

// Answers each box with the Enter key, as a pupil at the keyboard does: the
// press goes to the box, which closes on it; the release then reaches the
// main window, followed by the key's own repeats if it stays down a while.
class EnterAnswerer {
 public:
  explicit EnterAnswerer(TForm1& form) {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this, &form] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == answered_) return;
      answered_ = box;
      texts << box->text();
      QTest::simulateEvent(box->windowHandle(), true, Qt::Key_Return, Qt::NoModifier, {}, false);
      stillOpen = box->isVisible();
      // Once the first box is gone, from a timer of its own: a box that these
      // keys wrongly opened must find the polling timer free to answer it.
      if (texts.size() > 1) return;
      QTimer::singleShot(0, &form, [&form] {
        Reactivate(form);
        for (int repeats = 0; repeats < 2; ++repeats)
          qt_handleKeyEvent(form.windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
        qt_handleKeyEvent(form.windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, {}, false);
      });
    });
    poll_.start();
  }

  QStringList texts;
  bool stillOpen = false;

 private:
  QTimer poll_;
  QPointer<QMessageBox> answered_;
};

// The window as it is on the screen, at the window's own density.
QImage OnScreen(TForm1& form) {
  return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void theBoardTakesTheFocusWithTheFirstTabAndWithAClick() {
    auto form = MakeForm();
    PaintBox* board = BoardOf(*form);
    QVERIFY(!board->hasFocus());
    Key(*form, Qt::Key_Tab);
    QVERIFY(board->hasFocus());
    Key(*form, Qt::Key_Tab);
    QVERIFY(!board->hasFocus());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(5, 250));  // on no vertex
    QVERIFY(board->hasFocus());
  }

  void aWholeExerciseByKeysAlone() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    Key(*form, Qt::Key_Tab);
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}, KeyDrag(Qt::Key_Space)));
    QCOMPARE(boxes.seen.back().text, QStringLiteral("   C'est un triangle rectangle !   "));
    Ticks(*form, 7);
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kIsoC, KeyDrag(Qt::Key_Return)));
    QCOMPARE(boxes.seen.back().text, kIsosceles);
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 200}, {260, 200}, {160, 27}, KeyDrag(Qt::Key_Enter)));
    const QStringList texts = boxes.Texts();
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{QStringLiteral("   C'est un triangle équilatéral !   "),
                                                        QStringLiteral("   Exercice réussi en 3 secondes   ")}));
    QVERIFY(!Running(*form));
    for (const char* box : {"CheckRect", "CheckIso", "CheckEqui"})
      QVERIFY(form->findChild<QCheckBox*>(box)->isChecked());
  }

  // A letter is a press on its vertex: it starts the count and is announced.
  void aLetterTakesHoldAsAPressDoes() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    Key(*form, Qt::Key_Tab);
    QVERIFY(!Running(*form));
    Key(*form, Qt::Key_B);
    QCOMPARE(form->Board().DragIndex, 2);
    QVERIFY(Running(*form));
    QCOMPARE(Description(BoardOf(*form)), QStringLiteral("Sommet B tenu"));
    // With Alt, Control or Meta a letter is not the board's.
    for (const auto modifier : {Qt::ControlModifier, Qt::MetaModifier}) {
      Key(*form, Qt::Key_C, modifier);
      QCOMPARE(form->Board().DragIndex, 2);
    }
    Key(*form, Qt::Key_Space);
    QCOMPARE(form->Board().DragIndex, 0);
    // The board's own description again: the keys, then the triangle.
    QVERIFY(Description(BoardOf(*form)).startsWith(QStringLiteral("Au clavier : A, B ou C prend un sommet")));
    QVERIFY(Description(BoardOf(*form)).contains(QStringLiteral(". Sommets : A en (")));

    // Timed out: a letter still takes hold but starts nothing.
    Ticks(*form, 61);
    QVERIFY(!Running(*form));
    Key(*form, Qt::Key_C);
    QCOMPARE(form->Board().DragIndex, 3);
    QVERIFY(!Running(*form));
  }

  void theArrowsStopAtTheDragAreasEdges_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("back");
    QTest::addColumn<QPoint>("edge");  // the coordinate that the arrow drives; 0 for the other
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::Key_Right) << QPoint(4, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::Key_Left) << QPoint(355, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::Key_Down) << QPoint(0, 4);
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::Key_Up) << QPoint(0, 256);
  }

  void theArrowsStopAtTheDragAreasEdges() {
    QFETCH(int, arrow);
    QFETCH(int, back);
    QFETCH(QPoint, edge);
    auto form = MakeForm();
    BoxAnswerer boxes;
    Key(*form, Qt::Key_Tab);
    Key(*form, Qt::Key_A);
    const QPoint start = VertexOf(*form, 1);
    const auto driven = [&] { return edge.x() ? VertexOf(*form, 1).x() : VertexOf(*form, 1).y(); };
    const auto other = [&] { return edge.x() ? VertexOf(*form, 1).y() : VertexOf(*form, 1).x(); };
    const int wanted = edge.x() ? edge.x() : edge.y();
    const int kept = edge.x() ? start.y() : start.x();

    for (int i = 0; i < 40; ++i) Key(*form, arrow, Qt::ShiftModifier);
    QCOMPARE(driven(), wanted);
    QCOMPARE(other(), kept);
    Key(*form, arrow);
    QCOMPARE(driven(), wanted);
    Key(*form, back);
    QCOMPARE(std::abs(driven() - wanted), 1);
    Key(*form, arrow);
    QCOMPARE(driven(), wanted);
    QCOMPARE(form->Board().DragIndex, 1);
    QVERIFY(boxes.seen.empty());  // moving judges nothing
  }

  void spaceAndEnterLetGoAndAreJudged_data() {
    QTest::addColumn<int>("letGo");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("another letter") << int(Qt::Key_A);
  }

  void spaceAndEnterLetGoAndAreJudged() {
    QFETCH(int, letGo);
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kIsoA, kIsoB, kNeutralC));
    Reactivate(*form);
    QCOMPARE(QApplication::focusWidget(), BoardOf(*form));  // from the clicks of the drags
    KeyHoldAndBring(*form, 3, kIsoC);
    const std::size_t before = boxes.seen.size();
    QCOMPARE(form->Board().DragIndex, 3);

    Key(*form, letGo, letGo == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(boxes.seen.size(), before + 1);
    QCOMPARE(boxes.seen.back().text, kIsosceles);
    QVERIFY(form->findChild<QCheckBox*>("CheckIso")->isChecked());
    QCOMPARE(VertexOf(*form, 3), kIsoC);
    // Another letter holds its vertex once the first is let go.
    QCOMPARE(form->Board().DragIndex, letGo == Qt::Key_A ? 1 : 0);
  }

  // The Enter that closes a box goes to the box alone: neither its release
  // nor its repeats let go or judge on the board behind it.
  void theEnterThatClosesABoxStaysWithTheBox() {
    auto form = MakeForm();
    EnterAnswerer answerer(*form);
    Key(*form, Qt::Key_Tab);
    const QPoint b = VertexOf(*form, 2);
    KeyHoldAndBring(*form, 3, b + QPoint(b.x() < 180 ? 20 : -20, 0));  // too close to B
    Key(*form, Qt::Key_Return);
    QCoreApplication::processEvents();  // what follows the closing
    QCOMPARE(answerer.texts, QStringList{kTooClose});
    QVERIFY(!answerer.stillOpen);
    Key(*form, Qt::Key_C);
    QCOMPARE(form->Board().DragIndex, 3);
    QCOMPARE(answerer.texts.size(), 1);
  }

  void altShortcutsWorkFromTheBoard() {
    auto form = MakeForm();
    Key(*form, Qt::Key_Tab);
    const auto before = form->Board().Triplet;
    Key(*form, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!(form->Board().Triplet == before));  // a shortcut clicks after a short flash
    QCOMPARE(form->Board().DragIndex, 0);
    QVERIFY(!Running(*form));
    Key(*form, Qt::Key_Q, Qt::AltModifier);
    QTRY_VERIFY(!form->isVisible());
  }

  // The focus is shown around the board, by its frame: the board itself
  // keeps its navy and yellow alone.
  void theFocusMarkLeavesTheBoardNavyAndYellow() {
    auto form = MakeForm();
    PaintBox* board = BoardOf(*form);
    const qreal scale = form->devicePixelRatio();
    const QRect onBoard((QPointF(board->mapTo(form.get(), QPoint(0, 0))) * scale).toPoint(),
                        board->size() * scale);
    const QPoint inFrame = onBoard.topLeft() + QPoint(-1, onBoard.height() / 2);
    const QRgb highlight = board->palette().color(QPalette::Highlight).rgb();
    const QImage unmarked = OnScreen(*form);
    QVERIFY(unmarked.pixel(inFrame) != highlight);

    Key(*form, Qt::Key_Tab);
    QVERIFY(form->findChild<BevelPanel*>("PanelTableau")->focusMarked());
    QTRY_COMPARE(OnScreen(*form).pixel(inFrame), highlight);
    const QImage marked = OnScreen(*form);
    QCOMPARE(marked.copy(onBoard), unmarked.copy(onBoard));
    int yellow = 0;
    for (int y = onBoard.top(); y <= onBoard.bottom(); ++y)
      for (int x = onBoard.left(); x <= onBoard.right(); ++x) {
        const QRgb pixel = marked.pixel(x, y);
        QVERIFY2(pixel == qRgb(0, 0, 128) || pixel == qRgb(255, 255, 0), qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        yellow += pixel == qRgb(255, 255, 0);
      }
    QVERIFY(yellow > 100);
    // Around the board, the mark: on each side, between the bevels.
    for (const QPoint side : {onBoard.topLeft() + QPoint(onBoard.width() / 2, -1),
                              onBoard.bottomLeft() + QPoint(onBoard.width() / 2, 1),
                              onBoard.topRight() + QPoint(1, onBoard.height() / 2)})
      QCOMPARE(marked.pixel(side), highlight);

    Key(*form, Qt::Key_Tab);
    QTRY_VERIFY(OnScreen(*form).pixel(inFrame) != highlight);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
