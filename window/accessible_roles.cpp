/*
 * Gives the window and the board their accessibility roles through a factory that Qt calls with a
 * class name; null leaves other widgets to Qt's remaining factories.
 */
#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "paint_box.h"
#include "tform1.h"

namespace {

QAccessibleInterface* WithRole(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Qt also tries base class names, so subclasses match too.
  if (className == QLatin1String(TForm1::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String(PaintBox::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Canvas);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(WithRole); }
