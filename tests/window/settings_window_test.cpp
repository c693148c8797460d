// The teacher's settings window, reached from the help: what it shows of the
// settings files, what it saves for the account, and what it leaves alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "help_links.h"
#include "help_viewer.h"
#include "settings_reading.h"
#include "settings_window.h"
#include "window_fixture.h"

namespace {

QString AccountFile(const QTemporaryDir& account) { return account.path() + "/VERTISO/VERTISO.conf"; }

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename Widget>
Widget* Part(QWidget* window, const char* name) {
  return window->findChild<Widget*>(QString::fromLatin1(name));
}

// A click on a box's square, as a teacher aims.
void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    qputenv("XDG_CONFIG_HOME", account_.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", school_.path().toUtf8());
    QFile::remove(AccountFile(account_));
    form_ = MakeForm();
  }
  void cleanup() {
    form_.reset();
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
  }

  // The help's link opens the window, showing what the files hold now and
  // what of them could not be read.
  void theHelpsLinkOpensItWithTheFilesSettings() {
    QDir().mkpath(account_.path() + "/VERTISO");
    QFile file(AccountFile(account_));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("temps=45\nclasse=zz\nglisser=non\n");
    file.close();
    SettingsWindow* window = OpenFromTheHelp();
    QVERIFY(window);
    QCOMPARE(Part<QSpinBox>(window, "Seconds")->value(), 45);
    QVERIFY(!Part<QCheckBox>(window, "NoLimit")->isChecked());
    QVERIFY(Part<QCheckBox>(window, "WithoutDragging")->isChecked());
    QVERIFY(!Part<QCheckBox>(window, "Classed")->isChecked());
    QVERIFY(Part<QLabel>(window, "Said")->text().contains(QStringLiteral("« classe=zz » n'est pas compris")));
  }

  // Chosen with the mouse and the keyboard, saved: the account's file reads
  // back as those settings.
  void whatIsChosenIsSavedForTheAccount() {
    SettingsWindow* window = OpenFromTheHelp();
    QVERIFY(window);
    QSpinBox* seconds = Part<QSpinBox>(window, "Seconds");
    seconds->setFocus();
    seconds->selectAll();
    QTest::keyClicks(seconds, QStringLiteral("40"));
    Tick(Part<QCheckBox>(window, "WithoutDragging"));
    Tick(Part<QCheckBox>(window, "Classed"));
    QSpinBox* number = Part<QSpinBox>(window, "ClassNumber");
    QVERIFY(number->isEnabled());
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("1234"));
    Part<QComboBox>(window, "WindowSize")->setCurrentIndex(4);  // 2 ×
    QTest::mouseClick(Part<QPushButton>(window, "Save"), Qt::LeftButton);
    vertiso::SettingsReading saved;
    vertiso::ReadSettingsFile(Read(AccountFile(account_)).toStdString(), "saved", saved);
    QVERIFY(saved.problems.empty());
    QCOMPARE(saved.settings.time, vertiso::TimeLimit::Seconds(40));
    QVERIFY(saved.settings.withoutDragging);
    QCOMPARE(saved.settings.classNumber, std::optional(1234));
    QCOMPARE(saved.settings.windowScale, 2.0);
    QVERIFY(Part<QLabel>(window, "Said")->text().startsWith(QStringLiteral("Enregistré dans ") + AccountFile(account_)));
  }

  void noLimitDisablesTheSecondsAndIsSaved() {
    SettingsWindow* window = OpenFromTheHelp();
    QVERIFY(window);
    Tick(Part<QCheckBox>(window, "NoLimit"));
    QVERIFY(!Part<QSpinBox>(window, "Seconds")->isEnabled());
    QTest::mouseClick(Part<QPushButton>(window, "Save"), Qt::LeftButton);
    QVERIFY(Read(AccountFile(account_)).contains("temps=libre\n"));
  }

  // Closed without saving, by its button or Escape: no file is written.
  void closingWithoutSavingWritesNothing() {
    SettingsWindow* window = OpenFromTheHelp();
    QVERIFY(window);
    Tick(Part<QCheckBox>(window, "NoLimit"));
    QTest::keyClick(Part<QCheckBox>(window, "NoLimit"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    window = OpenFromTheHelp();
    QVERIFY(window);
    Tick(Part<QCheckBox>(window, "WithoutDragging"));
    QTest::mouseClick(Part<QPushButton>(window, "Close"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QVERIFY(!QFile::exists(AccountFile(account_)));
  }

 private:
  // The help, then the link of the teacher's part, clicked as a teacher does.
  SettingsWindow* OpenFromTheHelp() {
    auto* viewer = HelpViewer::Open(form_.get(), QStringLiteral(VERTISO_HELP_SOURCE));
    auto* text = viewer ? viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText")) : nullptr;
    if (!text) return nullptr;
    QTextCursor link = LinkTo(text->document(), QStringLiteral("vertiso:reglages"));
    if (link.isNull()) return nullptr;
    text->setTextCursor(link);
    text->ensureCursorVisible();
    ClickOn(text, link);
    auto* window = viewer->findChild<SettingsWindow*>();
    return window && window->isVisible() ? window : nullptr;
  }

  QTemporaryDir account_;
  QTemporaryDir school_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
