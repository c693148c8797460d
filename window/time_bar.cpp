#include "time_bar.h"

#include <QAccessibleWidget>
#include <QProgressBar>

#include "announcements.h"

namespace {

// The bar's maximum is the count's fullest value, which the time limit sets.
vertiso::TimeLimit LimitOf(const QProgressBar* bar) {
  const int full = bar->maximum();
  return full > 2 * vertiso::TimeLimit::kMostSeconds ? vertiso::TimeLimit::None() : vertiso::TimeLimit::Seconds(full / 2);
}

class TimeBarAccessible final : public QAccessibleWidget {
 public:
  explicit TimeBarAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  QString text(QAccessible::Text t) const override {
    const auto* bar = static_cast<QProgressBar*>(widget());
    const QString time = QString::fromStdString(vertiso::announcements::Elapsed(bar->value(), LimitOf(bar)));
    if (t == QAccessible::Value) return time;
    // Orca reads a progress bar's value as a percentage only: the seconds
    // go where it reads them, in front of what the bar is for.
    if (t == QAccessible::Description) return time + QStringLiteral(". ") + widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

QAccessibleInterface* TimeBarInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QProgressBar")) return nullptr;
  return new TimeBarAccessible(static_cast<QProgressBar*>(object));
}
