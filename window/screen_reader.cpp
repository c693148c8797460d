#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Orca reads an announcement when the event for it comes, a moment after it
// is made; a few are kept so that the latest ones can still be read.
constexpr qsizetype kAnnouncementsKept = 8;

// One announcement: its text never changes, so that the screen reader, which
// asks for it later, reads this one and not a later one.
class Announcement final : public QObject {
  Q_OBJECT

 public:
  Announcement(const QString& text, QObject* bar) : QObject(bar), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  const QString text_;
};

// The status bar of a window, never shown, that holds its announcements.
class AnnouncementBar final : public QWidget {
  Q_OBJECT

 public:
  explicit AnnouncementBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("AnnouncementBar"));
    hide();
  }

  QList<Announcement*> Announcements() const {
    return findChildren<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
  }

  Announcement* Add(const QString& text) {
    QList<Announcement*> kept = Announcements();
    while (kept.size() >= kAnnouncementsKept) delete kept.takeFirst();
    return new Announcement(text, this);
  }

  static AnnouncementBar* Of(QWidget* window) {
    auto* bar = window->findChild<AnnouncementBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? bar : new AnnouncementBar(window);
  }
};

class AnnouncementAccessible final : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Announcement*>(object())->Text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }
  QRect rect() const override { return {}; }
};

class AnnouncementBarAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncementBarAccessible(AnnouncementBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("Annonces") : QString();
  }
  int childCount() const override { return int(Bar()->Announcements().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<Announcement*> all = Bar()->Announcements();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(Bar()->Announcements().indexOf(child->object())) : -1;
  }

 private:
  AnnouncementBar* Bar() const { return static_cast<AnnouncementBar*>(widget()); }
};

QAccessibleInterface* AnnouncementInterfaces(const QString& className, QObject* object) {
  if (className == QLatin1String(Announcement::staticMetaObject.className()))
    return new AnnouncementAccessible(static_cast<Announcement*>(object));
  if (className == QLatin1String(AnnouncementBar::staticMetaObject.className()))
    return new AnnouncementBarAccessible(static_cast<AnnouncementBar*>(object));
  return nullptr;
}

void Drop(QAccessibleEvent*) {}

}  // namespace

void Say(QWidget* speaker, const QString& text) {
  QAccessible::installFactory(AnnouncementInterfaces);  // once, however often asked
  Announcement* announcement = AnnouncementBar::Of(speaker->window())->Add(text);
  // A notification that appears is what Orca speaks, from any window.
  QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void Describe(QWidget* widget, const QString& text) {
  WithoutNotice([&] { widget->setAccessibleDescription(text); });
}

void WithoutNotice(const std::function<void()>& change) {
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Drop);
  change();
  QAccessible::installUpdateHandler(previous);
}

#include "screen_reader.moc"
