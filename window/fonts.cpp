#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <initializer_list>

namespace {

struct StandIns {
  const char* designed;
  std::initializer_list<const char*> installedInstead;  // the closest first
};

// Windows' System font is a bold proportional sans; Liberation Sans has
// Arial's metrics and keeps the captions within their designed widths, as
// Liberation Mono keeps the board's letters to Courier New's.
const StandIns kStandIns[] = {
    {"System", {"Liberation Sans", "DejaVu Sans"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
};

// The family to ask for by name. Asking for a family that is not installed,
// or for several, has Qt sort every font on the machine by likeness with
// fontconfig, a sizeable part of the start-up: an installed family asked for
// by its own name is found at once. That is also why the layout names its
// families in properties rather than in its fonts, which the window would
// otherwise resolve while being built. INSTALLED is QFontDatabase::families():
// QFontDatabase::hasFamily() first passes each name through fontconfig's
// substitution rules, which costs more than all the rest.
QString ScreenFamily(const QString& designed, const QStringList& installed) {
  const auto isInstalled = [&](const QString& family) { return installed.contains(family, Qt::CaseInsensitive); };
  if (isInstalled(designed)) return designed;
  for (const StandIns& standIns : kStandIns) {
    if (designed != QLatin1String(standIns.designed)) continue;
    for (const char* family : standIns.installedInstead)
      if (isInstalled(QLatin1String(family))) return QLatin1String(family);
  }
  return designed;  // nothing closer installed: Qt finds the nearest
}

}  // namespace

void ApplyDesignedFont(QWidget* widget) {
  const QVariant family = widget->property("fontFamily");
  const QVariant height = widget->property("fontPixelHeight");
  if (!family.isValid() && !height.isValid()) return;
  QFont font = widget->font();
  if (family.isValid()) font.setFamily(ScreenFamily(family.toString(), QFontDatabase::families()));
  if (height.isValid()) font.setPixelSize(height.toInt());
  // Setting even the same font again lays the widget's text out again.
  if (font != widget->font()) widget->setFont(font);
}

void ApplyDesignedFonts(QWidget* root) {
  ApplyDesignedFont(root);
  for (QWidget* widget : root->findChildren<QWidget*>()) ApplyDesignedFont(widget);
}
