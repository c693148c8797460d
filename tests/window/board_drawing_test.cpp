// What the board shows on screen: the triangle in yellow on navy, and
// nothing else, at whatever scale the test runs (see CMakeLists.txt).
#include "board_on_screen.h"
#include "screen_scale.h"
#include "window_fixture.h"

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kYellow = qRgb(255, 255, 0);

BoardPicture Picture(TForm1& form) { return OnScreen(*BoardOf(form)); }

// Yellow on the device pixels around a point in board pixels (a line may
// step by a pixel either way).
bool YellowNear(const BoardPicture& picture, QPointF at) {
  const QPoint centre(int(std::floor(at.x() * picture.scale)), int(std::floor(at.y() * picture.scale)));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint device = centre + QPoint(dx, dy);
      if (picture.pixels.rect().contains(device) && picture.pixels.pixel(device) == kYellow) return true;
    }
  return false;
}

// Yellow device pixels in an area given in board pixels.
int YellowIn(const BoardPicture& picture, QRect area) {
  const QRect device = picture.DeviceArea(area.topLeft()).united(picture.DeviceArea(area.bottomRight()));
  int count = 0;
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x)
      count += picture.pixels.rect().contains(x, y) && picture.pixels.pixel(x, y) == kYellow;
  return count;
}

// The side PQ shows no gap: sampled along its length, every point of it that
// the screen shows is drawn.
bool SideDrawn(const BoardPicture& picture, QPoint p, QPoint q) {
  const int samples = 40 * int(std::ceil(picture.scale));
  for (int step = 1; step < samples; ++step) {
    const QPointF at = QPointF(p) + QPointF(0.5, 0.5) + QPointF(q - p) * step / double(samples);
    if (picture.pixels.rect().contains((at * picture.scale).toPoint()) && !YellowNear(picture, at)) return false;
  }
  return true;
}

// The mark of a held vertex: a diamond around it, its corners seven pixels
// left, above, right and below it. Seed 1's B (319, 252) has its left and
// lower corners clear of the sides and of its letter.
bool MarkedAround(const BoardPicture& picture, QPoint vertex) {
  const QPoint left = vertex + QPoint(-7, 0), below = vertex + QPoint(0, 7);
  return YellowNear(picture, QPointF(left) + QPointF(0.5, 0.5)) && YellowNear(picture, QPointF(below) + QPointF(0.5, 0.5)) &&
         SideDrawn(picture, left, below);
}

// Presses on FROM, visits each of POINTS, checking the board after each move,
// and releases on the last one.
void DragThrough(TForm1& form, QPoint from, std::initializer_list<QPoint> points) {
  QTest::mousePress(BoardOf(form), Qt::LeftButton, {}, from);
  for (const QPoint at : points) {
    QTest::mouseMove(BoardOf(form), at);
    const QString stale = StalePixels(*BoardOf(form));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("after a move to (%1, %2): ").arg(at.x()).arg(at.y()) + stale));
  }
  QTest::mouseRelease(BoardOf(form), Qt::LeftButton, {}, *(points.end() - 1));
}

}  // namespace

class BoardDrawingTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { KeepScaleFactorAtLeastOne(); }  // as the program does

 private slots:
  void init() {
    form_ = MakeForm();
    boxes_ = std::make_unique<BoxAnswerer>();
  }
  void cleanup() {
    boxes_.reset();
    form_.reset();
  }

  // Every device pixel of the board is either navy or yellow: no blend of
  // the two, at any scale.
  void onlyYellowOnNavy() {
    const BoardPicture picture = Picture(*form_);
    // Its edges rounded to whole device pixels.
    QVERIFY(qAbs(picture.pixels.width() - 359 * picture.scale) <= 1);
    QVERIFY(qAbs(picture.pixels.height() - 260 * picture.scale) <= 1);
    int yellow = 0;
    for (int y = 0; y < picture.pixels.height(); ++y)
      for (int x = 0; x < picture.pixels.width(); ++x) {
        const QRgb pixel = picture.pixels.pixel(x, y);
        QVERIFY2(pixel == kNavy || pixel == kYellow, qPrintable(QString("device pixel %1,%2").arg(x).arg(y)));
        yellow += pixel == kYellow;
      }
    QVERIFY(yellow > 100);
    QVERIFY2(StalePixels(*BoardOf(*form_)).isEmpty(), qPrintable(StalePixels(*BoardOf(*form_))));
  }

  void plusMarksSidesAndLetters() {
    QVERIFY(ArrangeTriangle(*form_, *boxes_, {60, 60}, {300, 80}, {150, 220}));
    const BoardPicture picture = Picture(*form_);
    for (int number = 1; number <= 3; ++number) {
      const QPoint vertex = VertexOf(*form_, number);
      if (!picture.pixels.rect().contains(picture.DeviceArea(vertex))) continue;  // off a screen below 1
      for (const QPoint arm : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2), QPoint(0, 0)})
        QCOMPARE(picture.At(QPointF(vertex + arm) + QPointF(0.5, 0.5)), kYellow);
      // The letter stands right of the vertex, from 3 pixels above it downwards.
      QVERIFY(YellowIn(picture, QRect(vertex + QPoint(4, -3), QSize(9, 16))) > 10);
    }
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 3), VertexOf(*form_, 1)));
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 1), VertexOf(*form_, 2)));
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 2), VertexOf(*form_, 3)));
    // Away from the triangle, the board is bare.
    QCOMPARE(YellowIn(picture, QRect(200, 20, 100, 30)), 0);
    // Six boxes came and went: nothing of them, nor of the moves, is left.
    const QString stale = StalePixels(*BoardOf(*form_));
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
  }

  void aMoveLeavesNothingBehind() {
    const BoardPicture before = Picture(*form_);
    const QPoint home = VertexOf(*form_, 1);
    const QPoint away = home.x() < 180 ? QPoint(320, 230) : QPoint(30, 30);
    DragThrough(*form_, home, {away, QPoint(180, 20), QPoint(40, 240), home});
    QCOMPARE(Picture(*form_).pixels, before.pixels);
  }

  void aSideCrossedByAVertexShowsNoGap() {
    QVERIFY(ArrangeTriangle(*form_, *boxes_, {40, 130}, {320, 130}, {180, 40}));
    // C sweeps down across AB and stops below it.
    DragThrough(*form_, {180, 40}, {{180, 60}, {180, 100}, {180, 125}, {180, 130}, {180, 135}, {180, 160}, {180, 230}});
    const BoardPicture picture = Picture(*form_);
    QVERIFY(SideDrawn(picture, {40, 130}, {320, 130}));
    QCOMPARE(YellowIn(picture, QRect(172, 30, 20, 20)), 0);  // where C and its letter were
  }

  // What the erase-and-redraw leaves must be exactly what painting the board
  // afresh shows: the new triangle and nothing of the old one.
  void encoreLeavesOnlyTheNewTriangle() {
    const BoardPicture first = Picture(*form_);
    form_->SpeedButton2Click();
    QVERIFY(Picture(*form_).pixels != first.pixels);
    const QString stale = StalePixels(*BoardOf(*form_));
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
  }

  void aDragLeavesOnlyTheTriangleWhereItStops() {
    const QPoint from = VertexOf(*form_, 2);
    const QPoint to = from.x() < 180 ? QPoint(300, 200) : QPoint(50, 50);
    Drag(*form_, from, to);
    QCOMPARE(VertexOf(*form_, 2), to);
    const QString stale = StalePixels(*BoardOf(*form_));
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
  }

  // A vertex held by its key is marked on the board, the mark drawn and
  // erased with the triangle: after each step the screen shows exactly the
  // board painted afresh, and once B is let go, no mark.
  void aVertexHeldByItsKeyIsMarkedUntilLetGo() {
    PaintBox* board = BoardOf(*form_);
    board->setFocus(Qt::OtherFocusReason);
    const QPoint b = VertexOf(*form_, 2);
    QVERIFY(!MarkedAround(Picture(*form_), b));
    QTest::keyClick(board, Qt::Key_B);
    QVERIFY(MarkedAround(Picture(*form_), b));
    QTest::keyClick(board, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(MarkedAround(Picture(*form_), b - QPoint(10, 0)));
    QVERIFY2(StalePixels(*board).isEmpty(), qPrintable(StalePixels(*board)));
    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY(!MarkedAround(Picture(*form_), b - QPoint(10, 0)));
    QVERIFY2(StalePixels(*board).isEmpty(), qPrintable(StalePixels(*board)));
  }

  // Moving without dragging: the press and release that hold B mark it; the
  // press that takes it elsewhere leaves no mark anywhere.
  void aVertexHeldByAPressAndReleaseIsMarkedUntilTaken() {
    vertiso::TeacherSettings settings;
    settings.withoutDragging = true;
    form_ = MakeForm(1, settings);
    PaintBox* board = BoardOf(*form_);
    const QPoint b = VertexOf(*form_, 2);
    QTest::mousePress(board, Qt::LeftButton, {}, b);
    QVERIFY2(!MarkedAround(Picture(*form_), b), "a vertex under the pointer needs no mark");
    QTest::mouseRelease(board, Qt::LeftButton, {}, b);
    QVERIFY(MarkedAround(Picture(*form_), b));
    QTest::mousePress(board, Qt::LeftButton, {}, {200, 60});
    QVERIFY(!MarkedAround(Picture(*form_), b));
    QVERIFY(!MarkedAround(Picture(*form_), {200, 60}));
    QTest::mouseRelease(board, Qt::LeftButton, {}, {200, 60});
    QVERIFY2(StalePixels(*board).isEmpty(), qPrintable(StalePixels(*board)));
  }

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxAnswerer> boxes_;
};

QTEST_MAIN(BoardDrawingTest)
#include "board_drawing_test.moc"
