// The board's canvas, mapped in one piece: an ordinary image to everything
// that draws on it, copies it or lets it go.
#include <QPainter>
#include <QtTest>

#include "mapped_canvas.h"

class MappedCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void anOrdinaryImage_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("the board") << QSize(359, 260);
    QTest::newRow("the board at 1.5") << QSize(539, 390);
    QTest::newRow("the board at 3") << QSize(1077, 780);
  }

  // Every pixel can be drawn and read back, through the painter and by rows,
  // and the image's last row ends inside what was mapped.
  void anOrdinaryImage() {
    QFETCH(QSize, size);
    QImage canvas = MappedCanvas(size);
    QCOMPARE(canvas.size(), size);
    QCOMPARE(canvas.format(), QImage::Format_RGB32);
    canvas.fill(Qt::darkBlue);
    {
      QPainter painter(&canvas);
      painter.fillRect(QRect(QPoint(size.width() / 2, 0), size), Qt::yellow);
    }
    const QRgb navy = QColor(Qt::darkBlue).rgb(), yellow = QColor(Qt::yellow).rgb();
    const auto* lastRow = reinterpret_cast<const QRgb*>(canvas.constScanLine(size.height() - 1));
    QCOMPARE(lastRow[size.width() - 1], yellow);
    if (size.width() > 1) QCOMPARE(lastRow[0], navy);
    QCOMPARE(canvas.pixel(size.width() - 1, 0), yellow);
  }

  // A copy that is drawn on leaves the canvas as it was; a copy that
  // outlives the canvas keeps its pixels.
  void copiesAreIndependent() {
    QImage copy;
    {
      QImage canvas = MappedCanvas(QSize(359, 260));
      canvas.fill(Qt::darkBlue);
      copy = canvas;
      copy.setPixel(10, 10, QColor(Qt::yellow).rgb());
      QCOMPARE(canvas.pixel(10, 10), QColor(Qt::darkBlue).rgb());
      QImage kept = canvas;
      canvas = QImage();
      QCOMPARE(kept.pixel(358, 259), QColor(Qt::darkBlue).rgb());
    }
    QCOMPARE(copy.pixel(10, 10), QColor(Qt::yellow).rgb());
  }

  void anEmptySizeGivesANullImage() { QVERIFY(MappedCanvas(QSize(0, 260)).isNull()); }
};

QTEST_GUILESS_MAIN(MappedCanvasTest)
#include "mapped_canvas_test.moc"
