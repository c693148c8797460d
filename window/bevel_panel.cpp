#include "bevel_panel.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void BevelPanel::setOuterBevel(Bevel bevel) {
  outer_ = bevel;
  update();
}

void BevelPanel::setInnerBevel(Bevel bevel) {
  inner_ = bevel;
  update();
}

void BevelPanel::setBevelWidth(int width) {
  bevelWidth_ = width;
  update();
}

void BevelPanel::setBorderWidth(int width) {
  borderWidth_ = width;
  update();
}

void BevelPanel::setFocusMarked(bool marked) {
  focusMarked_ = marked;
  update();
}

namespace {

// A bevel WIDTH logical pixels wide inside FRAME: light above and left, dark
// below and right when raised, the other way round when lowered. These are
// the pixels of Qt's qDrawShadePanel(), which strokes them as lines; filled
// as rectangles they cost a fraction of that, where each such stroke weighs
// on the time the window takes to appear.
void DrawBevel(QPainter& painter, QRect frame, const QPalette& palette, bool lowered, int width) {
  // In device pixels, so that the bevel stays whole pixels at any density.
  const qreal ratio = painter.device()->devicePixelRatio();
  const int x = qRound(ratio * frame.x());
  const int y = qRound(ratio * frame.y());
  const int w = int(ratio * frame.width());
  const int h = int(ratio * frame.height());
  const int lines = qRound(ratio * width);
  const QColor topLeft = lowered ? palette.dark().color() : palette.light().color();
  const QColor bottomRight = lowered ? palette.light().color() : palette.dark().color();
  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  for (int i = 0; i < lines; ++i) {
    painter.fillRect(x, y + i, w - 1 - i, 1, topLeft);
    painter.fillRect(x + i, y, 1, h - 1 - i, topLeft);
  }
  for (int i = 0; i < lines; ++i) {
    painter.fillRect(x + i, y + h - 1 - i, w - i, 1, bottomRight);
    painter.fillRect(x + w - 1 - i, y + i, 1, h - i, bottomRight);
  }
  painter.restore();
}

}  // namespace

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect();
  const auto drawBevel = [&](Bevel bevel) {
    if (bevel == None) return;
    DrawBevel(painter, frame, palette(), bevel == Lowered, bevelWidth_);
    frame.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
  };
  drawBevel(outer_);
  if (focusMarked_) {
    const int ring = borderWidth_ + (inner_ == None ? 0 : bevelWidth_);
    const QRect inside = frame.adjusted(ring, ring, -ring, -ring);
    painter.setClipRegion(QRegion(frame) - QRegion(inside));
    painter.fillRect(frame, palette().color(QPalette::Highlight));
    return;
  }
  frame.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  drawBevel(inner_);
}
