#include "bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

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

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect();
  const auto drawBevel = [&](Bevel bevel) {
    if (bevel == None) return;
    qDrawShadePanel(&painter, frame, palette(), bevel == Lowered, bevelWidth_);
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
