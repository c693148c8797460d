/*
 * Registers the factories Qt asks for a widget's accessible interface. WithRole answers for the
 * window, the help and the board; the other four come from the headers of their widgets.
 */
#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "help_page_text.h"
#include "help_viewer.h"
#include "instructions_text.h"
#include "paint_box.h"
#include "result_boxes.h"
#include "tform1.h"
#include "time_bar.h"

namespace {

QAccessibleInterface* WithRole(const QString& className, QObject* object) {
  // The static_cast below holds only for widgets, and Qt asks about other objects too.
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(TForm1::staticMetaObject.className()) ||
      className == QLatin1String(HelpViewer::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String(PaintBox::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::Canvas);
  // Null leaves the object to the other factories, or to Qt's own interfaces.
  return nullptr;
}

}  // namespace

// Qt installs each factory once, however often it is asked to.
void InstallAccessibleRoles() {
  for (const QAccessible::InterfaceFactory factory :
       {WithRole, ResultBoxInterface, TimeBarInterface, InstructionsInterface, HelpPageInterface})
    QAccessible::installFactory(factory);
}
