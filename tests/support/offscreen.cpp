/*
 * Sets Qt's platform through the environment and puts a filter in front of the message handler
 * already installed.
 */
#include "offscreen.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousHandler = nullptr;

void DropFixedSizeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  previousHandler(type, context, message);
}

}  // namespace

void UseOffscreenPlatform() {
  // A variable set but empty counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  previousHandler = qInstallMessageHandler(DropFixedSizeWarnings);
}
