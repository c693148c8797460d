// The program as the desktop knows it: the desktop entry it belongs to and
// the window icon, drawn from the packaged icons.
#include <QFile>
#include <QIcon>
#include <QImage>

#include "desktop_identity.h"
#include "start_up.h"
#include "window_fixture.h"

namespace {

const QString kPackaging = QStringLiteral(VERTISO_PACKAGING_SOURCE);

// Pixmaps keep their colours premultiplied by their opacity: so are both sides.
QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Notes whether the application had a window icon at its widget's first paint.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool painted = false;
  bool iconAtFirstPaint = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      iconAtFirstPaint = !QApplication::windowIcon().isNull();
    }
    return false;
  }
};

}  // namespace

class DesktopIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { IdentifyToDesktop(); }

  // The window belongs to the installed desktop entry, named after it.
  void theWindowBelongsToItsDesktopEntry() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("fr.vertiso.vertiso"));
    QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("vertiso"));
    QFile entry(kPackaging + "/" + QGuiApplication::desktopFileName() + ".desktop");
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QByteArrayList lines = entry.readAll().split('\n');
    QVERIFY(lines.contains("Icon=" + QGuiApplication::desktopFileName().toUtf8()));
    QVERIFY(lines.contains("Exec=" + QGuiApplication::applicationName().toUtf8()));
  }

  // The entry's actions offer the common settings: each starts with the time
  // its name says, and nothing said of its options.
  void theEntrysActionsStartWithTheirSettings() {
    QFile entry(kPackaging + "/fr.vertiso.vertiso.desktop");
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QMap<QString, vertiso::TimeLimit> given;
    QString action;
    for (const QByteArray& line : entry.readAll().split('\n')) {
      if (line.startsWith("[Desktop Action ")) action = QString::fromUtf8(line.mid(16).chopped(1));
      if (action.isEmpty() || !line.startsWith("Exec=vertiso ")) continue;
      std::vector<std::string> arguments;
      for (const QByteArray& argument : line.mid(13).split(' ')) arguments.push_back(argument.toStdString());
      const StartUp start = ReadStartUp(arguments);
      QVERIFY2(!start.exitStatus && start.errors.empty(), line.constData());
      given[action] = start.settings.time;
    }
    QCOMPARE(given.value("tiers-temps"), vertiso::TimeLimit::Seconds(40));
    QCOMPARE(given.value("sans-limite"), vertiso::TimeLimit::None());
    QCOMPARE(given.size(), 2);
  }

  // The icon comes once the window's first painting is on the screen, and
  // the window takes it.
  void theWindowShowsTheIconOnceDrawn() {
    TForm1 form(nullptr, 1);
    FirstPaintWatch watch(&form);
    GiveWindowIconOnceDrawn(&form);
    QVERIFY(QApplication::windowIcon().isNull());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!form.windowIcon().isNull());
    QVERIFY(watch.painted);
    QVERIFY2(!watch.iconAtFirstPaint, "the icon held back the window's first painting");
    QCOMPARE(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QList<QSize> sizes;
    for (const int size : kWindowIconSizes) sizes << QSize(size, size);
    QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);
  }

  // Each size is the packaged picture of that size, pixel for pixel.
  void eachSizeIsThePackagedIcon_data() {
    QTest::addColumn<int>("size");
    for (const int size : kWindowIconSizes) QTest::addRow("%d px", size) << size;
  }

  void eachSizeIsThePackagedIcon() {
    QFETCH(int, size);
    const QString path = kPackaging + QStringLiteral("/icons/fr.vertiso.vertiso-%1.png").arg(size);
    const QImage packaged(path);
    QVERIFY2(!packaged.isNull(), qPrintable(path));
    const QPixmap shown = WindowIcon().pixmap(QSize(size, size), 1.0);
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(Comparable(shown.toImage()), Comparable(packaged));
  }
};

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
