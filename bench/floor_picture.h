#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <array>

// The baselines' picture: a triangle with 1-pixel sides, a plus mark on each
// vertex and its letter beside it, drawn once, the least the board must show.
struct FloorTriangle {
  std::array<QPoint, 3> vertices{QPoint(60, 200), QPoint(300, 210), QPoint(170, 40)};
};

inline void DrawFloorPicture(QPainter& painter, const FloorTriangle& triangle, const QFont& font,
                             const QColor& colour) {
  static const std::array<QString, 3> kLetters{QStringLiteral("A"), QStringLiteral("B"),
                                               QStringLiteral("C")};
  painter.setFont(font);
  painter.setPen(QPen(colour, 1));
  const int ascent = painter.fontMetrics().ascent();
  QPoint previous = triangle.vertices[2];
  for (std::size_t i = 0; i < 3; ++i) {
    const QPoint vertex = triangle.vertices[i];
    painter.drawLine(previous, vertex);
    painter.drawText(vertex + QPoint(3, ascent - 3), kLetters[i]);
    painter.drawLine(vertex - QPoint(2, 0), vertex + QPoint(2, 0));
    painter.drawLine(vertex - QPoint(0, 2), vertex + QPoint(0, 2));
    previous = vertex;
  }
}

// A plain widget that fills itself in navy and draws the picture in yellow.
class FloorBoard : public QWidget {
 public:
  explicit FloorBoard(QWidget* parent = nullptr) : QWidget(parent) {}

  FloorTriangle triangle;
  QFont pictureFont;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 128));
    DrawFloorPicture(painter, triangle, pictureFont, QColor(255, 255, 0));
  }
};
