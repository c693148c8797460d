/*
 * Edits the process environment, which Qt reads at start-up.
 */
#include "screen_scale.h"

#include <QByteArray>
#include <QtGlobal>

void KeepScaleFactorAtLeastOne() {
  bool isNumber = false;
  const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&isNumber);
  // 0.75 becomes 1; an unset or non-numeric value stays untouched.
  if (isNumber && factor < 1) qputenv("QT_SCALE_FACTOR", "1");
}
