#pragma once

#include <QByteArray>
#include <QtGlobal>

// The in-process benchmarks run on Qt's offscreen platform unless told otherwise.
inline void UseOffscreenByDefault() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
