#include "window_board.h"

#include <QPainter>
#include <algorithm>

#include "colours.h"
#include "paint_box.h"
#include "screen_reader.h"

vertiso::BoardSize WindowBoard::Size() const { return {board_->width(), board_->height()}; }

// Only the part of the board that the tracings covered is put on screen again.
void WindowBoard::ShowTraced() {
  board_->Show(traced_);
  traced_ = QRect();
}

void WindowBoard::Describe(const std::string& description) {
  ::Describe(board_, QString::fromStdString(description));
}

void WindowBoard::Say(const std::string& text) { ::Say(board_, QString::fromStdString(text)); }

QFont WindowBoard::LettersFont() const {
  QFont font = board_->font();
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// As a vertex's letter, the text's top-left corner at the label's place.
void WindowBoard::Write(const vertiso::BoardLabel& label, vertiso::TColor colour) {
  QPainter painter(&board_->Canvas());
  painter.setFont(LettersFont());
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(ToQColor(colour));
  const QFontMetrics metrics = painter.fontMetrics();
  const QString text = QString::fromStdString(label.text);
  painter.drawText(QPoint(label.X, label.Y + metrics.ascent()), text);
  const int width = std::max(metrics.horizontalAdvance(text), label.Width());
  traced_ |= QRect(label.X, label.Y, width, metrics.height()).adjusted(-2, -2, 2, 2);
}

// Draws the triangle in its trace colour, and keeps a rectangle holding
// every board pixel that the drawing may have touched.
void WindowBoard::Trace(const vertiso::TTriplet& triplet, vertiso::TColor colour, int marked) {
  QPainter painter(&board_->Canvas());
  painter.setFont(LettersFont());
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(QPen(ToQColor(colour), 1));
  const QFontMetrics metrics = painter.fontMetrics();
  const int ascent = metrics.ascent();
  // One board pixel wide, a line covers the pixels just below and right of
  // its ends. On a denser screen the pen is several device pixels wide and
  // centred on its ends instead, half a board pixel up and left of those
  // pixels: moved into their middle, it covers them exactly, beside the
  // letters as on an ordinary screen, where nothing moves.
  const qreal middle = painter.device()->devicePixelRatioF() > 1 ? 0.5 : 0.0;
  const auto line = [&](QPoint from, QPoint to) {
    painter.drawLine(QPointF(from) + QPointF(middle, middle), QPointF(to) + QPointF(middle, middle));
  };

  QRect traced;
  QPoint pen(triplet[3].X, triplet[3].Y);
  for (int i = 1; i <= 3; ++i) {
    const QPoint vertex(triplet[i].X, triplet[i].Y);
    const QString name = QString::fromStdString(triplet[i].Name);
    line(pen, vertex);  // sides CA, AB, BC
    painter.drawText(vertex + QPoint(3, -3 + ascent), name);
    line(vertex - QPoint(2, 0), vertex + QPoint(2, 0));  // a plus mark 5 pixels across
    line(vertex - QPoint(0, 2), vertex + QPoint(0, 2));
    pen = vertex;
    // The sides lie between the vertices; the letter within its line's height
    // and its characters' widest advance.
    traced |= QRect(vertex - QPoint(2, 2), QSize(5, 5));
    const int letterWidth = metrics.maxWidth() * static_cast<int>(name.size());
    traced |= QRect(vertex + QPoint(3, -3), QSize(letterWidth, metrics.height()));
  }
  if (marked != 0) {
    const QPoint held(triplet[marked].X, triplet[marked].Y);
    const int r = vertiso::kHeldMarkRadius;
    const QPoint corners[] = {held + QPoint(-r, 0), held + QPoint(0, -r), held + QPoint(r, 0), held + QPoint(0, r)};
    for (int i = 0; i < 4; ++i) line(corners[i], corners[(i + 1) % 4]);
    traced |= QRect(held - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
  }
  traced_ |= traced.adjusted(-2, -2, 2, 2);  // glyphs may overhang their advance by a pixel
}
