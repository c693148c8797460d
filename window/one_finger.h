#pragma once

#include <QPointF>
#include <optional>

class QTouchEvent;

// Follows one finger at a time on the board. The first finger to touch it is
// followed until it is lifted or the touch is cancelled; any other finger
// meanwhile, and any finger still down once the followed one is lifted,
// changes nothing. Only a touch screen is followed: a touchpad's points lie
// on the pad, not on the board.
class OneFinger {
 public:
  enum class Step { Nothing, Down, Move, Up, Cancel };
  struct Action {
    Step step = Step::Nothing;
    QPointF position;  // in the receiving widget's coordinates
  };

  // What the followed finger did in EVENT, a touch begin, update, end or cancel.
  Action Follow(const QTouchEvent& event);

  bool Following() const { return followed_.has_value(); }
  // Leaves the followed finger for good: it is not followed again, nor
  // taken up again, until it is lifted and comes down anew.
  void Drop() { followed_.reset(); }

 private:
  std::optional<int> followed_;  // the touch point's id
};
