// The window on screens of any density (CTest runs it at a table of scale
// factors). The window keeps its logical size; the board is drawn at the
// screen's density, not drawn small and enlarged.
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include "board_on_screen.h"
#include "screen_scale.h"
#include "window_fixture.h"

namespace {

// The scale factor the test was started for, as the program takes it: no
// less than 1.
qreal Scale() {
  const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
  return std::max<qreal>(1, asked);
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

// The board with the current row's triangle on it.
struct Drawn {
  bool arranged = false;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<BoxAnswerer> boxes;
  BoardPicture picture;
  QPoint vertex;  // where the row's vertex stands, in board pixels
  QFont font;     // the letters' font
  QString stale;  // what the screen shows that painting afresh does not
};

Drawn DrawRowsTriangle() {
  QFETCH(QPoint, a);
  QFETCH(QPoint, b);
  QFETCH(QPoint, c);
  QFETCH(int, vertex);
  Drawn drawn{false, MakeForm(), std::make_unique<BoxAnswerer>(), {}, {}, {}, {}};
  TForm1& form = *drawn.form;
  if (!ArrangeTriangle(form, *drawn.boxes, a, b, c)) return drawn;
  drawn.arranged = true;
  drawn.picture = OnScreen(*BoardOf(form));
  drawn.vertex = VertexOf(form, vertex);
  drawn.font = BoardOf(form)->font();
  drawn.stale = StalePixels(*BoardOf(form));
  return drawn;
}

// Device pixels of the area that pass the test.
template <typename Test>
int CountIn(const QImage& image, QRect area, Test test) {
  int count = 0;
  for (int row = area.top(); row <= area.bottom(); ++row)
    for (int column = area.left(); column <= area.right(); ++column)
      count += test(image.pixelColor(column, row));
  return count;
}

bool IsYellow(const QColor& colour) { return colour == QColor(Qt::yellow); }

// Yellow device pixels of board pixel P, and how many device pixels it has.
struct Coverage {
  int yellow;
  int all;
};
Coverage CoverageOf(const BoardPicture& picture, QPoint p) {
  const QRect area = picture.DeviceArea(p);
  return {CountIn(picture.pixels, area, IsYellow), area.width() * area.height()};
}

}  // namespace

class DensityTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { KeepScaleFactorAtLeastOne(); }  // as the program does

 private slots:
  // The window keeps its size in logical pixels; layout_test, run at other
  // densities too, checks every control's place.
  void theScreenHasTheDensityAskedFor() {
    auto form = MakeForm();
    QCOMPARE(form->devicePixelRatio(), Scale());
    QCOMPARE(BoardOf(*form)->devicePixelRatio(), Scale());
    QCOMPARE(form->size(), QSize(587, 335));
    QCOMPARE(form->windowHandle()->size(), QSize(587, 335));
  }

  // The board covers its logical area on screen, to the nearest device pixel,
  // and its drawing surface has a pixel for each of them.
  void theBoardIsDrawnAtTheScreensDensity() {
    auto form = MakeForm();
    const BoardPicture screen = OnScreen(*BoardOf(*form));
    QCOMPARE(screen.scale, Scale());
    QVERIFY(qAbs(screen.pixels.width() - 359 * Scale()) <= 1);
    QVERIFY(qAbs(screen.pixels.height() - 260 * Scale()) <= 1);
    const BoardPicture surface = OnSurface(*BoardOf(*form));
    QCOMPARE(surface.scale, Scale());
    QCOMPARE(surface.pixels.size(), (QSizeF(359, 260) * Scale()).toSize());
  }

  // A plus mark covers its five board pixels across and down and nothing
  // around them: the device pixel under the middle of each is yellow, under
  // the middle of those around it navy. Where board pixels are whole squares
  // of device pixels (a whole scale), the mark covers all of them: at twice the
  // density its arms are two device pixels thick and ten long. (At 1.5 a
  // device pixel can straddle two board pixels: the drawing decides which.)
  void plusMarksCoverTheirBoardPixels_data() { AddTopVertexRows(); }

  void plusMarksCoverTheirBoardPixels() {
    const Drawn drawn = DrawRowsTriangle();
    QVERIFY(drawn.arranged);
    const bool wholeSquares = Scale() == std::floor(Scale());
    const auto middle = [&](QPoint boardPixel) {
      return QColor(drawn.picture.At(QPointF(drawn.vertex + boardPixel) + QPointF(0.5, 0.5)));
    };
    for (int i = -2; i <= 2; ++i) {
      for (const QPoint arm : {QPoint(i, 0), QPoint(0, i)}) {
        QCOMPARE(middle(arm), QColor(Qt::yellow));
        const Coverage coverage = CoverageOf(drawn.picture, drawn.vertex + arm);
        if (wholeSquares) QCOMPARE(coverage.yellow, coverage.all);
      }
    }
    // Beyond the ends of the left and upper arms, and along them.
    for (const QPoint around : {QPoint(-3, 0), QPoint(-2, -1), QPoint(-1, -1), QPoint(0, -3),
                                QPoint(-1, -2), QPoint(1, -2), QPoint(1, -1)}) {
      QCOMPARE(middle(around), QColor(0, 0, 128));
      if (wholeSquares) QCOMPARE(CoverageOf(drawn.picture, drawn.vertex + around).yellow, 0);
    }
    QVERIFY2(drawn.stale.isEmpty(), qPrintable(drawn.stale));
  }

  // The pointer on the middle of a vertex's mark, as the screen shows it,
  // grabs that vertex.
  void thePointerGrabsTheVertexItIsOn_data() { AddTopVertexRows(); }

  void thePointerGrabsTheVertexItIsOn() {
    QFETCH(int, vertex);
    const Drawn drawn = DrawRowsTriangle();
    QVERIFY(drawn.arranged);
    TForm1* form = drawn.form.get();
    const BoardPicture& picture = drawn.picture;
    const QRect middle = picture.DeviceArea(drawn.vertex);
    QVERIFY(!middle.isEmpty());
    for (const QPoint device : {middle.topLeft(), middle.bottomRight()}) {
      QCOMPARE(QColor(picture.pixels.pixel(device)), QColor(Qt::yellow));
      const QPointF pointer = picture.BoardPointOf(device);
      const QPoint pixel(int(std::floor(pointer.x())), int(std::floor(pointer.y())));
      QTest::mousePress(BoardOf(*form), Qt::LeftButton, {}, pixel);
      QCOMPARE(form->Board().DragIndex, vertex);
      QTest::mouseRelease(BoardOf(*form), Qt::LeftButton, {}, pixel);
    }
  }

  // The letters are drawn at the screen's density: as tall as the font's
  // capitals in board pixels, and, on a denser screen, with edges finer than
  // a board pixel, which an enlarged drawing would not have.
  void lettersAreDrawnAtTheScreensDensity_data() { AddTopVertexRows(); }

  void lettersAreDrawnAtTheScreensDensity() {
    const Drawn drawn = DrawRowsTriangle();
    QVERIFY(drawn.arranged);
    // The letter stands right of its mark, its top about 3 pixels above it.
    QRect letterBox;
    int partlyYellow = 0;
    for (int y = drawn.vertex.y() - 5; y < drawn.vertex.y() + 11; ++y) {
      for (int x = drawn.vertex.x() + 3; x < drawn.vertex.x() + 15; ++x) {
        const Coverage coverage = CoverageOf(drawn.picture, {x, y});
        if (coverage.yellow > 0) letterBox |= drawn.picture.DeviceArea({x, y});
        partlyYellow += coverage.yellow > 0 && coverage.yellow < coverage.all;
      }
    }
    QFont font = drawn.font;
    font.setStyleStrategy(QFont::NoAntialias);
    const qreal capitals = QFontMetricsF(font).capHeight();
    QVERIFY2(qAbs(letterBox.height() - capitals * Scale()) <= 1.5 * Scale(),
             qPrintable(QStringLiteral("letter %1 device pixels tall, capitals %2 board pixels")
                            .arg(letterBox.height()).arg(capitals)));
    QCOMPARE(partlyYellow > 0, Scale() > 1);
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
    const BoardPicture before = OnScreen(*BoardOf(*form));
    const QRect around = before.DeviceArea(from - QPoint(5, 5)).united(before.DeviceArea(from + QPoint(19, 19)));
    QVERIFY(CountIn(before.pixels, around, IsYellow) > 30 * Scale());
    DragVertex(*form, vertex, to);
    QCOMPARE(VertexOf(*form, vertex), to);
    const QColor board = BoardOf(*form)->palette().color(QPalette::Window);
    QCOMPARE(CountIn(OnScreen(*BoardOf(*form)).pixels, around, [&](const QColor& colour) { return colour != board; }),
             0);
    const QString stale = StalePixels(*BoardOf(*form));
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
  }
};

QTEST_MAIN(DensityTest)
#include "density_test.moc"
