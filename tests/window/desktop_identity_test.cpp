// The program as the desktop knows it: the desktop entry it belongs to and
// the window icon, drawn from the packaged icons.
#include <QFile>
#include <QIcon>
#include <QImage>

#include "desktop_identity.h"
#include "window_fixture.h"

namespace {

const QString kPackaging = QStringLiteral(VERTISO_PACKAGING_SOURCE);

// Pixmaps keep their colours premultiplied by their opacity: so are both sides.
QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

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

  void theWindowShowsTheIcon() {
    auto form = MakeForm();
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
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
    const QPixmap shown = QApplication::windowIcon().pixmap(QSize(size, size), 1.0);
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(Comparable(shown.toImage()), Comparable(packaged));
  }
};

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
