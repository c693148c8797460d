/*
 * Adjusts Qt's scale by rewriting QT_SCALE_FACTOR in the process's own environment.
 */
#include "screen_scale.h"

#include <QByteArray>
#include <QtGlobal>

void KeepScaleFactorAtLeastOne() {
  bool isNumber = false;
  const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&isNumber);
  if (isNumber && factor < 1) qputenv("QT_SCALE_FACTOR", "1");
}

void ScaleWindowBy(double times) {
  if (times == 1) return;
  bool isNumber = false;
  const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&isNumber);
  // With 1.5 already set, 2 times gives 3; an unset or unreadable factor counts as 1.
  qputenv("QT_SCALE_FACTOR", QByteArray::number((isNumber ? factor : 1.0) * times));
}
