#pragma once

namespace vertiso {

// The keys that mean something on the board, as each front-end names them;
// what they mean is the pupil's session's business.
enum class BoardKey { Other, A, B, C, T, Left, Right, Up, Down, Space, Enter };

struct KeyStroke {
  BoardKey key = BoardKey::Other;
  bool shift = false;
  bool command = false;   // Alt, Control or Meta held down
  bool repeated = false;  // sent again by the keyboard while held down
};

}  // namespace vertiso
