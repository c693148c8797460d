// The desktop's start with a teacher's settings: from its options and from
// the settings files (the school's under the account's), the window they
// give; and the program itself asked for help, its version, or given an
// option it does not know.
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include "start_up.h"
#include "window_fixture.h"

namespace {

// Settings files in folders of the test's own, where the program looks for
// the school's and the account's.
class SettingsFolders {
 public:
  SettingsFolders() {
    qputenv("XDG_CONFIG_DIRS", (school_.path() + "/a:" + school_.path() + "/b").toUtf8());
    qputenv("XDG_CONFIG_HOME", account_.path().toUtf8());
  }
  ~SettingsFolders() {
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
  }

  // `folder`: "a" (the school's first, most important), "b", or "" for the account's.
  void Write(const QString& folder, const QByteArray& text) const {
    const QString base = folder.isEmpty() ? account_.path() : school_.path() + "/" + folder;
    QDir().mkpath(base + "/VERTISO");
    QFile file(base + "/VERTISO/VERTISO.conf");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QString AccountFile() const { return account_.path() + "/VERTISO/VERTISO.conf"; }

 private:
  QTemporaryDir school_;
  QTemporaryDir account_;
};

std::vector<std::string> Arguments(const QStringList& arguments) {
  std::vector<std::string> out;
  for (const QString& argument : arguments) out.push_back(argument.toStdString());
  return out;
}

QString Instructions(TForm1& form) { return form.findChild<QPlainTextEdit*>("Enonce")->toPlainText(); }
QProgressBar* Bar(TForm1& form) { return form.findChild<QProgressBar*>("BiGaugeTemps"); }

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // The same settings, given as options and as a settings file, make the
  // same window.
  void theSettingsMakeTheirWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fullCount");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<QString>("timeLine");
    QTest::newRow("nothing") << QStringList() << QByteArray() << "VERTISO" << 60 << true << "triangles en moins de 30 ";
    QTest::newRow("forty, by option") << QStringList{"--temps=40"} << QByteArray() << "VERTISO" << 80 << true
                                      << "triangles en moins de 40 ";
    QTest::newRow("forty, by file") << QStringList() << QByteArray("temps=40\n") << "VERTISO" << 80 << true
                                    << "triangles en moins de 40 ";
    QTest::newRow("no limit, by option") << QStringList{"--temps=libre"} << QByteArray() << "VERTISO"
                                         << vertiso::TimeLimit::None().FullCount() << false << "triangles, sans limite ";
    QTest::newRow("no limit, by file") << QStringList() << QByteArray("[General]\ntemps=libre\n") << "VERTISO"
                                       << vertiso::TimeLimit::None().FullCount() << false << "triangles, sans limite ";
    QTest::newRow("class, by option") << QStringList{"--classe=1234"} << QByteArray() << "VERTISO - classe 1234" << 60
                                      << true << "triangles en moins de 30 ";
    QTest::newRow("class, by file") << QStringList() << QByteArray("classe=1234\n") << "VERTISO - classe 1234" << 60
                                    << true << "triangles en moins de 30 ";
    QTest::newRow("the option over the file") << QStringList{"--temps=50"} << QByteArray("temps=40\n") << "VERTISO"
                                              << 100 << true << "triangles en moins de 50 ";
  }

  void theSettingsMakeTheirWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    SettingsFolders folders;
    if (!file.isEmpty()) folders.Write({}, file);
    const StartUp start = ReadStartUp(Arguments(arguments));
    QVERIFY(!start.exitStatus);
    QCOMPARE(QString::fromStdString(start.errors), QString());
    auto form = MakeForm(std::nullopt, start.settings);
    QTEST(form->windowTitle(), "caption");
    QTEST(Bar(*form)->maximum(), "fullCount");
    QTEST(Bar(*form)->isVisible(), "barShown");
    QTEST(Instructions(*form).split('\n').at(6), "timeLine");
  }

  // The time given by an option or by a file runs out at its own end, or
  // never; the class's triangles come either way.
  void theTimeGivenRunsOutAtItsEnd_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("boxes");
    const QString forty = QStringLiteral("   Tu dois réussir l'exercice en moins de 40 secondes.   \n   RECOMMENCE !");
    QTest::newRow("forty, by option") << QStringList{"--temps=40", "--classe=1234"} << QByteArray() << 80 << QStringList();
    QTest::newRow("forty and a half, by option") << QStringList{"--temps=40", "--classe=1234"} << QByteArray() << 81
                                                 << QStringList{forty};
    QTest::newRow("forty and a half, by file") << QStringList() << QByteArray("temps=40\nclasse=1234\n") << 81
                                               << QStringList{forty};
    QTest::newRow("no limit at 301 s, by option") << QStringList{"--temps=libre", "--classe=1234"} << QByteArray() << 602
                                                  << QStringList();
    QTest::newRow("no limit at 301 s, by file") << QStringList() << QByteArray("temps=libre\nclasse=1234\n") << 602
                                                << QStringList();
  }

  void theTimeGivenRunsOutAtItsEnd() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, ticks);
    SettingsFolders folders;
    if (!file.isEmpty()) folders.Write({}, file);
    auto form = MakeForm(std::nullopt, ReadStartUp(Arguments(arguments)).settings);
    QCOMPARE(VertexOf(*form, 1), QPoint(66, 25));  // the class's first triangle
    BoxAnswerer boxes;
    // Pressed, not released: that triangle would be judged isosceles.
    QTest::mousePress(BoardOf(*form), Qt::LeftButton, {}, {5, 250});
    Ticks(*form, ticks);
    QTEST(boxes.Texts(), "boxes");
    QCOMPARE(form->TimerChrono()->IsOn(), boxes.Texts().isEmpty());
  }

  // Without dragging, from a file: a press and a release hold B, the next
  // press takes it there.
  void movingWithoutDraggingFromTheFile() {
    SettingsFolders folders;
    folders.Write({}, "glisser=non\n");
    auto form = MakeForm(1, ReadStartUp({}).settings);
    PaintBox* board = BoardOf(*form);
    QTest::mousePress(board, Qt::LeftButton, {}, {319, 252});
    QTest::mouseRelease(board, Qt::LeftButton, {}, {319, 252});
    QCOMPARE(form->Board().DragIndex, 2);
    QTest::mousePress(board, Qt::LeftButton, {}, {62, 200});
    QTest::mouseRelease(board, Qt::LeftButton, {}, {62, 200});
    QCOMPARE(VertexOf(*form, 2), QPoint(62, 200));
    QCOMPARE(form->Board().DragIndex, 0);
  }

  // The school's files, the most important read last, then the account's;
  // a bad line is said with its file and line, and leaves the design's value.
  void theAccountsFileOverTheSchoolsAndBadLinesSaid() {
    SettingsFolders folders;
    folders.Write("b", "temps=60\nclasse=5\n");
    folders.Write("a", "temps=45\nglisser=non\n");
    folders.Write({}, "classe=abc\n");
    const StartUp start = ReadStartUp({});
    QCOMPARE(start.settings.time, vertiso::TimeLimit::Seconds(45));
    QVERIFY(start.settings.withoutDragging);
    QVERIFY(!start.settings.classNumber);
    QCOMPARE(QString::fromStdString(start.errors),
             folders.AccountFile() + QStringLiteral(", ligne 1 : « classe=abc » n'est pas compris : le numéro de classe "
                                                    "va de 1 à 9999 ; les triangles sont tirés au hasard.\n"));
  }

  // The program itself: help and version without a display, an unknown
  // option refused with status 2, a bad value said and the program started.
  void theProgramAnswersOnItsOutputs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Utilisation : vertiso [OPTION]..." << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "VERTISO " VERTISO_VERSION "\n" << "";
    QTest::newRow("unknown") << QStringList{"--couleur=rouge", "--help"} << 2 << ""
                             << "vertiso : l'option « --couleur=rouge » n'existe pas (voir « vertiso --help »).\n";
    QTest::newRow("bad value, no display") << QStringList{"--temps=5"} << 1 << ""
                                           << "vertiso : l'option « --temps=5 » n'est pas comprise : le temps se "
                                              "donne en secondes, de 10 à 300, ou « libre » ; VERTISO garde "
                                              "30 secondes.\n";
  }

  void theProgramAnswersOnItsOutputs() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    SettingsFolders folders;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(display);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VERTISO_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), status);
    // The help in full, and after a bad value the want of a display.
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output), qPrintable(printed));
    QVERIFY2(errors.isEmpty() ? said.isEmpty() : said.startsWith(errors), qPrintable(said));
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
