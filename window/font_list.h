#pragma once

#include <future>

// Has Qt read the list of installed fonts on another thread, and returns at
// once. Reading it (fontconfig's settings and caches, then every font) is the
// longest step before the window can be built, and needs nothing of the
// window: the main thread meanwhile connects to the accessibility bus, which
// mostly waits. Qt's font database is shared by all threads, and a font asked
// for meanwhile waits for the list rather than reading it twice.
//
// Call once the application object exists: it is what Qt reads the fonts
// through, and Qt is done changing the environment, which fontconfig reads.
[[nodiscard]] std::future<void> ReadInstalledFontsAside();
