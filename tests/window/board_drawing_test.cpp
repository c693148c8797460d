// What the board shows: the triangle in yellow on navy, and nothing else.
#include "window_fixture.h"

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kYellow = qRgb(255, 255, 0);

QImage Picture(TForm1& form) { return BoardOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool YellowNear(const QImage& picture, QPointF at) {
  const QPoint centre = at.toPoint();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (picture.pixel(centre + QPoint(dx, dy)) == kYellow) return true;
  return false;
}

int YellowIn(const QImage& picture, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += picture.pixel(x, y) == kYellow;
  return count;
}

// Every pixel of the side PQ, sampled, is drawn (allowing a pixel for the
// line's stepping).
bool SideDrawn(const QImage& picture, QPoint p, QPoint q) {
  for (int step = 1; step < 40; ++step)
    if (!YellowNear(picture, p + QPointF(q - p) * step / 40.0)) return false;
  return true;
}

// The board painted from nothing, as after it was first shown: a board that
// changes size starts its surface again.
QImage PaintedAfresh(TForm1& form) {
  PaintBox* board = BoardOf(form);
  const QSize size = board->size();
  board->resize(size + QSize(1, 1));
  board->grab();
  board->resize(size);
  return Picture(form);
}

}  // namespace

class BoardDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = MakeForm();
    boxes_ = std::make_unique<BoxAnswerer>();
  }
  void cleanup() {
    boxes_.reset();
    form_.reset();
  }

  void onlyYellowOnNavy() {
    const QImage picture = Picture(*form_);
    QCOMPARE(picture.size(), QSize(359, 260));
    int yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        QVERIFY2(pixel == kNavy || pixel == kYellow, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        yellow += pixel == kYellow;
      }
    QVERIFY(yellow > 100);
  }

  void plusMarksSidesAndLetters() {
    QVERIFY(ArrangeTriangle(*form_, *boxes_, {60, 60}, {300, 80}, {150, 220}));
    const QImage picture = Picture(*form_);
    for (int number = 1; number <= 3; ++number) {
      const QPoint vertex = VertexOf(*form_, number);
      for (const QPoint arm : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2), QPoint(0, 0)})
        QCOMPARE(picture.pixel(vertex + arm), kYellow);
      // The letter stands right of the vertex, from 3 pixels above it downwards.
      QVERIFY(YellowIn(picture, QRect(vertex + QPoint(4, -3), QSize(9, 16))) > 10);
    }
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 3), VertexOf(*form_, 1)));
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 1), VertexOf(*form_, 2)));
    QVERIFY(SideDrawn(picture, VertexOf(*form_, 2), VertexOf(*form_, 3)));
    // Away from the triangle, the board is bare.
    QCOMPARE(YellowIn(picture, QRect(200, 20, 100, 30)), 0);
  }

  void aMoveLeavesNothingBehind() {
    const QImage before = Picture(*form_);
    const QPoint home = VertexOf(*form_, 1);
    const QPoint away = home.x() < 180 ? QPoint(320, 230) : QPoint(30, 30);
    QTest::mousePress(BoardOf(*form_), Qt::LeftButton, {}, home);
    for (const QPoint at : {away, QPoint(180, 20), QPoint(40, 240), home}) QTest::mouseMove(BoardOf(*form_), at);
    QTest::mouseRelease(BoardOf(*form_), Qt::LeftButton, {}, home);
    QCOMPARE(Picture(*form_), before);
  }

  void aSideCrossedByAVertexShowsNoGap() {
    QVERIFY(ArrangeTriangle(*form_, *boxes_, {40, 130}, {320, 130}, {180, 40}));
    // C sweeps down across AB and stops below it.
    QTest::mousePress(BoardOf(*form_), Qt::LeftButton, {}, {180, 40});
    for (int y = 60; y <= 230; y += 10) QTest::mouseMove(BoardOf(*form_), {180, y});
    QTest::mouseRelease(BoardOf(*form_), Qt::LeftButton, {}, {180, 230});
    const QImage picture = Picture(*form_);
    QVERIFY(SideDrawn(picture, {40, 130}, {320, 130}));
    QCOMPARE(YellowIn(picture, QRect(172, 30, 20, 20)), 0);  // where C and its letter were
  }

  // What the erase-and-redraw leaves must be exactly what painting the board
  // afresh shows: the new triangle and nothing of the old one.
  void encoreLeavesOnlyTheNewTriangle() {
    const QImage first = Picture(*form_);
    form_->SpeedButton2Click();
    const QImage dealt = Picture(*form_);
    QVERIFY(dealt != first);
    QCOMPARE(dealt, PaintedAfresh(*form_));
  }

  void aDragLeavesOnlyTheTriangleWhereItStops() {
    const QPoint from = VertexOf(*form_, 2);
    const QPoint to = from.x() < 180 ? QPoint(300, 200) : QPoint(50, 50);
    Drag(*form_, from, to);
    QCOMPARE(VertexOf(*form_, 2), to);
    const QImage dragged = Picture(*form_);  // before painting afresh replaces it
    QCOMPARE(dragged, PaintedAfresh(*form_));
  }

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxAnswerer> boxes_;
};

QTEST_MAIN(BoardDrawingTest)
#include "board_drawing_test.moc"
