// The measures the teacher may have the board show, read from the screen:
// after a release each side's length beside it and the angle facing the
// longest side at its vertex, in light blue; gone at the next press, the
// board then holding the triangle alone; never there unasked.
#include <QPainter>

#include "board_on_screen.h"
#include "screen_scale.h"
#include "start_up.h"
#include "window_fixture.h"

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMeasures = qRgb(0, 255, 255);

// The right angle at A: sides 120, 200, 160, the angle at A 90 degrees.
const QPoint kA(10, 10), kB(10, 130), kC(170, 10);

// The setting as a teacher gives it on the desktop: the program's option,
// read as the program reads its start.
std::unique_ptr<TForm1> MakeFormWithMeasures(bool measures) {
  const StartUp start = ReadStartUp(measures ? std::vector<std::string>{"--mesures"} : std::vector<std::string>{});
  if (start.settings.measures != measures) qFatal("--mesures not read");
  return MakeForm(1, start.settings);
}

// The device pixels that TEXT covers on the board's canvas, written there as
// a pupil reads it: in the board's font, at the board's scale, its top-left
// corner at board pixel AT. Drawn on a small picture whose corner falls on
// a whole device pixel as the board's own does, so that its letters fall
// on the same device pixels as they would on the board.
QList<QPoint> Glyphs(PaintBox& board, qreal scale, const QString& text, QPoint at) {
  QFont font = board.font();
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  int step = 1;
  while (step < 8 && std::fabs(step * scale - std::round(step * scale)) > 1e-9) ++step;
  const auto whole = [step](int v) { return v - ((v % step) + step) % step; };
  const QPoint corner(whole(at.x() - 2), whole(at.y() - 2));
  QImage image((QSizeF(metrics.horizontalAdvance(text) + 4 + step, metrics.height() + 4 + step) * scale).toSize(),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(at - corner + QPoint(0, metrics.ascent()), text);
  }
  const QPoint origin(int(std::lround(corner.x() * scale)), int(std::lround(corner.y() * scale)));
  QList<QPoint> covered;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 255, 255)) covered << origin + QPoint(x, y);
  return covered;
}

int CountOf(const BoardPicture& picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.pixels.height(); ++y)
    for (int x = 0; x < picture.pixels.width(); ++x) count += picture.pixels.pixel(x, y) == colour;
  return count;
}

// Each of the glyphs' pixels in the measures' colour, and no other pixel
// within their bounds.
bool Shows(const BoardPicture& picture, const QList<QPoint>& glyphs) {
  const auto is = [&](QPoint p) { return picture.pixels.rect().contains(p) && picture.pixels.pixel(p) == kMeasures; };
  if (glyphs.isEmpty() || !std::all_of(glyphs.begin(), glyphs.end(), is)) return false;
  QRect bounds;
  for (const QPoint& p : glyphs) bounds |= QRect(p, QSize(1, 1));
  int inBounds = 0;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    for (int x = bounds.left(); x <= bounds.right(); ++x) inBounds += is(QPoint(x, y));
  return inBounds == glyphs.size();
}

// Where TEXT stands written in the measures' colour, glyph for glyph, its
// top-left corner within RANGE board pixels of NEAR; in board pixels. Null
// when it is nowhere there.
std::optional<QPoint> Written(PaintBox& board, const BoardPicture& picture, const QString& text, QPoint near,
                              int range) {
  for (int dy = -range; dy <= range; ++dy)
    for (int dx = -range; dx <= range; ++dx) {
      const QPoint at = near + QPoint(dx, dy);
      if (Shows(picture, Glyphs(board, picture.scale, text, at))) return at;
    }
  return std::nullopt;
}

QPoint Middle(QPoint p, QPoint q) { return (p + q) / 2; }

}  // namespace

class MeasuresTest : public QObject {
  Q_OBJECT

 public:
  static void initMain() { KeepScaleFactorAtLeastOne(); }

 private slots:
  void init() { boxes_ = std::make_unique<BoxAnswerer>(); }
  void cleanup() {
    boxes_.reset();
    form_.reset();
  }

  // "120", "200" and "160" beside the middles of AB, BC and CA, "90°" at A,
  // and not one pixel of their colour anywhere else.
  void theSidesAndTheAngleStandBesideTheTriangle() {
    form_ = MakeFormWithMeasures(true);
    QVERIFY(ArrangeTriangle(*form_, *boxes_, kA, kB, kC));
    QCOMPARE(boxes_->Texts().last(), QStringLiteral("   C'est un triangle rectangle !   "));
    PaintBox& board = *BoardOf(*form_);
    const BoardPicture picture = OnScreen(board);
    const struct {
      QString text;
      QPoint beside;
    } labels[] = {{"120", Middle(kA, kB)}, {"200", Middle(kB, kC)}, {"160", Middle(kC, kA)}, {"90°", kA}};
    int pixels = 0;
    for (const auto& label : labels) {
      // A label of 27 × 15 pixels, beside the point: its corner within 32 pixels of it.
      const std::optional<QPoint> at = Written(board, picture, label.text, label.beside - QPoint(13, 7), 32);
      QVERIFY2(at, qPrintable(label.text + " is written beside its place"));
      pixels += int(Glyphs(board, picture.scale, label.text, *at).size());
    }
    QCOMPARE(CountOf(picture, kMeasures), pixels);
    // The triangle is whole under them, and the screen shows what painting
    // the board afresh shows.
    const QString stale = StalePixels(board);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
    if (const QByteArray path = qgetenv("VERTISO_MEASURES_PICTURE"); !path.isEmpty())
      WindowOnScreen(*form_).save(QString::fromLocal8Bit(path));
  }

  // The next press wipes them out: the board holds the triangle alone.
  void theNextPressWipesThemOut() {
    form_ = MakeFormWithMeasures(true);
    QVERIFY(ArrangeTriangle(*form_, *boxes_, kA, kB, kC));
    PaintBox& board = *BoardOf(*form_);
    QVERIFY(CountOf(OnScreen(board), kMeasures) > 100);
    QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(300, 200));
    const BoardPicture picture = OnScreen(board);
    QCOMPARE(CountOf(picture, kMeasures), 0);
    QCOMPARE(CountOf(picture, kNavy) + CountOf(picture, kYellow), picture.pixels.width() * picture.pixels.height());
    const QString stale = StalePixels(board);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, QPoint(300, 200));
    QVERIFY(CountOf(OnScreen(board), kMeasures) > 100);  // judged again
  }

  // "Encore" wipes them out with the triangle they measured.
  void aNewTriangleWipesThemOut() {
    form_ = MakeFormWithMeasures(true);
    QVERIFY(ArrangeTriangle(*form_, *boxes_, kA, kB, kC));
    Ticks(*form_, 62);  // time out: Encore deals again
    QVERIFY(CountOf(OnScreen(*BoardOf(*form_)), kMeasures) > 100);
    form_->SpeedButton2Click();
    QCOMPARE(CountOf(OnScreen(*BoardOf(*form_)), kMeasures), 0);
    const QString stale = StalePixels(*BoardOf(*form_));
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
  }

  // Unasked, the board holds only the triangle after every release.
  void withoutTheSettingTheBoardHoldsOnlyTheTriangle() {
    form_ = MakeFormWithMeasures(false);
    QVERIFY(ArrangeTriangle(*form_, *boxes_, kA, kB, kC));
    const BoardPicture picture = OnScreen(*BoardOf(*form_));
    QCOMPARE(CountOf(picture, kNavy) + CountOf(picture, kYellow), picture.pixels.width() * picture.pixels.height());
  }

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxAnswerer> boxes_;
};

QTEST_MAIN(MeasuresTest)
#include "measures_test.moc"
