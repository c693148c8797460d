// What the window announces to a screen reader as the pupil plays, and the
// form it takes: notifications in a status bar that nothing draws, one for
// each announcement. (That Orca speaks them is the test with the real Orca.)
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

#include "heard_by_screen_reader.h"
#include "screen_reader.h"
#include "window_fixture.h"
#include "window_pointer.h"

namespace {

// Right angle at A, sides 140, 236 and 190: neither isosceles nor equilateral.
const QPoint kRightA(60, 60), kRightB(60, 200), kRightC(250, 60);
// With kRightA and kRightB: sides 140, 238 and 226, no kind; nor with B at (61, 210).
const QPoint kNeutralC(280, 110);

void Key(TForm1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QApplication::activeWindow() != &form) {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }
  QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
}

int Count(TForm1& form) { return form.findChild<QProgressBar*>("BiGaugeTemps")->value(); }

QAccessibleInterface* StatusBarOf(QWidget* window) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < iface->childCount(); ++i)
    if (iface->child(i)->role() == QAccessible::StatusBar) return iface->child(i);
  return nullptr;
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  // Each announcement its own notification, so that two made at once are both
  // read; the latest few only are kept. The bar that holds them is never
  // shown, and says what it holds.
  void eachAnnouncementIsANotificationOfItsOwn() {
    QWidget window;
    window.show();
    HeardByScreenReader heard(&window);
    Say(&window, QStringLiteral("un"));
    Say(&window, QStringLiteral("deux"));
    QCOMPARE(heard.Said(), (QStringList{"un", "deux"}));
    for (int i = 0; i < 20; ++i) Say(&window, QString::number(i));
    QAccessibleInterface* bar = StatusBarOf(&window);
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Annonces"));
    QVERIFY(bar->state().invisible);
    QCOMPARE(bar->childCount(), 8);
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* notification = bar->child(i);
      QCOMPARE(notification->role(), QAccessible::Notification);
      QCOMPARE(notification->text(QAccessible::Name), QString::number(12 + i));
      QCOMPARE(notification->parent()->object(), bar->object());
      QCOMPARE(bar->indexOfChild(notification), i);
      QVERIFY(notification->state().invisible);
    }
    heard.Said();
    // Said from any widget, it goes to that widget's window.
    auto* inner = new QWidget(&window);
    Say(inner, QStringLiteral("trois"));
    QCOMPARE(heard.Said(), QStringList{"trois"});
  }

  void aDescriptionChangesQuietly() {
    QWidget widget;
    Describe(&widget, QStringLiteral("Une description"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description),
             QStringLiteral("Une description"));
  }

  // At the keyboard: the hold, each step with the place it led to, and the
  // sides on a release that opens no box.
  void aKeyboardMoveIsTold() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kNeutralC));
    HeardByScreenReader heard(form.get());
    Key(*form, Qt::Key_B);
    QCOMPARE(heard.Said(), QStringList{"Sommet B tenu"});
    Key(*form, Qt::Key_Right);
    Key(*form, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(heard.Said(), (QStringList{"B : 61 ; 200", "B : 61 ; 210"}));
    const std::size_t before = boxes.seen.size();
    Key(*form, Qt::Key_Space);
    QCOMPARE(boxes.seen.size(), before);
    QCOMPARE(heard.Said(), QStringList{"Côtés : AB = 150, BC = 241, CA = 226"});
  }

  // With the mouse: the hold and the release, not every step of the drag.
  void aMouseDragIsToldAsItEnds() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kNeutralC));
    HeardByScreenReader heard(form.get());
    DragVertex(*form, 2, {61, 210});
    QCOMPARE(heard.Said(), (QStringList{"Sommet B tenu", "Côtés : AB = 150, BC = 241, CA = 226"}));
  }

  // The same drag with the mouse as the window system brings it, to the
  // window before the board: the release is told by its sides all the same.
  void aMouseDragThroughTheWindowIsToldAsItEnds() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kNeutralC));
    HeardByScreenReader heard(form.get());
    WindowPointer pointer(form.get());
    pointer.Press(kRightB);
    pointer.Move(QPointF(61, 205));
    pointer.Release(QPointF(61, 210));
    QCOMPARE(VertexOf(*form, 2), QPoint(61, 210));
    QCOMPARE(heard.Said(), (QStringList{"Sommet B tenu", "Côtés : AB = 150, BC = 241, CA = 226"}));
  }

  // A release that opens a box is told by its box alone; the kind won is
  // told once the box is closed and the box ticked.
  void aKindWonIsToldOnce() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kNeutralC));
    HeardByScreenReader heard(form.get());
    QStringList saidWhileOpen;
    boxes.whileOpen = [&](const SeenBox&) { saidWhileOpen = heard.Said(); };
    DragVertex(*form, 3, kRightC);
    QCOMPARE(boxes.seen.back().text, QStringLiteral("   C'est un triangle rectangle !   "));
    QCOMPARE(saidWhileOpen, QStringList{"Sommet C tenu"});
    QCOMPARE(heard.Said(), QStringList{"Triangle rectangle obtenu"});
    QVERIFY(form->findChild<QCheckBox*>("CheckRect")->isChecked());
  }

  // The time left is told at 20 and 10 seconds from the end, once each, and
  // whenever the pupil presses T on the board.
  void theTimeLeftIsTold() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    Key(*form, Qt::Key_Tab);
    HeardByScreenReader heard(form.get());
    Key(*form, Qt::Key_T);
    QCOMPARE(heard.Said(), QStringList{"Il reste 30 secondes"});
    Key(*form, Qt::Key_A);
    Key(*form, Qt::Key_Space);
    heard.Said();
    QStringList told;
    for (int tick = 1; tick <= 58; ++tick) {
      TickOnce(*form);
      for (const QString& said : heard.Said()) told << QStringLiteral("%1: %2").arg(Count(*form)).arg(said);
    }
    QCOMPARE(told, (QStringList{"20: Il reste 20 secondes", "40: Il reste 10 secondes"}));
    TickOnce(*form);  // 29.5 seconds gone
    Key(*form, Qt::Key_T);
    QCOMPARE(heard.Said(), QStringList{"Il reste 1 seconde"});
    Ticks(*form, 2);  // the time runs out
    Key(*form, Qt::Key_T);
    QCOMPARE(heard.Said(), QStringList{"Le temps est écoulé"});
  }

  // After Encore, the new triangle, where its vertices stand.
  void aNewTriangleIsTold() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kRightC));
    Ticks(*form, 61);
    HeardByScreenReader heard(form.get());
    QTest::mouseClick(form->findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    const QStringList said = heard.Said();
    QCOMPARE(said.size(), 1);
    const auto& t = form->Board().Triplet;
    QVERIFY2(said[0].startsWith(QStringLiteral("Nouveau triangle. Sommets : A en (%1 ; %2), B en (%3 ; %4), C en (%5 ; %6)")
                                    .arg(t[1].X).arg(t[1].Y).arg(t[2].X).arg(t[2].Y).arg(t[3].X).arg(t[3].Y)),
             qPrintable(said[0]));
  }

  // Tab goes from the board through the results and the time to the
  // instructions, and back to the board.
  void tabReachesTheResultsAndTheTime() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QStringList reached;
    for (int i = 0; i < 7; ++i) {
      Key(*form, Qt::Key_Tab);
      reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"TableauBleu", "CheckIso", "CheckEqui", "CheckRect", "BiGaugeTemps", "Enonce",
                                   "TableauBleu"}));
  }

  // Read-only check boxes, ticked or not, that offer no action to change.
  void theResultsAreReadOnly() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, kRightA, kRightB, kRightC));
    for (const char* name : {"CheckRect", "CheckIso", "CheckEqui"}) {
      QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->findChild<QCheckBox*>(name));
      QCOMPARE(box->role(), QAccessible::CheckBox);
      const QAccessible::State state = box->state();
      QVERIFY(state.readOnly);
      QVERIFY(state.checkable);
      QVERIFY(!state.disabled);
      QVERIFY(state.focusable);
      QCOMPARE(bool(state.checked), QByteArray(name) == "CheckRect");
      const QStringList actions = box->actionInterface() ? box->actionInterface()->actionNames() : QStringList();
      for (const QString& action : actions) {
        QVERIFY2(action == QAccessibleActionInterface::setFocusAction(), qPrintable(action));
        box->actionInterface()->doAction(action);
      }
      QCOMPARE(form->findChild<QCheckBox*>(name)->isChecked(), QByteArray(name) == "CheckRect");
    }
  }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
