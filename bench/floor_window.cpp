// The start-up and memory baseline: a minimal Qt Widgets window with the same
// kinds and number of controls as VERTISO's, doing nothing else.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>

#include "floor_picture.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.setFixedSize(587, 335);

  const char* buttonTexts[] = {"&Quitter", "&Encore", "&Aide"};
  for (int i = 0; i < 3; ++i) {
    // The window owns each button and deletes it on return from main, as it does the other
    // controls. Lefts are 3, 78 and 153, so 8 pixels separate the 67-pixel buttons.
    auto* button = new QToolButton(&window);
    button->setText(QString::fromUtf8(buttonTexts[i]));
    button->setGeometry(3 + 75 * i, 3, 67, 25);
  }

  auto* board = new FloorBoard(&window);
  board->setGeometry(22, 52, 359, 260);
  // The picture places its letters by this font's ascent, so the size also moves them. The
  // triangle keeps its default vertices, which fit in 359 by 260.
  board->pictureFont.setPixelSize(15);

  auto* results = new QGroupBox(QStringLiteral("Résultats"), &window);
  results->setGeometry(396, 45, 172, 103);
  // Qt passes the disabled state on to children, including the check boxes added below.
  results->setEnabled(false);
  const char* boxTexts[] = {"  Triangle rectangle", "  Triangle isocèle", "  Triangle équilatéral"};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(boxTexts[i]), results);
    // Relative to the group box: tops at 24, 49 and 74, the last box ending at 93 of 103.
    box->setGeometry(12, 24 + 25 * i, 157, 19);
  }

  auto* text = new QPlainTextEdit(&window);
  text->setGeometry(396, 153, 172, 145);
  text->setReadOnly(true);
  text->setPlainText(QStringLiteral("Déplace un sommet du triangle ABC, construis l'un des triangles "
                                    "demandés, et relâche le bouton de la souris."));

  auto* count = new QProgressBar(&window);
  count->setGeometry(396, 304, 173, 13);
  // No value is set, so the bar stays empty.
  count->setRange(0, 60);
  count->setTextVisible(false);

  // Shown last, so that the children appear with it.
  window.show();
  return QApplication::exec();
}
