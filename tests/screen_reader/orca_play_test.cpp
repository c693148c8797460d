// A pupil plays the whole exercise at the keyboard with Orca, the screen
// reader of Debian's desktop, listening: the test presses the keys as she
// would and checks, in Orca's own log, that Orca says what she needs to
// hear, each box once, and refuses nothing. The time is the test's: it
// moves the count when the play needs it to.
//
// Run by with_orca.sh, which gives it a display, the accessibility bus and a
// running Orca whose log is in ORCA_LOG.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QProgressBar>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "announcements.h"
#include "spoken_play.h"
#include "triangle_board.h"
#include "triangle_judge.h"
#include "window_fixture.h"

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kStepTimeoutMs = 20000;

using Heard = std::function<bool(const QStringList&)>;

// Said, within one utterance or across several, in this order.
Heard Says(const QStringList& parts) {
  return [parts](const QStringList& heard) {
    qsizetype from = 0;
    for (const QString& part : parts) {
      while (from < heard.size() && !heard[from].contains(part)) ++from;
      if (from == heard.size()) return false;
    }
    return true;
  };
}
Heard Says(const QString& part) { return Says(QStringList{part}); }

QString Spoken(const std::string& text) { return QString::fromStdString(text); }

// The keys come from the X server, through xdotool, as the pupil's do: they
// go to the window that has the keyboard, and Orca hears them (it reacts to
// a key pressed: it stops talking, and says some of them).
QString KeyName(int key, Qt::KeyboardModifiers modifiers) {
  QString name;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) name = QChar(QLatin1Char(char('a' + (key - Qt::Key_A))));
  switch (key) {
    case Qt::Key_Tab: name = QStringLiteral("Tab"); break;
    case Qt::Key_Space: name = QStringLiteral("space"); break;
    case Qt::Key_Return: name = QStringLiteral("Return"); break;
    case Qt::Key_Escape: name = QStringLiteral("Escape"); break;
    case Qt::Key_Left: name = QStringLiteral("Left"); break;
    case Qt::Key_Right: name = QStringLiteral("Right"); break;
    case Qt::Key_Up: name = QStringLiteral("Up"); break;
    case Qt::Key_Down: name = QStringLiteral("Down"); break;
    default: break;
  }
  if (modifiers & Qt::ShiftModifier) name.prepend(QStringLiteral("shift+"));
  if (modifiers & Qt::AltModifier) name.prepend(QStringLiteral("alt+"));
  return name;
}

void Xdotool(const QStringList& arguments) {
  if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
    qWarning("xdotool %s failed", qPrintable(arguments.join(' ')));
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Xdotool({QStringLiteral("key"), KeyName(key, modifiers)});
}

// A key that closes the window it goes to, a box or the help, held down
// until the window has closed, as a pupil's finger is: it comes up in the
// window that has the keyboard then. (Let go in the closing box, it would
// wait in the accessibility bridge for a window that no longer exists.) The
// play goes on meanwhile: what follows the closing is not held up.
void PressToClose(int key) {
  const QPointer<QWindow> window = QGuiApplication::focusWindow();
  Xdotool({QStringLiteral("keydown"), KeyName(key, {})});
  auto* watch = new QTimer;
  watch->setInterval(10);
  QObject::connect(watch, &QTimer::timeout, [watch, window, key] {
    if (window && window->isVisible()) return;
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("keyup"), KeyName(key, {})});
    watch->deleteLater();
  });
  watch->start();
}

vertiso::TTriplet With(vertiso::TTriplet triplet, int vertex, QPoint at) {
  triplet[vertex].X = at.x();
  triplet[vertex].Y = at.y();
  return triplet;
}

bool Inside(TForm1& form, QPoint at) {
  const QSize size = BoardOf(form)->size();
  return !vertiso::OutOfBoard(at.x(), at.y(), {size.width(), size.height()});
}

// Where C can go, in steps of ten pixels and one last pixel to the right,
// for the triangle to be isosceles and no side too short: the nearest such.
QPoint IsoscelesPlaceForC(TForm1& form) {
  const QPoint c = VertexOf(form, 3);
  QPoint best;
  int fewest = 1000;
  for (int i = -30; i <= 30; ++i) {
    for (int j = -30; j <= 30; ++j) {
      const QPoint at = c + QPoint(10 * i + 1, 10 * j);
      const auto sides = vertiso::MeasureSides(With(form.Board().Triplet, 3, at));
      if (!Inside(form, at) || vertiso::IsTooClose(sides) || !vertiso::IsIsosceles(sides)) continue;
      if (std::abs(i) + std::abs(j) < fewest) fewest = std::abs(i) + std::abs(j), best = at;
    }
  }
  return best;
}

// Shift and the arrows, ten pixels at a time, then one plain arrow.
void BringHeldVertex(QPoint from, QPoint to) {
  const QPoint tens = (to - from - QPoint(1, 0)) / 10;
  for (int k = 0; k < std::abs(tens.x()); ++k) Press(tens.x() < 0 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
  for (int k = 0; k < std::abs(tens.y()); ++k) Press(tens.y() < 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
  Press(Qt::Key_Right);
}

// A vertex and a one-pixel step after which the release earns nothing new
// (isosceles is already won) and opens no box.
std::pair<int, QPoint> QuietStep(TForm1& form) {
  for (int vertex = 1; vertex <= 3; ++vertex) {
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint at = VertexOf(form, vertex) + step;
      const auto sides = vertiso::MeasureSides(With(form.Board().Triplet, vertex, at));
      if (Inside(form, at) && !vertiso::IsTooClose(sides) && !vertiso::IsEquilateral(sides) &&
          !vertiso::IsRightAngled(sides).value_or(true))
        return {vertex, step};
    }
  }
  return {0, {}};
}

int ArrowFor(QPoint step) {
  if (step.x() != 0) return step.x() < 0 ? Qt::Key_Left : Qt::Key_Right;
  return step.y() < 0 ? Qt::Key_Up : Qt::Key_Down;
}

void TickTo(TForm1& form, int halfSeconds) {
  while (form.findChild<QProgressBar*>("BiGaugeTemps")->value() < halfSeconds && form.TimerChrono()->IsOn())
    TickOnce(form);
}

// Counts the keys that the accessibility bridge holds back: it takes each
// key from the window system, asks the screen reader whether it wants it,
// and hands it back to the window (not as the window system's any more) once
// the reader has answered. Keys still held when the program ends are never
// freed: the play waits for the last one.
class KeysHeldByTheBridge : public QObject {
 public:
  KeysHeldByTheBridge() { qApp->installEventFilter(this); }  // ahead of the bridge's
  bool None() const { return handedBack_ >= taken_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
      ++(event->spontaneous() ? taken_ : handedBack_);
    return QObject::eventFilter(watched, event);
  }

 private:
  int taken_ = 0;
  int handedBack_ = 0;
};

qsizetype CountSaying(const QStringList& heard, const QString& part) {
  return std::count_if(heard.begin(), heard.end(), [&](const QString& said) { return said.contains(part); });
}

const QString kInstructions = QStringLiteral(
    "Déplace un sommet du triangle ABC, construis l'un des triangles demandés, et relâche le bouton de la "
    "souris. Tu dois réussir les 3 triangles en moins de 30 secondes.");
const QString kIsoscelesBox = QStringLiteral("VERTISO : C'est un triangle isocèle !");
const QString kTimeOutBox =
    QStringLiteral("VERTISO : Tu dois réussir l'exercice en moins de 30 secondes. RECOMMENCE !");
const QString kQuitBox = QStringLiteral("Information : L'exercice n'est pas terminé, veux-tu vraiment quitter ?");
const QString kBoardName = QStringLiteral("Tableau : triangle ABC à déformer");

}  // namespace

class OrcaPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void aWholeKeyboardPlayIsSpoken() {
    OrcaLog log(qEnvironmentVariable("ORCA_LOG"));
    QVERIFY2(QTest::qWaitFor([&] { return log.Read(), Says("Screen reader on")(log.Utterances()); }, 60000),
             "Orca did not start");

    KeysHeldByTheBridge keys;
    TForm1 form(nullptr, kSeed);
    DriveClock(form);
    QPoint isoscelesC;
    std::pair<int, QPoint> quiet;
    const std::vector<SpokenPlay::Step> steps{
        {"the window opens on the instructions, read whole",
         [&] { form.show(), form.activateWindow(); },
         Says({QStringLiteral("Consigne"), kInstructions})},
        {"Tab: the board, and the keys to play with",
         [&] { Press(Qt::Key_Tab); },
         Says({kBoardName, QStringLiteral("Au clavier : A, B ou C prend un sommet")})},
        {"T before playing: the time", [&] { Press(Qt::Key_T); }, Says("Il reste 30 secondes")},
        {"C: a hold", [&] { Press(Qt::Key_C); }, Says("Sommet C tenu")},
        {"arrows: each move",
         [&] {
           isoscelesC = IsoscelesPlaceForC(form);
           BringHeldVertex(VertexOf(form, 3), isoscelesC);
         },
         [&](const QStringList& heard) { return Says(Spoken(vertiso::announcements::VertexPlace(form.Board().Triplet[3])))(heard) && VertexOf(form, 3) == isoscelesC; }},
        {"Space: the judgement, in its box", [&] { Press(Qt::Key_Space); }, Says(kIsoscelesBox)},
        {"Enter closes the box: the tick", [&] { PressToClose(Qt::Key_Return); },
         Says(QStringLiteral("Triangle isocèle obtenu"))},
        {"10 seconds gone: the time left", [&] { TickTo(form, 20); }, Says("Il reste 20 secondes")},
        {"T: the time left", [&] { TickTo(form, 24), Press(Qt::Key_T); }, Says("Il reste 18 secondes")},
        {"a release that earns nothing: the sides",
         [&] {
           quiet = QuietStep(form);
           Press(Qt::Key_A + quiet.first - 1);
           Press(ArrowFor(quiet.second));
           Press(Qt::Key_Space);
         },
         [&](const QStringList& heard) {
           return form.Board().DragIndex == 0 && Says(Spoken(vertiso::announcements::Sides(form.Board().Triplet)))(heard);
         }},
        {"Tab: the results, read-only, the won one ticked", [&] { Press(Qt::Key_Tab); },
         Says(QStringLiteral("Triangle isocèle read only check box checked"))},
        {"Tab: the others, not ticked", [&] { Press(Qt::Key_Tab); },
         Says(QStringLiteral("Triangle équilatéral read only check box not checked"))},
        {"Tab", [&] { Press(Qt::Key_Tab); },
         Says(QStringLiteral("Triangle rectangle read only check box not checked"))},
        {"Tab: the time bar, in seconds", [&] { Press(Qt::Key_Tab); },
         Says({QStringLiteral("Temps écoulé"), QStringLiteral("12 secondes sur 30")})},
        {"Tab: the instructions", [&] { Press(Qt::Key_Tab); }, Says(kInstructions)},
        {"Tab: back to the board", [&] { Press(Qt::Key_Tab); }, Says(kBoardName)},
        {"20 seconds gone: the time left", [&] { TickTo(form, 40); }, Says("Il reste 10 secondes")},
        {"the time runs out: its box", [&] { TickTo(form, vertiso::kElapsedMax + 1); }, Says(kTimeOutBox)},
        {"Enter closes it: back on the board", [&] { PressToClose(Qt::Key_Return); }, Says(kBoardName)},
        {"Alt+E: a new triangle",
         [&] { Press(Qt::Key_E, Qt::AltModifier); },
         [&](const QStringList& heard) { return Says(Spoken(vertiso::announcements::NewTriangle(form.Board().Triplet)))(heard); }},
        {"A: a hold starts the count", [&] { Press(Qt::Key_A); }, Says("Sommet A tenu")},
        {"Alt+Q: the quit question, its icon named", [&] { Press(Qt::Key_Q, Qt::AltModifier); },
         Says(kQuitBox)},
        {"Escape: no, back on the board", [&] { PressToClose(Qt::Key_Escape); }, Says(kBoardName)},
        {"Alt+A: the help, a window and its page", [&] { Press(Qt::Key_A, Qt::AltModifier); },
         Says({QStringLiteral("VERTISO - Aide frame"), QStringLiteral("Page d'aide read only document")})},
        {"Escape: back to the exercise", [&] { PressToClose(Qt::Key_Escape); }, Says(kBoardName)},
    };
    SpokenPlay play(log, steps, kStepTimeoutMs);
    play.Start();
    QTRY_VERIFY_WITH_TIMEOUT(play.Finished(), 110000);
    QTRY_VERIFY_WITH_TIMEOUT(keys.None(), 10000);

    for (const auto& [what, heard] : play.Transcript()) {
      qInfo("-- %s", qPrintable(what));
      for (const QString& said : heard) qInfo("   %s", qPrintable(said));
    }
    QVERIFY2(play.Failure().isEmpty(), qPrintable(play.Failure()));
    QVERIFY2(log.Refusals().isEmpty(), qPrintable(log.Refusals().join('\n')));
    const QStringList& all = log.Utterances();
    // Each box's text once, though its box and its label both hold it; the
    // tick once, though the box that earned it was said too.
    for (const QString& once : {QStringLiteral("C'est un triangle isocèle !"), QStringLiteral("RECOMMENCE !"),
                                QStringLiteral("veux-tu vraiment quitter ?"), QStringLiteral("Triangle isocèle obtenu")})
      QVERIFY2(CountSaying(all, once) == 1, qPrintable(once + " said " + QString::number(CountSaying(all, once)) + " times"));
    QVERIFY2(CountSaying(all, QStringLiteral(" percent")) == 0, "the time bar spoke as a percentage");
  }
};

QTEST_MAIN(OrcaPlayTest)
#include "orca_play_test.moc"
