// What a screen reader finds in the window, read through Qt's accessibility
// interfaces as an assistive technology reads them.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QProgressBar>
#include <QToolButton>

#include "heard_by_screen_reader.h"
#include "read_on.h"
#include "window_fixture.h"

namespace {

// The award text as it should be heard, stripped of the padding that centres it on screen, so the
// comparison is on exact words.
const QString kRightAngled = QStringLiteral("C'est un triangle rectangle !");

// The board's spoken description, for a triangle with these vertices and
// sides: first the keys to play with, then the triangle.
QString Described(QPoint a, QPoint b, QPoint c, int ab, int bc, int ca) {
  return QStringLiteral("Au clavier : A, B ou C prend un sommet ; les flèches le déplacent d'un pixel, de 10 "
                        "avec Maj ; Entrée ou Espace le lâche ; T dit le temps qui reste. "
                        "Sommets : A en (%1 ; %2), B en (%3 ; %4), C en (%5 ; %6), en pixels depuis "
                        "le coin en haut à gauche. Côtés : AB = %7, BC = %8, CA = %9 pixels.")
      .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(c.x()).arg(c.y())
      .arg(ab).arg(bc).arg(ca);
}

// Qt keeps ownership of the interface it hands out and drops it with its object, so callers
// neither delete the pointer nor use it after the form or box is gone.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  // Names the object in the test log, since a failed QVERIFY(iface) shows only the expression and
  // not which control it was about.
  if (!iface) qWarning("no accessible interface for %s", qPrintable(object->objectName()));
  return iface;
}

// The form is compared first because findChild() searches only below the form and would not find
// the form itself. The "window" row needs this branch; the controls go through the second one.
QAccessibleInterface* Named(TForm1& form, const QString& objectName) {
  if (objectName == form.objectName()) return Accessible(&form);
  return Accessible(form.findChild<QWidget*>(objectName));
}

QString Name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }
QString Description(QAccessibleInterface* iface) { return iface->text(QAccessible::Description); }

// Every accessible object below root, depth first.
void Collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& all) {
  // A parent is appended before its own children, and root itself is not appended. A caller that
  // wants root in the list has to add it.
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    all << child;
    Collect(child, all);
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAreNamedInFrench_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("window") << "Form1" << QAccessible::Window << "VERTISO"
                            << "Exercice de géométrie : construire un triangle isocèle, un triangle "
                               "équilatéral et un triangle rectangle en moins de 30 secondes";
    QTest::newRow("Quitter") << "SpeedButton1" << QAccessible::Button << "Quitter" << "Fermer VERTISO";
    QTest::newRow("Encore") << "SpeedButton2" << QAccessible::Button << "Encore : un nouveau triangle"
                            << "Tirer un nouveau triangle et recommencer, une fois l'exercice fini";
    QTest::newRow("Aide") << "SpeedButton3" << QAccessible::Button << "Aide"
                          << "Ouvrir l'aide dans une fenêtre à côté de l'exercice";
    QTest::newRow("results") << "GroupBox1" << QAccessible::Grouping << "Résultats"
                             << "Chaque triangle réussi est coché";
    QTest::newRow("right-angled box") << "CheckRect" << QAccessible::CheckBox << "Triangle rectangle" << "";
    QTest::newRow("isosceles box") << "CheckIso" << QAccessible::CheckBox << "Triangle isocèle" << "";
    QTest::newRow("equilateral box") << "CheckEqui" << QAccessible::CheckBox << "Triangle équilatéral" << "";
    QTest::newRow("time bar") << "BiGaugeTemps" << QAccessible::ProgressBar << "Temps écoulé"
                              << "0 seconde sur 30. Se remplit en 30 secondes dès que tu appuies sur le tableau";
    QTest::newRow("board") << "TableauBleu" << QAccessible::Canvas << "Tableau : triangle ABC à déformer"
                           << Described({60, 60}, {60, 200}, {250, 60}, 140, 236, 190);
  }

  void controlsAreNamedInFrench() {
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto form = MakeForm();
    BoxAnswerer boxes;
    // A known triangle, so that the board's description is known too.
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}));
    QAccessibleInterface* iface = Named(*form, object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(Name(iface), name);
    QCOMPARE(Description(iface), description);
    // An interface can carry the right role and name and still be flagged as hidden, so visibility
    // is checked on its own.
    QVERIFY(!iface->state().invisible);
  }

  // The words shown, as sentences rather than the lines the box breaks them
  // into: a screen reader reads a line at a time, and reads this one whole.
  void theInstructionsAreReadAsSentences() {
    auto form = MakeForm();
    QAccessibleInterface* iface = Named(*form, "Enonce");
    QCOMPARE(Name(iface), QStringLiteral("Consigne"));
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const QString first = QStringLiteral(
        "Déplace un sommet du triangle ABC, construis l'un des triangles demandés, et relâche le bouton de la "
        "souris.");
    const QString second = QStringLiteral("Tu dois réussir les 3 triangles en moins de 30 secondes.");
    const QString whole = first + ' ' + second;
    QCOMPARE(text->text(0, text->characterCount()), whole);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), whole);
    QCOMPARE(text->textAtOffset(int(first.size()) + 5, QAccessible::SentenceBoundary, &start, &end), second);
    QCOMPARE(start, int(first.size()) + 1);
    QCOMPARE(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end), QStringLiteral("Déplace"));
    QCOMPARE(text->textAfterOffset(0, QAccessible::SentenceBoundary, &start, &end), second);
    // Read on from the last piece, there is nothing more.
    QCOMPARE(ReadOn(text, QAccessible::SentenceBoundary), (QStringList{first + ' ', second}));
    QCOMPARE(ReadOn(text, QAccessible::LineBoundary), QStringList{whole});
    QCOMPARE(ReadOn(text, QAccessible::WordBoundary).join(QString()), whole);
  }

  // Whatever a screen reader can reach in the window has a name to say, but
  // for the toolkit's own inner parts (such as the instructions' viewport).
  void nothingVisibleIsLeftUnnamed() {
    auto form = MakeForm();
    QList<QAccessibleInterface*> all;
    // Collect leaves out its root, which is why "Form1" is missing from the expected list below.
    Collect(Accessible(form.get()), all);
    QStringList reached;
    for (QAccessibleInterface* iface : all) {
      // The list is already flat, so skipping a hidden object does not skip its children; each is
      // judged by its own state.
      if (iface->state().invisible) continue;
      const QString what = iface->object() ? iface->object()->objectName() : QStringLiteral("?");
      if (what.startsWith(QStringLiteral("qt_"))) continue;
      reached << what;
      const QString name = Name(iface);
      QVERIFY2(!name.isEmpty(), qPrintable("no accessible name for " + what));
      // A leading or trailing space or a leftover "&" shows that layout or shortcut markup has
      // leaked into the spoken name.
      QVERIFY2(name == name.trimmed() && !name.contains('&'), qPrintable("badly spoken name: " + name));
    }
    reached.sort();
    // Comparing the whole list catches both a control that can no longer be reached and a new one
    // that nobody has listed. Sorting first makes the result independent of the order of the tree,
    // so a new control goes in at its sorted place.
    QCOMPARE(reached, (QStringList{"BiGaugeTemps", "CheckEqui", "CheckIso", "CheckRect", "Enonce",
                                   "GroupBox1", "PanelTableau", "PanelTop", "SpeedButton1",
                                   "SpeedButton2", "SpeedButton3", "TableauBleu"}));
  }

  // The buttons' underlined letters are offered as their keys.
  void buttonsTellTheirKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Quitter") << "SpeedButton1" << "Alt+Q";
    QTest::newRow("Encore") << "SpeedButton2" << "Alt+E";
    QTest::newRow("Aide") << "SpeedButton3" << "Alt+A";
  }

  void buttonsTellTheirKeys() {
    QFETCH(QString, button);
    QFETCH(QString, keys);
    auto form = MakeForm();
    QAccessibleActionInterface* actions = Named(*form, button)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Comparing with a list of one means that a second shortcut on the same button fails the test,
    // as a missing one does.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{keys});
  }

  // The boxes say which kinds are won, through the same state a screen
  // reader reads: ticked only for the kind just built.
  void resultBoxesSayWhatIsWon_data() {
    // The rows in numbers: the first has its right angle at A. In the second CA = CB = √(100² +
    // 70²) ≈ 122.1 against AB = 200. In the third AB = 200 and the other two are ≈ 199.8, yet only
    // CheckIso is expected. The last has sides of about 200, 183.6 and 98.5, with no two alike and
    // no right angle, since 98.5² + 183.6² ≈ 43400 and not 40000.
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("c");
    QTest::addColumn<QString>("won");
    QTest::newRow("right-angled") << QPoint(60, 60) << QPoint(60, 200) << QPoint(250, 60) << "CheckRect";
    QTest::newRow("isosceles") << QPoint(60, 60) << QPoint(260, 60) << QPoint(160, 130) << "CheckIso";
    QTest::newRow("equilateral (isosceles first)")
        << QPoint(60, 200) << QPoint(260, 200) << QPoint(160, 27) << "CheckIso";
    QTest::newRow("no kind") << QPoint(60, 60) << QPoint(260, 60) << QPoint(100, 150) << "";
  }

  void resultBoxesSayWhatIsWon() {
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, c);
    QFETCH(QString, won);
    auto form = MakeForm();
    BoxAnswerer boxes;
    // All three start unticked, which proves that a tick found after ArrangeTriangle came from the
    // triangle and was not there before.
    for (const char* box : {"CheckRect", "CheckIso", "CheckEqui"}) {
      const QAccessible::State state = Named(*form, box)->state();
      QVERIFY(state.checkable);
      QVERIFY(!state.checked);
    }
    QVERIFY(ArrangeTriangle(*form, boxes, a, b, c));
    for (const char* box : {"CheckRect", "CheckIso", "CheckEqui"}) {
      // The state is a bit-field, so bool() gives QCOMPARE the same type on both sides. In the "no
      // kind" row WON matches none of the three names, so every box must stay unticked.
      QCOMPARE(bool(Named(*form, box)->state().checked), won == box);
      QCOMPARE(form->findChild<QCheckBox*>(box)->isChecked(), won == box);
    }
  }

  // In whole seconds, after the bar's name and in front of its description,
  // where Orca reads it; with no value to set, so no action to raise or
  // lower it, nor a percentage for Orca to read out as it fills.
  void theTimeBarGivesTheTimeElapsed_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("said");
    QTest::newRow("not started") << 0 << "0 seconde sur 30";
    QTest::newRow("half a second") << 1 << "0 seconde sur 30";
    QTest::newRow("a second") << 2 << "1 seconde sur 30";
    QTest::newRow("15 seconds") << 30 << "15 secondes sur 30";
    QTest::newRow("29.5 seconds") << 59 << "29 secondes sur 30";
    QTest::newRow("30 seconds") << 60 << "30 secondes sur 30";
  }

  void theTimeBarGivesTheTimeElapsed() {
    QFETCH(int, ticks);
    QFETCH(QString, said);
    auto form = MakeForm();
    BoxAnswerer boxes;
    if (ticks > 0) QTest::mouseClick(BoardOf(*form), Qt::LeftButton, {}, QPoint(5, 250));  // on no vertex
    Ticks(*form, ticks);
    QAccessibleInterface* iface = Named(*form, "BiGaugeTemps");
    QCOMPARE(form->findChild<QProgressBar*>("BiGaugeTemps")->value(), ticks);
    QCOMPARE(Name(iface), QStringLiteral("Temps écoulé"));
    QCOMPARE(iface->text(QAccessible::Value), said);
    QCOMPARE(Description(iface), said + ". Se remplit en 30 secondes dès que tu appuies sur le tableau");
    QVERIFY(!iface->valueInterface());
    const QStringList actions = iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    QVERIFY(!actions.contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(!actions.contains(QAccessibleActionInterface::decreaseAction()));
  }

  // A screen reader hears of every new place of the triangle: after a drag
  // and after a new deal, the description names the vertices where they are.
  void theBoardsDescriptionFollowsTheTriangle_data() {
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("description");
    // Lengths are spoken to the nearest pixel. With A at (100, 60), AB = √(40² + 140²) ≈ 145.6
    // gives 146. With C at (4, 4), BC = √(56² + 196²) ≈ 203.8 gives 204 and CA = √(56² + 56²) ≈
    // 79.2 gives 79.
    QTest::newRow("A dragged") << 1 << QPoint(100, 60)
                               << Described({100, 60}, {60, 200}, {250, 60}, 146, 236, 150);
    QTest::newRow("B dragged") << 2 << QPoint(250, 200)
                               << Described({60, 60}, {250, 200}, {250, 60}, 236, 140, 190);
    QTest::newRow("C dragged") << 3 << QPoint(4, 4)
                               << Described({60, 60}, {60, 200}, {4, 4}, 140, 204, 79);
  }

  void theBoardsDescriptionFollowsTheTriangle() {
    QFETCH(int, vertex);
    QFETCH(QPoint, to);
    QFETCH(QString, description);
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}));
    DragVertex(*form, vertex, to);
    // Checked before the description, so that a drag that ended elsewhere is not mistaken for a
    // wrong description.
    QCOMPARE(VertexOf(*form, vertex), to);
    QCOMPARE(Description(Named(*form, "TableauBleu")), description);
  }

  // Which vertex is held is said as it is taken, whatever takes it, and is
  // the board's description while it is held; the board's own description
  // comes back once it is let go.
  void aHeldVertexIsAnnounced_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("finger") << "finger";
    QTest::newRow("key") << "key";
  }

  void aHeldVertexIsAnnounced() {
    QFETCH(QString, by);
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}));
    HeardByScreenReader heard(form.get());
    PaintBox* board = BoardOf(*form);
    static QPointingDevice* touchScreen = QTest::createTouchDevice();
    const QPoint b(60, 200);
    if (by == "mouse") QTest::mousePress(board, Qt::LeftButton, {}, b);
    if (by == "finger") QTest::touchEvent(board, touchScreen).press(0, b + QPoint(10, -10), board);
    if (by == "key") QTest::keyClick(board, Qt::Key_B);
    QCOMPARE(form->Board().DragIndex, 2);
    QCOMPARE(Description(Named(*form, "TableauBleu")), QStringLiteral("Sommet B tenu"));
    QCOMPARE(heard.Said(), QStringList{"Sommet B tenu"});
    if (by == "mouse") QTest::mouseRelease(board, Qt::LeftButton, {}, b);
    if (by == "finger") QTest::touchEvent(board, touchScreen).release(0, b + QPoint(10, -10), board);
    if (by == "key") QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(Description(Named(*form, "TableauBleu")), Described({60, 60}, {60, 200}, {250, 60}, 140, 236, 190));
  }

  void aNewDealIsDescribed() {
    auto form = MakeForm();
    BoxAnswerer boxes;
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {60, 200}, {250, 60}));
    // The bar is full at 60 ticks; the 61st goes past it.
    Ticks(*form, 61);  // runs out, so that Encore deals again
    const QString before = Description(Named(*form, "TableauBleu"));
    QTest::mouseClick(form->findChild<QToolButton*>("SpeedButton2"), Qt::LeftButton);
    const auto& t = form->Board().Triplet;
    const auto side = [&](int i, int j) { return int(vertiso::Distance(t[i], t[j])); };
    const QString after = Description(Named(*form, "TableauBleu"));
    // The comparison below is worked out from the current triangle and would also pass if nothing
    // had been dealt. This check is what proves that Encore gave a new one.
    QVERIFY(after != before);
    QCOMPARE(after, Described(VertexOf(*form, 1), VertexOf(*form, 2), VertexOf(*form, 3),
                              side(1, 2), side(2, 3), side(3, 1)));
  }

  // The modal boxes are announced with their title and their text, without
  // the spaces that centre the text, each once: Orca says the box's name,
  // then every label whose words the name does not hold already, then the
  // description. The name holds the text, so that two boxes never look the
  // same to Orca. Their buttons are named without "&", their icon too.
  void messageBoxesAreSpokenPlainly_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("icon");
    QTest::newRow("award") << "award" << kRightAngled << "VERTISO" << QStringList{"OK"} << QStringList{};
    QTest::newRow("time-out") << "time-out"
                              << "Tu dois réussir l'exercice en moins de 30 secondes. RECOMMENCE !"
                              << "VERTISO" << QStringList{"OK"} << QStringList{};
    QTest::newRow("quit question") << "quit" << "L'exercice n'est pas terminé, veux-tu vraiment quitter ?"
                                   << "Information" << QStringList{"Oui", "Non"} << QStringList{"Information"};
  }

  void messageBoxesAreSpokenPlainly() {
    QFETCH(QString, trigger);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, icon);
    auto form = MakeForm();
    BoxAnswerer boxes(BoxAnswerer::DeclineQuestions);
    QVERIFY(ArrangeTriangle(*form, boxes, {60, 60}, {260, 60}, {100, 150}));  // no kind yet
    struct Heard {
      QString title, name, description;
      QStringList labels, buttons, pictures;
    };
    QList<Heard> heard;
    boxes.whileOpen = [&](const SeenBox&) {
      QWidget* shown = QApplication::activeModalWidget();
      QAccessibleInterface* box = Accessible(shown);
      Heard said{shown->windowTitle(), Name(box), Description(box), {}, {}, {}};
      QList<QAccessibleInterface*> all;
      Collect(box, all);
      for (QAccessibleInterface* part : all) {
        if (part->role() == QAccessible::Button) said.buttons << Name(part);
        if (part->role() == QAccessible::StaticText) said.labels << Name(part);
        if (part->role() == QAccessible::Graphic) said.pictures << Name(part);
      }
      heard << said;
    };
    if (trigger == "award") DragVertex(*form, 3, {260, 200});  // right angle at B
    if (trigger == "time-out") Ticks(*form, 61);
    if (trigger == "quit") QTest::mouseClick(form->findChild<QToolButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].title, title);  // on screen
    QCOMPARE(heard[0].name, title + " : " + text);
    QCOMPARE(heard[0].description, QString());
    QVERIFY(heard[0].labels.contains(text));
    for (const QString& label : heard[0].labels) QVERIFY2(heard[0].name.contains(label), qPrintable(label));
    QCOMPARE(heard[0].buttons, buttons);
    QCOMPARE(heard[0].pictures, icon);
  }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
