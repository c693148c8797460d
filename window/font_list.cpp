/*
 * Fills Qt's shared font list through std::async.
 */
#include "font_list.h"

#include <QFontDatabase>

std::future<void> ReadInstalledFontsAside() {
  // Dropping the returned future blocks until families() ends.
  return std::async(std::launch::async, [] { QFontDatabase::families(); });
}
