#pragma once

// What the screen shows of the board (or of another widget), read where the
// offscreen platform keeps it: the window's backing store, as the last paint
// left it. A widget's grab() would paint the widget again, the board from its
// drawing surface, and so could not see a part never put on screen.

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "paint_box.h"

// Device pixels per logical pixel as Qt paints widgets: its painter never
// draws smaller than one device pixel per logical pixel, so below a ratio of 1
// the window is painted as at 1 (and the screen shows its top-left part).
inline qreal PaintedScale(const QWidget& widget) { return std::max<qreal>(1, widget.devicePixelRatioF()); }

// The whole window as the screen holds it, one image pixel per device pixel.
inline QImage WindowOnScreen(QWidget& window) {
  const QSize device = (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
  QImage image = window.screen()->grabWindow(window.winId(), 0, 0, window.width(), window.height()).toImage();
  if (image.size() != device) {
    // Qt 6.4's offscreen platform keeps a window's area in logical pixels, so
    // above a ratio of 1 it cuts the grab to the top-left part: read the rest
    // of the same backing store.
    if (const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice())) image = store->copy();
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// The board on screen, and where each board pixel lies on it.
struct BoardPicture {
  QImage pixels;  // device pixels, from the board's top-left corner
  qreal scale = 1;  // device pixels per board pixel
  QPointF shift;  // how far the first device pixel lies right of and below the exact corner

  // The device pixels whose centres lie in board pixel P.
  QRect DeviceArea(QPoint p) const {
    const auto first = [&](int boardPixel) { return int(std::ceil(boardPixel * scale - 0.5)); };
    return QRect(QPoint(first(p.x()), first(p.y())), QPoint(first(p.x() + 1) - 1, first(p.y() + 1) - 1));
  }
  // The device pixel under a point in board pixels (a board pixel's middle
  // is at + 0.5); black beyond the picture.
  QRgb At(QPointF boardPoint) const {
    const QPoint device(int(std::floor(boardPoint.x() * scale)), int(std::floor(boardPoint.y() * scale)));
    return pixels.rect().contains(device) ? pixels.pixel(device) : qRgb(0, 0, 0);
  }
  // Where a device pixel's middle lies in board pixels, as Qt maps a pointer
  // there.
  QPointF BoardPointOf(QPoint device) const { return (QPointF(device) + QPointF(0.5, 0.5) + shift) / scale; }
};

// Where a widget lies on screen: the device pixels from the one nearest to its
// logical top-left corner to the one nearest to its bottom-right corner, as Qt
// rounds a widget's area on screen.
inline QRect DeviceAreaOf(const QWidget& widget) {
  const qreal scale = PaintedScale(widget);
  const QRectF logical(widget.mapTo(widget.window(), QPoint(0, 0)), QSizeF(widget.size()));
  return QRect((logical.topLeft() * scale).toPoint(), (logical.bottomRight() * scale).toPoint() - QPoint(1, 1));
}

// A widget as the screen shows it, one image pixel per device pixel.
inline QImage WidgetOnScreen(QWidget& widget) {
  const QImage window = WindowOnScreen(*widget.window());
  return window.copy(DeviceAreaOf(widget) & window.rect());
}

// The board as the screen shows it.
inline BoardPicture OnScreen(QWidget& board) {
  const qreal scale = PaintedScale(board);
  const QPointF corner = QPointF(board.mapTo(board.window(), QPoint(0, 0))) * scale;
  return {WidgetOnScreen(board), scale, QPointF(DeviceAreaOf(board).topLeft()) - corner};
}

// The board's drawing surface, as the program drew on it.
inline BoardPicture OnSurface(PaintBox& board) {
  const QImage& canvas = board.Canvas();
  QImage pixels = canvas.convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1);
  return {pixels, canvas.devicePixelRatio(), {}};
}

// Paints the board from nothing, as when the window is first shown: a board
// whose size changes starts its surface again from the triangle.
inline void PaintAfresh(PaintBox& board) {
  const QSize size = board.size();
  board.resize(size + QSize(1, 1));
  board.Canvas();
  board.resize(size);
  board.repaint();
}

// How two pictures of the board differ, "" when they do not: the count of
// stale pixels, the first of them, and what is there instead.
inline QString Stale(const BoardPicture& shown, const BoardPicture& afresh, const char* where) {
  if (shown.pixels == afresh.pixels) return {};
  if (shown.pixels.size() != afresh.pixels.size())
    return QStringLiteral("the board %1 changed size; ").arg(QLatin1String(where));
  int stale = 0;
  QPoint first;
  for (int y = 0; y < shown.pixels.height(); ++y)
    for (int x = 0; x < shown.pixels.width(); ++x)
      if (shown.pixels.pixel(x, y) != afresh.pixels.pixel(x, y) && stale++ == 0) first = QPoint(x, y);
  if (stale == 0) return {};
  const QPointF board = shown.BoardPointOf(first);
  return QStringLiteral("%1 stale pixels %2, the first at device pixel (%3, %4), board (%5, %6): #%7 where the "
                        "board painted afresh has #%8; ")
      .arg(stale)
      .arg(QLatin1String(where))
      .arg(first.x())
      .arg(first.y())
      .arg(board.x(), 0, 'f', 1)
      .arg(board.y(), 0, 'f', 1)
      .arg(shown.pixels.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
      .arg(afresh.pixels.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Compares the board, on screen and on its drawing surface, with the board
// painted afresh from its triangle; returns what differs, "" when nothing does.
inline QString StalePixels(PaintBox& board) {
  const BoardPicture screen = OnScreen(board);
  const BoardPicture surface = OnSurface(board);
  PaintAfresh(board);
  return Stale(surface, OnSurface(board), "on the drawing surface") + Stale(screen, OnScreen(board), "on screen");
}
