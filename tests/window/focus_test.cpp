// Where the keyboard is: the window's buttons are pressed without taking it
// from the board, and a box, the quit question or the help give it back to
// the board once they are gone.
#include <QToolButton>

#include "help_viewer.h"
#include "window_fixture.h"

namespace {

QToolButton* Button(TForm1& form, const char* name) { return form.findChild<QToolButton*>(name); }

// The window is active again, as the window manager makes it once a box or
// the help is gone.
void Reactivate(TForm1& form) {
  if (QApplication::activeWindow() == &form) return;
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) qWarning("window not active again");
}

using Way = std::function<void(TForm1&)>;

}  // namespace

Q_DECLARE_METATYPE(Way)

class FocusTest : public QObject {
  Q_OBJECT

 private slots:
  void theBoardKeepsTheKeyboard_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("a click on Encore") << Way([](TForm1& form) {
      QTest::mouseClick(Button(form, "SpeedButton2"), Qt::LeftButton);
    });
    QTest::newRow("a click on Quitter, answered Non") << Way([](TForm1& form) {
      QTest::mouseClick(BoardOf(form), Qt::LeftButton, {}, QPoint(5, 250));  // the count starts
      BoxAnswerer boxes(BoxAnswerer::DeclineQuestions);
      QTest::mouseClick(Button(form, "SpeedButton1"), Qt::LeftButton);
      QVERIFY(boxes.Texts().contains(QStringLiteral("   L'exercice n'est pas terminé,   \n   veux-tu vraiment quitter ?")));
    });
    QTest::newRow("a message closed with its button") << Way([](TForm1& form) {
      BoxAnswerer boxes;
      QTest::mouseClick(BoardOf(form), Qt::LeftButton, {}, QPoint(5, 250));
      Drag(form, VertexOf(form, 1), VertexOf(form, 2));  // too close
      QVERIFY(boxes.Texts().contains(kTooClose));
    });
    QTest::newRow("the help opened and closed") << Way([](TForm1& form) {
      QTest::mouseClick(Button(form, "SpeedButton3"), Qt::LeftButton);
      auto* help = form.findChild<HelpViewer*>();
      QVERIFY(help && help->isVisible());
      help->activateWindow();  // the pupil reads it
      QVERIFY(QTest::qWaitForWindowActive(help));
      help->close();
    });
  }

  void theBoardKeepsTheKeyboard() {
    QFETCH(Way, way);
    auto form = MakeForm();
    BoardOf(*form)->setFocus(Qt::TabFocusReason);
    way(*form);
    Reactivate(*form);
    QCOMPARE(QApplication::focusWidget(), BoardOf(*form));
    QTest::keyClick(form->windowHandle(), Qt::Key_A);
    QCOMPARE(form->Board().DragIndex, 1);
  }
};

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
