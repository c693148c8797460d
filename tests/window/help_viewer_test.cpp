/*
 * Opens the help window on the real help file or on small pages written to a temporary folder,
 * then checks what its text browser shows, where it scrolls, what it refuses to load and what a
 * screen reader hears. Each test gets a fresh owner widget, and the viewer lives and dies with it.
 * The temporary folder and the URL handlers are set up once for the whole run: the picture and
 * style sheet must exist before the loading tests, and the handlers must be in place before a link
 * is clicked.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "help_links.h"
#include "help_viewer.h"
#include "read_on.h"

namespace {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else.
const QString kHelpFile = QStringLiteral(VERTISO_HELP_SOURCE);

// Enough paragraphs that the page scrolls in the viewer.
QString Filler() { return QStringLiteral("<p>Texte pour remplir la page.</p>").repeated(80); }

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

 public slots:
  // Called by name through the meta-object system, so it must stay a slot with this exact
  // signature. It is public because Qt Test would take a private slot for a test.
  void RecordOpened(const QUrl& url) { opened_ << url; }

 private slots:
  void initTestCase();
  void cleanupTestCase();
  // Runs before each row of a data-driven test, not just once per function, so rows never share a
  // viewer.
  void init();
  void cleanup();

  void showsTheHelpFileFromItsTop_data();
  void showsTheHelpFileFromItsTop();
  void everyLinkOfTheHelpFileLeadsToAPlaceInIt();
  void linkOfTheContentsBringsItsPlaceIntoView_data();
  void linkOfTheContentsBringsItsPlaceIntoView();
  void linkLeavingThePageIsIgnored_data();
  void linkLeavingThePageIsIgnored();
  void nothingOutsideThePageIsLoaded_data();
  void nothingOutsideThePageIsLoaded();
  void fileThatCannotBeShownIsReportedInTheWindow_data();
  void fileThatCannotBeShownIsReportedInTheWindow();
  void openingAgainReusesTheWindowAndRereadsTheFile();
  void openingAgainBringsBackAMinimisedWindow();
  void belongsToItsOwner();
  void escapeClosesTheWindow();
  void aScreenReaderReadsTheWindowAndItsPage();

 private:
  QString WritePage(const QString& html);
  // The viewer is tied to the current owner_: a second call within a test gives back the same
  // window, a call in the next test a new one.
  HelpViewer* Open(const QString& path) { return HelpViewer::Open(owner_, path); }
  // Finds the browser by its object name. The result is null if that name changes, and the callers
  // use it unchecked.
  static QTextBrowser* Text(HelpViewer* viewer) {
    return viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
  }

  QTemporaryDir dir_;
  // Replaced by init() for each test. A test that deletes it must set it back to null, because
  // cleanup() deletes it again.
  QWidget* owner_ = nullptr;
  QList<QUrl> opened_;
  // Shared by initTestCase() and cleanupTestCase(), so that each scheme taken over is also given
  // back.
  const QStringList schemes_{"http", "https", "file", "mailto"};
};

void HelpViewerTest::initTestCase() {
  QVERIFY(dir_.isValid());
  // A real, readable picture: if the viewer does not load it, that is a refusal and not a missing
  // or broken file.
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QVERIFY(picture.save(dir_.filePath("image.png")));
  // The sheet reaches the disk when this local QFile is destroyed at the end of the function,
  // before any test reads it.
  QFile sheet(dir_.filePath("style.css"));
  QVERIFY(sheet.open(QIODevice::WriteOnly));
  sheet.write("body { color: red; }");
  // Any attempt to hand a link to the desktop lands here instead.
  for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "RecordOpened");
}

void HelpViewerTest::cleanupTestCase() {
  // The handlers point to this object, so they are removed before it goes away.
  for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
}

void HelpViewerTest::init() {
  owner_ = new QWidget;
  owner_->show();
  opened_.clear();
}

// Deletes the viewer too, as a child of the owner. After belongsToItsOwner() the pointer is null
// and this does nothing.
void HelpViewerTest::cleanup() { delete owner_; }

QString HelpViewerTest::WritePage(const QString& html) {
  // Every page has the same name, so a second call in a test replaces the first page; Truncate
  // keeps no tail of a longer one. The file is closed on return, so the viewer reads it complete.
  const QString path = dir_.filePath("page.html");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write(html.toUtf8());
  return path;
}

void HelpViewerTest::showsTheHelpFileFromItsTop_data() {
  QTest::addColumn<QString>("heading");
  for (const char* heading :
       {"Aide de VERTISO", "Sommaire", "Le but de l'exercice", "Déplacer un sommet",
        "Au doigt ou au clavier", "Sur un écran tactile ou un tableau interactif", "Au clavier",
        "Les trois triangles", "Les 30 secondes", "Les boutons", "Pour l'enseignant"})
    QTest::newRow(heading) << QString::fromUtf8(heading);
}

void HelpViewerTest::showsTheHelpFileFromItsTop() {
  QFETCH(QString, heading);
  QTextBrowser* text = Text(Open(kHelpFile));
  QCOMPARE(text->verticalScrollBar()->value(), 0);
  bool found = false;
  // The whole text of a block must match and its heading level be above 0: the same words in a
  // plain paragraph or a link of the contents do not count.
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
    found = found || (block.text() == heading && block.blockFormat().headingLevel() > 0);
  QVERIFY2(found, qPrintable(heading));
}

void HelpViewerTest::everyLinkOfTheHelpFileLeadsToAPlaceInIt() {
  QTextDocument* doc = Text(Open(kHelpFile))->document();
  const QStringList links = AllLinks(doc);
  // Without a minimum, a page whose links were all lost would pass, the loop below having nothing
  // to check.
  QVERIFY(links.size() >= 6);
  for (const QString& link : links) {
    if (link == QStringLiteral("vertiso:reglages")) continue;  // the settings window: settings_window_test
    QVERIFY2(link.startsWith('#'), qPrintable(link));
    // Drops the leading # to get the place's name: "#but" must have an anchor named "but".
    QVERIFY2(!PlaceNamed(doc, link.mid(1)).isNull(), qPrintable(link));
  }
}

void HelpViewerTest::linkOfTheContentsBringsItsPlaceIntoView_data() {
  QTest::addColumn<QString>("place");
  for (const char* place : {"but", "deplacer", "clavier", "triangles", "temps", "boutons", "enseignant", "reglages"})
    QTest::newRow(place) << QString::fromLatin1(place);
}

void HelpViewerTest::linkOfTheContentsBringsItsPlaceIntoView() {
  QFETCH(QString, place);
  QTextBrowser* text = Text(Open(kHelpFile));
  // Clicks the first link to the place. It has to be visible with the page at its top, since
  // nothing scrolls to it first.
  ClickOn(text, LinkTo(text->document(), '#' + place));
  const QScrollBar* bar = text->verticalScrollBar();
  // Measured after the click, in the viewport's coordinates, so it tells where the place stands
  // once the page has scrolled.
  const QRect target = text->cursorRect(PlaceNamed(text->document(), place));
  QVERIFY(text->viewport()->rect().contains(target));
  // At the top of the view, unless the page ends before.
  QVERIFY2(target.top() <= 2 || bar->value() == bar->maximum(), qPrintable(place));
  // Proves that the page moved: a place already in view before the click would pass the checks
  // above.
  QVERIFY(bar->value() > 0);
}

void HelpViewerTest::linkLeavingThePageIsIgnored_data() {
  QTest::addColumn<QString>("href");
  QTest::newRow("web page") << "http://example.org/";
  // The rows ending in #fin name a place that the test page does have. A viewer that looked at the
  // part after # alone would jump there instead of ignoring the link.
  QTest::newRow("secure web page") << "https://example.org/#fin";
  QTest::newRow("local file") << "file:///etc/passwd";
  QTest::newRow("mail") << "mailto:eleve@example.org";
  QTest::newRow("other page, same place name") << "autre.html#fin";
  QTest::newRow("other host, same place name") << "//example.org/#fin";
}

void HelpViewerTest::linkLeavingThePageIsIgnored() {
  QFETCH(QString, href);
  // The filler pushes the place "fin" below the view, so a wrong jump would show in the scroll
  // bar. Both arguments go in with one arg() call, so a % in the address is not taken for a
  // marker.
  const QString path =
      WritePage(QStringLiteral("<p><a href=\"%1\">ailleurs</a></p>%2<h2><a name=\"fin\"></a>Fin</h2>")
                    .arg(href, Filler()));
  QTextBrowser* text = Text(Open(path));
  const QString before = text->toPlainText();
  QSignalSpy clicked(text, &QTextBrowser::anchorClicked);

  ClickOn(text, LinkTo(text->document(), href));
  // Lets anything the click has queued happen before the checks that nothing did.
  QCoreApplication::processEvents();

  QCOMPARE(clicked.size(), 1);  // the click did reach the link
  QCOMPARE(text->toPlainText(), before);
  QCOMPARE(text->verticalScrollBar()->value(), 0);
  QVERIFY(opened_.isEmpty());
}

void HelpViewerTest::nothingOutsideThePageIsLoaded_data() {
  QTest::addColumn<QString>("markup");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("reference");
  const QString image = dir_.filePath("image.png");
  const QString imageUrl = QUrl::fromLocalFile(image).toString();
  const QString sheetUrl = QUrl::fromLocalFile(dir_.filePath("style.css")).toString();
  const QString web = QStringLiteral("http://127.0.0.1:9/image.png");
  // Held as an int because a row's values must have exactly the type of their column; the style
  // sheet row casts for the same reason.
  const int picture = QTextDocument::ImageResource;
  QTest::newRow("picture, file url") << "<img src=\"%1\">" << picture << imageUrl;
  QTest::newRow("picture, absolute path") << "<img src=\"%1\">" << picture << image;
  QTest::newRow("picture, web") << "<img src=\"%1\">" << picture << web;
  QTest::newRow("style sheet, file url")
      << "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
      << int(QTextDocument::StyleSheetResource) << sheetUrl;
  const QString table = QStringLiteral("<table background=\"%1\"><tr><td>x</td></tr></table>");
  QTest::newRow("background picture, file url") << table << picture << imageUrl;
  QTest::newRow("background picture, absolute path") << table << picture << image;
}

void HelpViewerTest::nothingOutsideThePageIsLoaded() {
  QFETCH(QString, markup);
  QFETCH(int, kind);
  QFETCH(QString, reference);
  QTextBrowser* text = Text(Open(WritePage(markup.arg(reference) + "<p>texte</p>")));
  // Makes sure the page itself was shown; otherwise the missing resource below would prove
  // nothing.
  QVERIFY(text->toPlainText().contains("texte"));
  // For a resource it does not hold, the document asks the browser again, so this tests the
  // refusal itself as well as what was loaded while the page was laid out.
  QVERIFY(text->document()->resource(kind, QUrl(reference)).isNull());
}

void HelpViewerTest::fileThatCannotBeShownIsReportedInTheWindow_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("message");
  // Neither the file nor its folder exists, whereas the next row's path exists but is a folder:
  // the two failures have different messages.
  QTest::newRow("missing") << dir_.filePath("VERTISO/VERTISO.HLP")
                           << "Le fichier d'aide est introuvable :";
  QTest::newRow("a folder") << dir_.path() << "Le fichier d'aide ne peut pas être lu :";
}

void HelpViewerTest::fileThatCannotBeShownIsReportedInTheWindow() {
  QFETCH(QString, path);
  QFETCH(QString, message);
  HelpViewer* viewer = Open(path);
  const QString shown = Text(viewer)->toPlainText();
  QVERIFY2(shown.contains(message), qPrintable(shown));
  QVERIFY2(shown.contains(path), qPrintable(shown));
  QVERIFY(viewer->isVisible());
  // The failure is told in the page itself: no modal box may hold up the exercise.
  QCOMPARE(viewer->windowModality(), Qt::NonModal);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void HelpViewerTest::openingAgainReusesTheWindowAndRereadsTheFile() {
  const QString path = WritePage("<p>premier</p>" + Filler());
  HelpViewer* first = Open(path);
  QScrollBar* bar = Text(first)->verticalScrollBar();
  // Scrolled to the end first, so that the 0 checked last can come only from opening again. The
  // second page is as long as the first and could have kept the old position.
  bar->setValue(bar->maximum());
  first->hide();
  WritePage("<p>second</p>" + Filler());

  HelpViewer* second = Open(path);

  // Checked before bar is used again, since bar belongs to the first viewer.
  QCOMPARE(second, first);
  QCOMPARE(owner_->findChildren<HelpViewer*>().size(), 1);
  QVERIFY(second->isVisible());
  QVERIFY(Text(second)->toPlainText().startsWith("second"));
  QCOMPARE(bar->value(), 0);
}

// "Aide" while the help is minimised brings it back, in front.
void HelpViewerTest::openingAgainBringsBackAMinimisedWindow() {
  HelpViewer* viewer = Open(kHelpFile);
  // The window must be on screen before it is minimised, and the window manager may take a moment
  // to do that, hence the retried check below.
  QVERIFY(QTest::qWaitForWindowExposed(viewer));
  viewer->showMinimized();
  QTRY_VERIFY(viewer->isMinimized());
  QCOMPARE(Open(kHelpFile), viewer);
  QVERIFY(!viewer->isMinimized());
  QVERIFY(viewer->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(viewer));
}

void HelpViewerTest::belongsToItsOwner() {
  // A QPointer turns null when its object is destroyed, which is how the last line sees that the
  // viewer went with its owner.
  QPointer<HelpViewer> viewer = Open(kHelpFile);
  QVERIFY(viewer->isWindow());
  QCOMPARE(viewer->parentWidget(), owner_);
  QCOMPARE(viewer->windowTitle(), "VERTISO - Aide");
  delete owner_;
  // Keeps cleanup() from deleting the same widget twice.
  owner_ = nullptr;
  QVERIFY(viewer.isNull());
}

void HelpViewerTest::escapeClosesTheWindow() {
  HelpViewer* viewer = Open(kHelpFile);
  QVERIFY(QTest::qWaitForWindowActive(viewer));
  QTest::keyClick(viewer, Qt::Key_Escape);
  // Closing hides the viewer without destroying it at once: it is still asked for its state here.
  QVERIFY(!viewer->isVisible());
  QVERIFY(owner_->isVisible());
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"

// A window with its title for a name, and in it a read-only document named
// as the help page, whose text a screen reader reads whole, by paragraph, or
// by the lines the window shows, from the caret the arrows move.
void HelpViewerTest::aScreenReaderReadsTheWindowAndItsPage() {
  HelpViewer* viewer = Open(kHelpFile);
  QVERIFY(QTest::qWaitForWindowExposed(viewer));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer);
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), QStringLiteral("VERTISO - Aide"));

  QTextBrowser* page = Text(viewer);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
  QCOMPARE(iface->role(), QAccessible::Document);
  QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Page d'aide"));
  QVERIFY(iface->state().readOnly);
  QAccessibleTextInterface* text = iface->textInterface();
  QVERIFY(text);
  // Equal texts also mean equal offsets, so a position found in toPlainText() below can be passed
  // to the accessible interface.
  QCOMPARE(text->text(0, text->characterCount()), page->toPlainText());

  int start = -1, end = -1;
  QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("Aide de VERTISO\n"));
  QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("Aide"));

  // A paragraph the window wraps: its first line is the line under the
  // caret, shorter than the paragraph, and the next line follows it.
  const QString paragraph = QStringLiteral("Sur le tableau bleu, VERTISO a tracé au hasard un triangle jaune ABC.");
  const int at = int(page->toPlainText().indexOf(paragraph));
  // indexOf() gives -1 if the help's wording changes; this sentence must then be changed with it.
  QVERIFY(at > 0);
  text->setCursorPosition(at);
  QCOMPARE(page->textCursor().position(), at);
  const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
  QCOMPARE(start, at);
  // A line as long as the paragraph would mean that the window did not wrap it, and there would be
  // no second line to test.
  QVERIFY2(paragraph.startsWith(line) && line.size() < paragraph.size(), qPrintable(line));
  const QString whole = text->textAtOffset(at, QAccessible::ParagraphBoundary, &start, &end);
  QVERIFY2(whole.startsWith(paragraph), qPrintable(whole));
  QTest::keyClick(page, Qt::Key_Down);
  QVERIFY(page->textCursor().position() > at);
  const QString next = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
  // The lines must meet exactly: if the paragraph starts at 200 and its first line has 60
  // characters, the next one starts at 260.
  QCOMPARE(start, at + line.size());
  // Trimmed because the line may end with the space at which it was wrapped or with a line end.
  QVERIFY2(whole.mid(line.size()).startsWith(next.trimmed()), qPrintable(next));

  // Read on line by line, paragraph by paragraph, word by word: the whole
  // page once, and nothing after its end.
  for (const auto boundary : {QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::WordBoundary,
                              QAccessible::SentenceBoundary}) {
    const QStringList pieces = ReadOn(text, boundary);
    // Joined with nothing between them, so the pieces must carry their own spaces and line ends; a
    // gap or a piece read twice would show.
    QCOMPARE(pieces.join(QString()), page->toPlainText());
  }
}
