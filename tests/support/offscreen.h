#pragma once

// Programs that drive the window without a display run it on Qt's offscreen
// platform. Call before the QApplication is made: it picks that platform
// unless another one is asked for, and drops the warning the platform gives
// for every window of fixed size (each message box); nothing else it says.
void UseOffscreenPlatform();
