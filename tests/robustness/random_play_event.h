#pragma once

// One action of the random play: a pupil's (or a careless system's) on the
// real window, as the generator draws it and the driver sends it.

#include <Qt>
#include <string>

namespace random_play {

enum class Kind {
  Press,       // a real button press at a board point (x, y)
  Release,     // a real button release at (x, y)
  Move,        // a real pointer move to (x, y), with or without buttons down
  FarPress,    // a press sent straight to the board, beyond any screen
  FarMove,
  FarRelease,
  CallDown,    // the public handlers, with 32-bit coordinates
  CallMove,
  CallUp,
  Tick,
  Encore,      // via: 0 mouse click, 1 Alt+E, 2 programmatic click
  Help,        // via as for Encore, Alt+A
  HelpClose,
  Close,       // via: 0 mouse click on "&Quitter", 1 Alt+Q, 2 close(), 3 the window system
  Resize,      // via: 0 resize, 1 setGeometry, 2 the window system, 3 maximise, 4 normal
  TouchDown,   // finger `via` (0 or 1) comes down at (x, y) on the board
  TouchMove,   // finger `via` slides to (x, y)
  TouchUp,     // finger `via` is lifted at (x, y)
  TouchCancel, // the system cancels the touch; the fingers are then lifted
  Key,         // key `via` with modifiers `w`, pressed and let go; a repeat only when `h`
};

struct Event {
  Kind kind = Kind::Tick;
  Qt::MouseButton button = Qt::LeftButton;
  double x = 0, y = 0;
  int via = 0;
  int w = 0, h = 0;
};

// The event in words, its coordinates in full, for a trace or a failure.
std::string Describe(const Event& e);

}  // namespace random_play
