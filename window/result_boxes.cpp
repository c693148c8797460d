#include "result_boxes.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace {

// Eats whatever a check box would tick itself on: the mouse's buttons
// (though the mouse passes through the boxes, to the group that ignores it)
// and the keys that press a button.
class KeepsTicksUnchanged final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

// Qt's own interface for a check box offers to toggle it; this one offers
// nothing, and says it is read-only.
class ResultBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ResultBoxAccessible(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<QCheckBox*>(widget())->isChecked();
    state.readOnly = true;
    return state;
  }
};

}  // namespace

QAccessibleInterface* ResultBoxInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("QCheckBox")) return nullptr;
  return new ResultBoxAccessible(static_cast<QCheckBox*>(object));
}

void MakeResultsReadOnly(QGroupBox* results) {
  auto* filter = new KeepsTicksUnchanged(results);
  for (QCheckBox* box : results->findChildren<QCheckBox*>()) {
    // Never shown pressed or under the pointer either.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(filter);
  }
}
