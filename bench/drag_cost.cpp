// Drag cost: one accepted pointer move through VERTISO's own handler, erase and
// redraw included, until the board's new pixels are in the window, against the
// floor repaint: one synchronous repaint of a plain widget of the board's size,
// filled in navy, with the same picture drawn once in yellow.
//
//   drag_cost [PAIRS] [MOVES]
//   prints one line a pair, batches run alternately, VERTISO first:
//   pair=N vertiso_ns=… floor_ns=…   (each the median of MOVES timed calls)
//   then: check=ok when the board shows the last move

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board_on_screen.h"
#include "chrono_timer.h"
#include "floor_picture.h"
#include "offscreen.h"
#include "paint_box.h"
#include "tform1.h"

namespace {

qint64 Median(std::vector<qint64> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Places VERTISO's triangle where the floor's is, holding nothing after.
// With the timer off a release is not judged, so no message comes up.
void PlaceTriangle(TForm1& form, const FloorTriangle& triangle) {
  for (int number = 1; number <= 3; ++number) {
    const auto& vertex = form.Board().Triplet[number];
    form.TableauBleuMouseDown(vertex.X, vertex.Y);
    form.TimerChrono()->SetOn(false);
    const QPoint target = triangle.vertices[static_cast<std::size_t>(number - 1)];
    form.TableauBleuMouseMove(target.x(), target.y());
    form.TableauBleuMouseUp();
  }
}

bool SamePlaces(const TForm1& form, const FloorTriangle& triangle) {
  for (int number = 1; number <= 3; ++number) {
    const auto& vertex = form.Board().Triplet[number];
    if (QPoint(vertex.X, vertex.Y) != triangle.vertices[static_cast<std::size_t>(number - 1)]) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  const int pairs = argc > 1 ? std::atoi(argv[1]) : 15;
  const int moves = argc > 2 ? std::atoi(argv[2]) : 400;

  TForm1 form(nullptr, 1u);
  form.show();
  QApplication::processEvents();
  auto* board = form.findChild<PaintBox*>(QStringLiteral("TableauBleu"));
  if (!board) return 1;

  FloorTriangle triangle;
  PlaceTriangle(form, triangle);
  if (!SamePlaces(form, triangle)) {
    std::fprintf(stderr, "drag_cost: could not place the triangle\n");
    return 1;
  }

  FloorBoard floor;
  floor.resize(board->size());
  floor.pictureFont = board->font();
  floor.pictureFont.setStyleStrategy(QFont::NoAntialias);
  floor.triangle = triangle;
  floor.show();
  QApplication::processEvents();

  // C is held and goes back and forth between two pointer positions, as in
  // a slow drag; the floor draws the same two pictures in turn.
  const QPoint c = triangle.vertices[2];
  const QPoint positions[2] = {c + QPoint(3, 2), c};
  const QPoint grab = c;
  form.TableauBleuMouseDown(grab.x(), grab.y());
  form.TimerChrono()->SetOn(false);

  QElapsedTimer clock;
  std::vector<qint64> times(static_cast<std::size_t>(moves));
  const auto vertisoBatch = [&] {
    for (int k = 0; k < moves; ++k) {
      const QPoint p = positions[k % 2];
      clock.start();
      form.TableauBleuMouseMove(p.x(), p.y());
      times[static_cast<std::size_t>(k)] = clock.nsecsElapsed();
      QApplication::processEvents();  // as between two pointer events
    }
    return Median(times);
  };
  const auto floorBatch = [&] {
    for (int k = 0; k < moves; ++k) {
      floor.triangle.vertices[2] = positions[k % 2];
      clock.start();
      floor.repaint();
      times[static_cast<std::size_t>(k)] = clock.nsecsElapsed();
      QApplication::processEvents();
    }
    return Median(times);
  };

  vertisoBatch();  // warm-up: caches, glyphs, the backing stores
  floorBatch();
  for (int pair = 1; pair <= pairs; ++pair) {
    const qint64 vertisoNs = vertisoBatch();
    const qint64 floorNs = floorBatch();
    std::printf("pair=%d vertiso_ns=%lld floor_ns=%lld\n", pair, vertisoNs, floorNs);
  }

  // The window's own pixels (the offscreen platform's screen is the backing
  // store): the vertex's plus mark is at the last position, the old one is
  // gone, and the whole board shows what its canvas holds.
  const QPoint last = positions[(moves - 1) % 2];
  const QPoint other = positions[moves % 2];
  const QImage shown = WidgetOnScreen(*board);
  const bool drawn = shown.pixelColor(last + QPoint(0, 1)) == QColor(255, 255, 0);
  const bool erased = shown.pixelColor(other + QPoint(0, -2)) == QColor(0, 0, 128);
  const bool whole = shown == board->Canvas().convertToFormat(QImage::Format_RGB32);
  const bool ok = drawn && erased && whole;
  std::printf("check=%s\n", ok ? "ok" : "failed");
  return ok ? 0 : 1;
}
