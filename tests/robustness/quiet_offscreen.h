#pragma once

// Qt's offscreen platform warns each time a window's size is fixed (every
// message box, every new window); nothing else it says is dropped.

#include <QString>
#include <QtGlobal>

namespace quiet_offscreen {

inline QtMessageHandler& Previous() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

inline void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  Previous()(type, context, message);
}

// Call before creating the QApplication; picks the offscreen platform
// unless another one is asked for.
inline void Install() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Previous() = qInstallMessageHandler(Filter);
}

}  // namespace quiet_offscreen
