// The pupils' sessions that both editions must play alike
// (tests/sessions/pupil_sessions.json), played on the real window: mouse,
// finger and keys through Qt Test's events, the clock driven, every box
// answered by a click on its button, as a pupil does.
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>

#include "board_on_screen.h"
#include "heard_by_screen_reader.h"
#include "settings_reading.h"
#include "window_fixture.h"

namespace {

QJsonObject Table() {
  QFile file(QStringLiteral(VERTISO_SESSIONS_FILE));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", VERTISO_SESSIONS_FILE);
  return QJsonDocument::fromJson(file.readAll()).object();
}

QPoint PointOf(const QJsonValue& value) {
  const QJsonArray xy = value.toArray();
  return {xy.at(0).toInt(), xy.at(1).toInt()};
}

// A session's teacher's settings, written as a settings file says them and
// read as the program reads that file.
vertiso::TeacherSettings SettingsOf(const QJsonObject& session) {
  std::string file;
  const QJsonObject settings = session["settings"].toObject();
  for (auto it = settings.begin(); it != settings.end(); ++it)
    file += it.key().toStdString() + "=" + it.value().toString().toStdString() + "\n";
  vertiso::SettingsReading reading;
  vertiso::ReadSettingsFile(file, "session", reading);
  if (!reading.problems.empty()) qFatal("%s", reading.problems.front().c_str());
  return reading.settings;
}

// Whether the board shows the measures: any pixel of their colour on screen.
bool MeasuresShown(PaintBox& board) {
  const QImage& pixels = OnScreen(board).pixels;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      if (pixels.pixel(x, y) == qRgb(0, 255, 255)) return true;
  return false;
}

QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return device;
}

// "Shift+Right" as Qt names it.
std::pair<Qt::Key, Qt::KeyboardModifiers> KeyOf(const QString& name) {
  static const QHash<QString, Qt::Key> kKeys{
      {"A", Qt::Key_A},         {"B", Qt::Key_B},         {"C", Qt::Key_C},         {"T", Qt::Key_T},
      {"Left", Qt::Key_Left},   {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
      {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab},    {"Escape", Qt::Key_Escape}};
  const bool shift = name.startsWith(QStringLiteral("Shift+"));
  const QString key = shift ? name.mid(6) : name;
  if (!kKeys.contains(key)) qFatal("no key %s", qPrintable(name));
  return {kKeys.value(key), shift ? Qt::ShiftModifier : Qt::NoModifier};
}

// What a letter's key types: a capital with Shift or Caps Lock (which is no
// modifier of the key's), as the window system reports it.
QString Typed(Qt::Key key, Qt::KeyboardModifiers modifiers, bool capsLock) {
  if (key < Qt::Key_A || key > Qt::Key_Z) return {};
  const QChar letter(QLatin1Char(char('a' + (key - Qt::Key_A))));
  return (modifiers & Qt::ShiftModifier) || capsLock ? letter.toUpper() : letter;
}

// Plays one session's steps, one each time the event loop turns, so that a
// step that opens a modal box (which blocks until it closes) lets the next
// ones run inside the box's own loop, as the pupil's next actions do.
class SessionPlayer {
 public:
  SessionPlayer(TForm1& form, const QJsonObject& texts)
      : form_(form), texts_(texts), start_(drivenNow), heard_(&form) {}

  void Play(const QJsonArray& steps) {
    for (const QJsonValue& step : steps) Add(step.toObject());
    Next();
    done_.exec();
  }

 private:
  void Add(const QJsonObject& step) {
    if (step.contains("at")) {
      actions_.push_back([this, at = step["at"].toInt(), late = step["late"].toBool()] { MoveClockTo(at, late); });
    }
    actions_.push_back([this, step] { Act(step); });
    if (step.contains("then")) actions_.push_back([this, step] { Check(step["then"].toObject()); });
  }

  // Each step has a timer of its own: Qt fires no timer again while its
  // last firing runs, as it does until a box the step opened closes.
  void Next() { QTimer::singleShot(0, &done_, [this] { Step(); }); }

  void Step() {
    if (finished_) return;
    Next();
    NoteBoxes();
    if (closing_ || activating_) return;  // the box the pupil closed has not gone yet, or the window is not back
    if (next_ < actions_.size() && !QTest::currentTestFailed()) {
      actions_[next_++]();
      return;
    }
    // Done, or failed: no box may stay open to block the test.
    if (QWidget* box = QApplication::activeModalWidget()) {
      if (!QTest::currentTestFailed()) QTest::qFail("a box is still open at the end of the session", __FILE__, __LINE__);
      box->close();
      return;
    }
    done_.quit();
    finished_ = true;
  }

  // The boxes open, in the order they opened.
  void NoteBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      if (std::none_of(boxes_.begin(), boxes_.end(), [box](const auto& seen) { return seen == box; }))
        boxes_.emplace_back(box);
    }
  }

  QStringList OpenTexts() {
    NoteBoxes();
    QStringList texts;
    for (const auto& box : boxes_)
      if (box && box->isVisible()) texts << box->text();
    return texts;
  }

  // The timer fires at each instant it was told to, up to `at`, unless it
  // is late: a computer too busy to run it.
  void MoveClockTo(int at, bool late) {
    const vertiso::Milliseconds target = start_ + vertiso::Milliseconds(at);
    ChronoTimer* timer = form_.TimerChrono();
    while (!late && timer->IsOn() && timer->Due() && *timer->Due() <= target) {
      drivenNow = std::max(drivenNow, *timer->Due());
      form_.TimerChronoTimer();
    }
    drivenNow = std::max(drivenNow, target);
  }

  void Act(const QJsonObject& step) {
    PaintBox* board = BoardOf(form_);
    const bool finger = step["with"].toString() == QStringLiteral("finger");
    if (step["with"].toString() == QStringLiteral("pen")) return PenAct(step);
    if (step.contains("press")) {
      pointer_ = PointOf(step["press"]);
      if (finger) {
        Touch().press(0, pointer_, board).commit();
        return;
      }
      return QTest::mousePress(board, Qt::LeftButton, {}, pointer_);
    }
    if (step.contains("move")) {
      pointer_ = PointOf(step["move"]);
      if (finger) {
        Touch().move(0, pointer_, board).commit();
        return;
      }
      return QTest::mouseMove(board, pointer_);
    }
    if (step.contains("release")) {
      if (finger) {
        Touch().release(0, pointer_, board).commit();
        return;
      }
      return QTest::mouseRelease(board, Qt::LeftButton, {}, pointer_);
    }
    if (step.contains("focusBoard")) return board->setFocus(Qt::OtherFocusReason);
    if (step.contains("key")) {
      const auto [key, modifiers] = KeyOf(step["key"].toString());
      const QString text = Typed(key, modifiers, step["capsLock"].toBool());
      Key(true, key, modifiers, false, text);
      return Key(false, key, modifiers, false, text);
    }
    if (step.contains("down") || step.contains("up")) {
      const bool down = step.contains("down");
      const auto [key, modifiers] = KeyOf(step[down ? "down" : "up"].toString());
      return Key(down, key, modifiers, step["repeat"].toBool());
    }
    if (step.contains("button")) return ClickButton(step["button"].toString());
    if (step.contains("choose")) return Choose(step["choose"].toString());
  }

  void PenAct(const QJsonObject& step) {
    if (step.contains("press") || step.contains("move")) pointer_ = PointOf(step[step.contains("press") ? "press" : "move"]);
    const QEvent::Type type = step.contains("press") ? QEvent::TabletPress
                              : step.contains("move") ? QEvent::TabletMove
                                                      : QEvent::TabletRelease;
    const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    SendPen(form_, type, pointer_, button, buttons);
  }

  QTest::QTouchEventWidgetSequence Touch() { return QTest::touchEvent(BoardOf(form_), TouchScreen(), false); }

  // A key goes where the keyboard is: the box on top, or the window.
  void Key(bool down, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat, const QString& text = {}) {
    QWidget* target = QApplication::activeModalWidget();
    if (!target) {
      if (QApplication::activeWindow() != &form_) {
        form_.activateWindow();  // given back by the window manager once a box is gone
        // The steps wait meanwhile: the wait runs the event loop, and the
        // next step (this one's check) would come before the key.
        activating_ = true;
        if (!QTest::qWaitForWindowActive(&form_)) qWarning("window not active again");
        activating_ = false;
      }
      target = &form_;
    }
    const QPointer<QWidget> box = QApplication::activeModalWidget();
    QTest::simulateEvent(target->windowHandle(), down, key, modifiers, text, repeat);
    if (box && !box->isVisible()) closing_ = box;
  }

  void ClickButton(const QString& caption) {
    const char* name = caption == QStringLiteral("Quitter") ? "SpeedButton1"
                       : caption == QStringLiteral("Encore") ? "SpeedButton2"
                                                             : "SpeedButton3";
    QTest::mouseClick(form_.findChild<QToolButton*>(name), Qt::LeftButton);
  }

  void Choose(const QString& label) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY2(box, "a box is open");
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove(QLatin1Char('&')) != label) continue;
      closing_ = box;
      return QTest::mouseClick(button, Qt::LeftButton);
    }
    QFAIL(qPrintable("no button " + label + " on the box"));
  }

  void Check(const QJsonObject& then) {
    if (then.contains("open")) {
      QStringList expected;
      for (const QJsonValue& text : then["open"].toArray())
        expected << texts_.value(text.toString()).toString(text.toString());
      QCOMPARE(OpenTexts(), expected);
    }
    if (then.contains("ticks")) {
      QStringList ticked;
      for (const char* name : {"iso", "equi", "rect"}) {
        const QString box = QStringLiteral("Check") + QString::fromLatin1(name).at(0).toUpper() +
                            QString::fromLatin1(name).mid(1);
        if (form_.findChild<QCheckBox*>(box)->isChecked()) ticked << QString::fromLatin1(name);
      }
      QStringList expected;
      for (const QJsonValue& name : then["ticks"].toArray()) expected << name.toString();
      ticked.sort();
      expected.sort();
      QCOMPARE(ticked, expected);
    }
    if (then.contains("count"))
      QCOMPARE(form_.findChild<QProgressBar*>("BiGaugeTemps")->value(), then["count"].toInt());
    if (then.contains("running")) QCOMPARE(form_.TimerChrono()->IsOn(), then["running"].toBool());
    if (then.contains("held")) {
      const int held = form_.Board().DragIndex;
      QCOMPARE(held ? QString(QChar('A' + held - 1)) : QString(), then["held"].toString());
    }
    if (then.contains("vertices")) {
      const QJsonArray expected = then["vertices"].toArray();
      for (int i = 1; i <= 3; ++i) QCOMPARE(VertexOf(form_, i), PointOf(expected.at(i - 1)));
    }
    if (then.contains("said")) {
      const QStringList said = heard_.Said();
      if (!said.isEmpty()) said_ = said.last();
      QCOMPARE(said_, then["said"].toString());
    }
    if (then.contains("closed")) QCOMPARE(!form_.isVisible(), then["closed"].toBool());
    if (then.contains("title")) QCOMPARE(form_.windowTitle(), then["title"].toString());
    if (then.contains("instructions"))
      QCOMPARE(form_.findChild<QPlainTextEdit*>("Enonce")->toPlainText(), then["instructions"].toString());
    if (then.contains("measures")) QCOMPARE(MeasuresShown(*BoardOf(form_)), then["measures"].toBool());
  }

  TForm1& form_;
  QJsonObject texts_;
  vertiso::Milliseconds start_;
  std::vector<std::function<void()>> actions_;
  std::size_t next_ = 0;
  std::vector<QPointer<QMessageBox>> boxes_;
  QPointer<QWidget> closing_;
  QPoint pointer_;
  HeardByScreenReader heard_;
  QString said_;  // what a screen reader was last told
  QEventLoop done_;
  bool finished_ = false;
  bool activating_ = false;  // a key waits for the window to have the keyboard again
};

}  // namespace

class PupilSessionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void playsAsRecorded_data() {
    QTest::addColumn<QJsonObject>("session");
    for (const QJsonValue& session : Table()["sessions"].toArray())
      QTest::newRow(qPrintable(session["name"].toString())) << session.toObject();
  }

  void playsAsRecorded() {
    QFETCH(QJsonObject, session);
    const std::optional<std::uint32_t> seed =
        session["seed"].isNull() ? std::nullopt : std::optional(static_cast<std::uint32_t>(session["seed"].toInt()));
    auto form = MakeForm(seed, SettingsOf(session));
    const QJsonArray deal = session["deal"].toArray();
    for (int i = 1; i <= 3; ++i) QCOMPARE(VertexOf(*form, i), PointOf(deal.at(i - 1)));
    SessionPlayer(*form, Table()["texts"].toObject()).Play(session["steps"].toArray());
  }
};

QTEST_MAIN(PupilSessionsTest)
#include "pupil_sessions_test.moc"
