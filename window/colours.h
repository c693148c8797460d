/*
 * Converts colours both ways between Qt's QColor and the packed TColor.
 */
#pragma once

#include <QColor>

#include "geo_point.h"

inline QColor ToQColor(vertiso::TColor colour) {
  return QColor(vertiso::RedOf(colour), vertiso::GreenOf(colour), vertiso::BlueOf(colour));
}

inline vertiso::TColor ToTColor(const QColor& colour) {
  /* Red takes the lowest byte, so (255, 128, 0) gives 0x0080FF; alpha is dropped. */
  return static_cast<vertiso::TColor>(colour.red()) | static_cast<vertiso::TColor>(colour.green()) << 8 |
         static_cast<vertiso::TColor>(colour.blue()) << 16;
}
