#include "fonts.h"

#include <QFont>
#include <QWidget>

void UseMetricCompatibleFonts() {
  // Windows' System font is a bold proportional sans; Liberation Sans has
  // Arial's metrics and keeps the captions within their designed widths.
  QFont::insertSubstitutions(QStringLiteral("System"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

void ApplyFontPixelHeights(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    const QVariant height = widget->property("fontPixelHeight");
    if (!height.isValid()) continue;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
    widget->setFont(font);
  }
}
