/*
 * Puts one event into a single line of English. The kind picks the wording and also decides which
 * of the event's shared fields mean anything, since via, w and h hold different things from one
 * kind to the next.
 */
#include "random_play_event.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <sstream>

namespace random_play {

namespace {

const char* ButtonName(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    case Qt::ForwardButton: return "forward";
    // The generator draws only the five buttons above; this keeps the result non-null for the
    // rest.
    default: return "other";
  }
}

}  // namespace

std::string Describe(const Event& e) {
  std::ostringstream out;
  // 17 significant digits tell any two doubles apart: at the default 6, 2147483647.5 and
  // 2147483648 would both read 2.14748e+09.
  out.precision(17);
  const auto at = [&] { out << " at (" << e.x << ", " << e.y << ")"; };
  switch (e.kind) {
    case Kind::Press: out << "press " << ButtonName(e.button); at(); break;
    case Kind::Release: out << "release " << ButtonName(e.button); at(); break;
    case Kind::Move: out << "move"; at(); break;
    case Kind::FarPress: out << "board gets press " << ButtonName(e.button); at(); break;
    case Kind::FarMove: out << "board gets move"; at(); break;
    case Kind::FarRelease: out << "board gets release " << ButtonName(e.button); at(); break;
    case Kind::CallDown: out << "TableauBleuMouseDown"; at(); break;
    case Kind::CallMove: out << "TableauBleuMouseMove"; at(); break;
    // No point here: the generator fills x and y for this kind too, but they are left out of the
    // text.
    case Kind::CallUp: out << "TableauBleuMouseUp()"; break;
    case Kind::Tick: out << "tick"; break;
    case Kind::Encore: out << "\"&Encore\" by " << (e.via == 0 ? "mouse" : e.via == 1 ? "Alt+E" : "click()"); break;
    case Kind::Help: out << "\"&Aide\" by " << (e.via == 0 ? "mouse" : e.via == 1 ? "Alt+A" : "click()"); break;
    case Kind::HelpClose: out << "help closed"; break;
    case Kind::Close:
      out << "close by "
          << (e.via == 0 ? "mouse on \"&Quitter\"" : e.via == 1 ? "Alt+Q" : e.via == 2 ? "close()" : "window system");
      break;
    case Kind::Resize:
      out << (e.via == 3 ? "maximise" : e.via == 4 ? "show normal" : "resize to ");
      // The generator draws w and h for all five ways; for 3 and 4 they are not printed.
      if (e.via < 3)
        out << e.w << " x " << e.h << (e.via == 0 ? " (resize)" : e.via == 1 ? " (setGeometry)" : " (window system)");
      break;
    case Kind::TouchDown: out << "finger " << e.via << " down"; at(); break;
    case Kind::TouchMove: out << "finger " << e.via << " slides"; at(); break;
    case Kind::TouchUp: out << "finger " << e.via << " up"; at(); break;
    case Kind::TouchCancel: out << "touch cancelled"; break;
    case Kind::Key:
      // A key event keeps its key code in via, its modifier bits in w and the repeat flag in h, so
      // Key_Left with ShiftModifier reads "key Shift+Left".
      out << (e.h ? "repeat of key " : "key ")
          << QKeySequence(QKeyCombination(Qt::KeyboardModifiers(e.w), Qt::Key(e.via))).toString().toStdString();
      break;
  }
  return out.str();
}

}  // namespace random_play
