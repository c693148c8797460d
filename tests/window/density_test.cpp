// The window on screens of any density: run once as it is and once with
// QT_SCALE_FACTOR=2. The window keeps its logical size; the board is drawn
// at the screen's density, not drawn small and enlarged.
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include "window_fixture.h"

namespace {

// The density the test was started for: 1 or 2.
int Scale() {
  return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
}

// A triangle whose vertices stand well apart, each to be moved away from
// where it stands.
const QPoint kA(100, 100), kB(220, 180), kC(40, 200);

// Triangles with one vertex on top whose sides leave it steeply downwards:
// its mark's left and upper arms and its letter, right of it, stand clear of
// every side.
void AddTopVertexRows() {
  QTest::addColumn<QPoint>("a");
  QTest::addColumn<QPoint>("b");
  QTest::addColumn<QPoint>("c");
  QTest::addColumn<int>("vertex");
  const QPoint top(100, 40), right(130, 220), left(40, 200);
  QTest::newRow("A") << top << right << left << 1;
  QTest::newRow("B") << left << top << right << 2;
  QTest::newRow("C") << right << left << top << 3;
}

// The board as the screen shows it, one image pixel per device pixel.
QImage BoardPixels(TForm1& form) {
  const QPixmap grab = BoardOf(form)->grab();
  if (grab.devicePixelRatio() != Scale()) qWarning("board grabbed at %g", grab.devicePixelRatio());
  return grab.toImage();
}

// The board with the current row's triangle on it.
struct Drawn {
  bool arranged = false;
  QImage pixels;
  QPoint vertex;  // where the row's vertex stands, in board pixels
  QFont font;     // the letters' font
};

Drawn DrawRowsTriangle() {
  QFETCH(QPoint, a);
  QFETCH(QPoint, b);
  QFETCH(QPoint, c);
  QFETCH(int, vertex);
  auto form = MakeForm();
  BoxAnswerer boxes;
  if (!ArrangeTriangle(*form, boxes, a, b, c)) return {};
  return {true, BoardPixels(*form), VertexOf(*form, vertex), BoardOf(*form)->font()};
}

// Pixels of the device rectangle (x, y, w, h) that pass the test.
template <typename Test>
int CountIn(const QImage& image, int x, int y, int w, int h, Test test) {
  int count = 0;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) count += test(image.pixelColor(column, row));
  return count;
}

int YellowIn(const QImage& image, int x, int y, int w, int h) {
  return CountIn(image, x, y, w, h, [](const QColor& colour) { return colour == QColor(Qt::yellow); });
}

}  // namespace

class DensityTest : public QObject {
  Q_OBJECT

 private slots:
  // The window keeps its size in logical pixels; layout_test, run at both
  // densities too, checks every control's place.
  void theScreenHasTheDensityAskedFor() {
    auto form = MakeForm();
    QCOMPARE(form->devicePixelRatio(), Scale());
    QCOMPARE(BoardOf(*form)->devicePixelRatio(), Scale());
    QCOMPARE(form->size(), QSize(587, 335));
    QCOMPARE(form->windowHandle()->size(), QSize(587, 335));
  }

  void theBoardIsGrabbedAtTheScreensDensity() {
    auto form = MakeForm();
    const QPixmap grab = BoardOf(*form)->grab();
    QCOMPARE(grab.devicePixelRatio(), qreal(Scale()));
    QCOMPARE(grab.size(), QSize(359, 260) * Scale());
    QCOMPARE(grab.deviceIndependentSize(), QSizeF(359, 260));
  }

  // A plus mark covers its five board pixels across and down, each as a
  // square of Scale() × Scale() device pixels, and nothing around them: at
  // twice the density its arms are two device pixels thick and ten long.
  void plusMarksCoverTheirBoardPixels_data() { AddTopVertexRows(); }

  void plusMarksCoverTheirBoardPixels() {
    const Drawn drawn = DrawRowsTriangle();
    QVERIFY(drawn.arranged);
    const QImage& image = drawn.pixels;
    const QPoint at = drawn.vertex;
    const int s = Scale();
    const auto yellowIn = [&](QPoint boardPixel) {
      return YellowIn(image, (at.x() + boardPixel.x()) * s, (at.y() + boardPixel.y()) * s, s, s);
    };
    for (int i = -2; i <= 2; ++i) {
      QCOMPARE(yellowIn({i, 0}), s * s);
      QCOMPARE(yellowIn({0, i}), s * s);
    }
    // Beyond the ends of the left and upper arms, and along them.
    for (const QPoint around : {QPoint(-3, 0), QPoint(-2, -1), QPoint(-1, -1), QPoint(0, -3),
                                QPoint(-1, -2), QPoint(1, -2), QPoint(1, -1)})
      QCOMPARE(yellowIn(around), 0);
  }

  // The letters are drawn at the screen's density: as tall as the font's
  // capitals in board pixels, and, on a denser screen, with edges finer than
  // a board pixel, which an enlarged drawing would not have.
  void lettersAreDrawnAtTheScreensDensity_data() { AddTopVertexRows(); }

  void lettersAreDrawnAtTheScreensDensity() {
    const Drawn drawn = DrawRowsTriangle();
    QVERIFY(drawn.arranged);
    const int s = Scale();
    // The letter stands right of its mark, its top about 3 pixels above it.
    const QRect area((drawn.vertex.x() + 3) * s, (drawn.vertex.y() - 5) * s, 12 * s, 16 * s);
    QRect letterBox;
    int partlyYellowSquares = 0;
    for (int y = area.top(); y <= area.bottom(); y += s) {
      for (int x = area.left(); x <= area.right(); x += s) {
        const int yellow = YellowIn(drawn.pixels, x, y, s, s);
        if (yellow > 0) letterBox |= QRect(x, y, s, s);
        partlyYellowSquares += yellow > 0 && yellow < s * s;
      }
    }
    QFont font = drawn.font;
    font.setStyleStrategy(QFont::NoAntialias);
    const qreal capitals = QFontMetricsF(font).capHeight();
    QVERIFY2(qAbs(letterBox.height() - capitals * s) <= 1.5 * s,
             qPrintable(QStringLiteral("letter %1 device pixels tall, capitals %2 board pixels")
                            .arg(letterBox.height()).arg(capitals)));
    QCOMPARE(partlyYellowSquares > 0, s > 1);
  }

  // Drawn over in the board's colour, the old triangle leaves no pixel of
  // another colour behind, letters included, at any density.
  void aMovedVertexLeavesNoTrace_data() {
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("A") << 1 << QPoint(300, 40);
    QTest::newRow("B") << 2 << QPoint(300, 60);
    QTest::newRow("C") << 3 << QPoint(330, 230);
  }

  void aMovedVertexLeavesNoTrace() {
    QFETCH(int, vertex);
    QFETCH(QPoint, to);
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kA, kB, kC));
    const QPoint from = VertexOf(*form, vertex);
    const int s = Scale();
    const QRect around((from.x() - 5) * s, (from.y() - 5) * s, 25 * s, 25 * s);
    QVERIFY(YellowIn(BoardPixels(*form), around.x(), around.y(), around.width(), around.height()) > 30 * s);
    DragVertex(*form, vertex, to);
    QCOMPARE(VertexOf(*form, vertex), to);
    const QColor board = BoardOf(*form)->palette().color(QPalette::Window);
    QCOMPARE(CountIn(BoardPixels(*form), around.x(), around.y(), around.width(), around.height(),
                     [&](const QColor& colour) { return colour != board; }),
             0);
  }
};

QTEST_MAIN(DensityTest)
#include "density_test.moc"
