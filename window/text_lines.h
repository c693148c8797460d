#pragma once

#include <QString>
#include <string>
#include <vector>

// The exercise's lines, UTF-8, as one text a widget shows line under line.
inline QString TextLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}
