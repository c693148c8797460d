// On a screen scaled by 1.5, the window system reports the pointer in whole
// device pixels, thirds of a board pixel apart: a press is on the board
// pixel under the pointer, so that the mouse reaches as far on each side of
// a vertex. (Qt Test's own events come in whole board pixels only.)
#include <cmath>

#include "window_fixture.h"
#include "window_pointer.h"

class ScaledPointerTest : public QObject {
  Q_OBJECT

 private slots:
  void aPressIsOnTheBoardPixelUnderThePointer() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    const qreal ratio = form->devicePixelRatioF();
    QCOMPARE(ratio, 1.5);
    const QPoint a = VertexOf(*form, 1);
    const QPointF offset = WindowPointer::kBoardOffset;
    const auto device = [&](qreal board, qreal inWindow) { return int(std::floor((board + inWindow) * ratio)); };
    const int row = device(a.y(), offset.y());
    WindowPointer pointer(form.get());
    QStringList wrong;
    for (int column = device(a.x() - 6, offset.x()); column <= device(a.x() + 6, offset.x()); ++column) {
      const QPointF at = QPointF(column, row) / ratio - offset;
      pointer.Press(at);
      const bool held = form->Board().DragIndex == 1;
      const bool inReach = std::abs(std::floor(at.x()) - a.x()) <= 3;
      if (held != inReach) wrong << QStringLiteral("%1 %2").arg(at.x(), 0, 'f', 3).arg(held ? "held" : "not held");
      pointer.Release(at);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("A at %1: ").arg(a.x()) + wrong.join(", ")));
  }
};

QTEST_MAIN(ScaledPointerTest)
#include "scaled_pointer_test.moc"
