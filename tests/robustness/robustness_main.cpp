// Runs the robustness tests inside one QApplication on Qt's offscreen
// platform, unless another platform is asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include "offscreen.h"

int main(int argc, char** argv) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  // Windows come and go during a run; closing the last one must not end
  // every event loop, the message boxes' included.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
