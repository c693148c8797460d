#include "help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>
#include <QVBoxLayout>

#include "accessible_roles.h"
#include "help_page.h"
#include "settings_window.h"

namespace {

// Lays out every picture of the page as an empty spot, without reading it:
// the toolkit's own picture handling would open any file the page names.
class BlankPictures final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  using QObject::QObject;

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {}; }
  void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

// A document that never fetches anything it refers to, be it on this
// computer, on the network or embedded: the page is all there is to show.
class SealedDocument final : public QTextDocument {
 public:
  explicit SealedDocument(QObject* parent) : QTextDocument(parent) {
    documentLayout()->registerHandler(QTextFormat::ImageObject, new BlankPictures(this));
  }

 protected:
  QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

// The one link that leaves the page: the teacher's settings window.
const QUrl kSettingsLink(QStringLiteral("vertiso:reglages"));

// True for a link to a named place of the page itself, such as "#temps".
bool IsPlaceInPage(const QUrl& link) {
  return link.hasFragment() && link.adjusted(QUrl::RemoveFragment).isEmpty();
}

QString Notice(const QString& what, const QString& path) {
  return QStringLiteral("<h2>Aide de VERTISO</h2><p>%1</p><p><b>%2</b></p>"
                        "<p>L'exercice continue : tu peux fermer cette fenêtre.</p>")
      .arg(what.toHtmlEscaped(), path.toHtmlEscaped());
}

// The page to show for the help file: its own text, read as UTF-8, or a
// notice saying why it cannot be shown.
QString PageFor(const QString& path, vertiso::TimeLimit limit) {
  const QFileInfo info(path);
  if (!info.exists()) return Notice(QStringLiteral("Le fichier d'aide est introuvable :"), path);
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    return Notice(QStringLiteral("Le fichier d'aide ne peut pas être lu :"), path);
  return QString::fromStdString(vertiso::HelpPageFor(file.readAll().toStdString(), limit, vertiso::Edition::Desktop));
}

// The area that shows the page, in a size a pupil reads with ease; it hands
// every link clicked to its window instead of following it.
QTextBrowser* NewPageArea(QWidget* parent) {
  // Before the page exists: Qt keeps the first interface it makes for a widget.
  InstallAccessibleRoles();
  auto* text = new QTextBrowser(parent);
  text->setObjectName(QStringLiteral("HelpText"));
  text->setDocument(new SealedDocument(text));
  text->document()->setDocumentMargin(14);
  QFont font = text->font();
  font.setPointSize(11);
  text->setFont(font);
  text->setOpenLinks(false);
  text->setOpenExternalLinks(false);
  // A caret that the arrows move, for a screen reader to read the page by.
  text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  text->setAccessibleName(QStringLiteral("Page d'aide"));
  return text;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), text_(NewPageArea(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("VERTISO - Aide"));
  setAttribute(Qt::WA_QuitOnClose, false);  // the exercise's window alone decides
  resize(520, 440);
  connect(text_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

HelpViewer* HelpViewer::Open(QWidget* owner, const QString& helpFilePath, vertiso::TimeLimit limit) {
  auto* viewer = owner->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
  if (viewer == nullptr) viewer = new HelpViewer(owner);
  viewer->ShowContents(helpFilePath, limit);
  return viewer;
}

void HelpViewer::ShowContents(const QString& helpFilePath, vertiso::TimeLimit limit) {
  text_->setHtml(PageFor(helpFilePath, limit));
  text_->verticalScrollBar()->setValue(0);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// Any other link that leaves the page, whatever its kind, is ignored.
void HelpViewer::FollowLink(const QUrl& link) {
  if (link == kSettingsLink) SettingsWindow::Open(this);
  if (IsPlaceInPage(link)) text_->scrollToAnchor(link.fragment());
}

#include "help_viewer.moc"
