// The window as the pupil first sees it.
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QWindow>

#include "bevel_panel.h"
#include "board_on_screen.h"
#include "window_fixture.h"
#include <qdrawutil.h>

namespace {

// The designed family where it is installed (Windows' fonts), otherwise
// its metric-compatible stand-in that Debian ships.
QString ScreenFamily(const QString& designed) {
  // The font test compares against the family Qt really resolves, so the expected name depends on
  // what this machine has installed. With "Courier New" missing the answer is "Liberation Mono";
  // any other missing name, "System" included, gives "Liberation Sans".
  if (QFontDatabase::hasFamily(designed)) return designed;
  return designed == QLatin1String("Courier New") ? QStringLiteral("Liberation Mono")
                                                   : QStringLiteral("Liberation Sans");
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test and every data row, so a test may move, resize or refocus the window
  // without affecting the next one.
  void init() { form_ = MakeForm(); }
  // Destroys the window before init() builds the next: assigning over a live pointer would create
  // the new window while the old one still existed.
  void cleanup() { form_.reset(); }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fontFamily");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    // The control's name also serves as the row's tag, so a failure names the control. Geometry is
    // relative to the parent, not to the window.
    const auto row = [](const char* name, const char* parent, QRect geometry, const char* caption,
                        const char* family, int pixels, bool bold) {
      QTest::newRow(name) << name << parent << geometry << QString::fromUtf8(caption) << family << pixels << bold;
    };
    row("PanelTop", "Form1", {0, 0, 587, 31}, "", "System", 13, true);
    row("SpeedButton1", "PanelTop", {3, 3, 67, 25}, "&Quitter", "System", 15, true);
    row("SpeedButton2", "PanelTop", {78, 3, 67, 25}, "&Encore", "System", 13, true);
    row("SpeedButton3", "PanelTop", {153, 3, 67, 25}, "&Aide", "System", 13, true);
    row("PanelTableau", "Form1", {15, 45, 373, 274}, "", "System", 13, true);
    // The board leaves an even margin of 7 in its panel: 7 + 359 + 7 = 373 across and 7 + 260 + 7
    // = 274 down. A change to either rectangle has to keep the two in step.
    row("TableauBleu", "PanelTableau", {7, 7, 359, 260}, "", "Courier New", 15, false);
    row("GroupBox1", "Form1", {396, 45, 172, 103}, "Résultats", "System", 13, true);
    row("CheckRect", "GroupBox1", {12, 24, 145, 14}, "  Triangle rectangle", "System", 13, true);
    row("CheckIso", "GroupBox1", {12, 48, 133, 16}, "  Triangle isocèle", "System", 13, true);
    row("CheckEqui", "GroupBox1", {12, 75, 157, 19}, "  Triangle équilatéral", "System", 13, true);
    row("Enonce", "Form1", {396, 153, 172, 145}, "", "System", 13, true);
    row("BiGaugeTemps", "Form1", {396, 304, 173, 13}, "", "System", 13, true);
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, fontFamily);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    // The search by object name goes through all descendants, so finding the control does not
    // prove where it sits; the parent is compared separately.
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // QFontInfo reports the font in use after matching, while the size and weight below are read
    // from the font as requested.
    QCOMPARE(QFontInfo(widget->font()).family(), ScreenFamily(fontFamily));
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(widget->font().bold(), bold);
    // Check boxes are buttons too, so this covers both kinds, with the "&" of a shortcut counted
    // in the text. For a panel, the board, the instructions or the gauge, neither cast succeeds
    // and the caption column goes unchecked.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) QCOMPARE(button->text(), caption);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) QCOMPARE(group->title(), caption);
  }

  void theWindow() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("VERTISO"));
    QCOMPARE(form_->size(), QSize(587, 335));
  }

  // The frame's top left corner, where the window is first shown; the pupil
  // may then move it anywhere.
  void theWindowStandsWhereItWasDesigned() {
    // Measured with the window manager's frame, once through the widget and once through its
    // native window, so that the two must agree.
    QCOMPARE(form_->frameGeometry().topLeft(), QPoint(23, 54));
    QCOMPARE(form_->windowHandle()->framePosition(), QPoint(23, 54));
    form_->move(140, 90);
    QCoreApplication::processEvents();
    QCOMPARE(form_->frameGeometry().topLeft(), QPoint(140, 90));
    QCOMPARE(form_->size(), QSize(587, 335));
  }

  void theButtonsNeverTakeTheFocus() {
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3"})
      QCOMPARE(form_->findChild<QToolButton*>(name)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form_->findChild<QToolButton*>("SpeedButton1")->toolTip(),
             QStringLiteral("Appuyer ici pour quitter"));
  }

  void theInstructions() {
    auto* text = form_->findChild<QPlainTextEdit*>("Enonce");
    QVERIFY(text->isReadOnly());
    // The trailing spaces belong to the expected text, and each line break is compared as well as
    // the words.
    QCOMPARE(text->toPlainText().split('\n'),
             (QStringList{"Déplace un sommet du ", "triangle ABC, construis ", "l'un des triangles ",
                          "demandés, et relâche le ", "bouton de la souris.", "Tu dois réussir les 3 ",
                          "triangles en moins de 30 ", "secondes."}));
  }

  void theExerciseIsReady() {
    QVERIFY(!form_->TimerChrono()->IsOn());
    auto* bar = form_->findChild<QProgressBar*>("BiGaugeTemps");
    QCOMPARE(bar->minimum(), 0);
    // The gauge counts half-seconds: 60 steps make the 30 seconds that the instructions announce.
    QCOMPARE(bar->maximum(), 60);
    QCOMPARE(bar->value(), 0);
    for (const char* name : {"CheckIso", "CheckEqui", "CheckRect"})
      QVERIFY(!form_->findChild<QCheckBox*>(name)->isChecked());
    QCOMPARE(form_->Board().DragIndex, 0);
  }

  // Neither a click nor a key ticks them, though they are reached by Tab
  // (so that a screen reader reads them) rather than dimmed.
  void theResultsCannotBeTickedByHand() {
    QVERIFY(form_->findChild<QGroupBox*>("GroupBox1")->isEnabled());
    for (const char* name : {"CheckIso", "CheckEqui", "CheckRect"}) {
      auto* box = form_->findChild<QCheckBox*>(name);
      // Aimed near the left edge at mid-height, where the box's indicator is drawn, since that is
      // where a pupil would click to tick it.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      QVERIFY(!box->isChecked());
      QVERIFY(!box->hasFocus());
      // Focus is given directly here, because the clicks above must not have given it and the keys
      // below need a box that has it.
      box->setFocus(Qt::TabFocusReason);
      QVERIFY(box->hasFocus());
      for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Select}) QTest::keyClick(box, key);
      QVERIFY(!box->isChecked());
    }
  }

  // Each panel's bevels as Qt's own shade panels would show them: drawing
  // those over what the screen shows changes nothing.
  void theBevels_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PanelTop") << "PanelTop";
    QTest::newRow("PanelTableau") << "PanelTableau";
  }

  void theBevels() {
    QFETCH(QString, name);
    auto* panel = form_->findChild<BevelPanel*>(name);
    const QImage shown = WidgetOnScreen(*panel);
    QImage expected = shown.copy();
    // Lets the painter work in the panel's logical coordinates while it draws at the scale at
    // which the panel itself was painted.
    expected.setDevicePixelRatio(PaintedScale(*panel));
    {
      // The painter lives in its own block so that it has finished with the image before the ratio
      // is changed and the images are compared.
      QPainter painter(&expected);
      QRect frame = panel->rect();
      const int width = panel->bevelWidth();
      for (const BevelPanel::Bevel bevel : {panel->outerBevel(), panel->innerBevel()}) {
        if (bevel == BevelPanel::None) continue;
        qDrawShadePanel(&painter, frame, panel->palette(), bevel == BevelPanel::Lowered, width);
        // The inner bevel starts inside the outer one and the border. With a bevel of 1 and a
        // border of 2, for instance, each side moves in by 3. An absent bevel is skipped before
        // this step and so takes up no room.
        frame.adjust(width + panel->borderWidth(), width + panel->borderWidth(),
                     -width - panel->borderWidth(), -width - panel->borderWidth());
      }
    }
    // Comparing images in Qt Test also compares their pixel ratios, so the captured one is put
    // back.
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    QCOMPARE(shown, expected);
    // Drawn at all: raised, the panel's top left pixel is light.
    QCOMPARE(shown.pixel(0, 0), panel->palette().light().color().rgb());
  }

  // The controls are built while the application's font is the window's
  // (Qt lays a text out in it as soon as the control is made); then the
  // platform's comes back for message boxes and help.
  void theApplicationKeepsThePlatformsFont() {
    const QFont before = QApplication::font();
    // Without this difference the last check would pass even if the constructor never put the
    // application's font back.
    QVERIFY(before != form_->font());
    TForm1 another;
    QCOMPARE(QApplication::font(), before);
  }

  void theWindowKeepsItsSize_data() {
    QTest::addColumn<QSize>("asked");
    QTest::newRow("larger") << QSize(800, 600);
    QTest::newRow("smaller") << QSize(300, 200);
  }

  void theWindowKeepsItsSize() {
    QFETCH(QSize, asked);
    form_->resize(asked);
    // Compared without running the event loop: the size must already be right when resize()
    // returns.
    QCOMPARE(form_->size(), QSize(587, 335));
    // Even past the size hints given to the window manager, the size comes back.
    form_->setMinimumSize(0, 0);
    // With both limits lifted, Qt no longer clamps the request, so only the window's own handling
    // can bring the size back.
    form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form_->resize(asked);
    QCOMPARE(form_->size(), QSize(587, 335));
  }

  void maximisingKeepsTheSize() {
    form_->showMaximized();
    // A fixed wait, because the window manager answers later and the expected size already holds
    // beforehand: a retrying comparison would succeed at once and prove nothing.
    QTest::qWait(50);
    QCOMPARE(form_->size(), QSize(587, 335));
  }

 private:
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
