// The device pixels a line of the page's board covers (board.js), in
// rectangles, or as the text of a path the canvas fills at once: worked out
// here, where the code runs compiled from its first call, rather than in the
// page's script, which a slow tablet runs barely compiled for the first
// triangle. Fixed buffers, as the letters' cover.
//
// A line goes from the middle of one board pixel to the middle of another,
// one board pixel thick (`pen` device pixels) and reaching half a pen beyond
// its ends, as a square pen drawn along it would. It is walked along its
// longer axis, one device pixel a step, covering `pen` pixels across it at
// each step; steps that cover the same pixels across make one rectangle.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// A rectangle at most for each device pixel along the line: a board wider
// or taller than this many device pixels (a density of 22, larger than any
// screen a school has) has its lines end there.
constexpr int kMostRectangles = 8192;

std::int32_t rectangles[kMostRectangles * 4];
int count = 0;

// The same rectangles as a path's text, "M x y h width v height h -width z"
// each, for a canvas to fill at once; room for five digits to a number.
constexpr int kMostPathLength = kMostRectangles * 32;
char path[kMostPathLength];
int pathLength = 0;

// As the page's Math.round: halves up, towards +∞.
int Round(double x) {
  const double whole = std::floor(x);
  return static_cast<int>(x - whole >= 0.5 ? whole + 1 : whole);
}

void Add(int x, int y, int width, int height) {
  if (count == kMostRectangles) return;
  std::int32_t* rectangle = rectangles + 4 * count++;
  rectangle[0] = x;
  rectangle[1] = y;
  rectangle[2] = width;
  rectangle[3] = height;
}

void Write(char character) { path[pathLength++] = character; }

void Write(int number) {
  if (number < 0) Write('-');
  char digits[10];
  int length = 0;
  for (unsigned rest = number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
       length == 0 || rest > 0; rest /= 10) {
    digits[length++] = static_cast<char>('0' + rest % 10);
  }
  while (length > 0) Write(digits[--length]);
}

}  // namespace

extern "C" {

// The line from board pixel (fromX, fromY) to (toX, toY) at `density` device
// pixels a board pixel, inside a canvas `width` × `height` device pixels:
// how many rectangles, each x, y, width, height at RectanglesToPage().
EMSCRIPTEN_KEEPALIVE int LineRectangles(double density, int pen, int width, int height, int fromX, int fromY,
                                        int toX, int toY) {
  count = 0;
  double x0 = (fromX + 0.5) * density, y0 = (fromY + 0.5) * density;
  double x1 = (toX + 0.5) * density, y1 = (toY + 0.5) * density;
  const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
  if (steep ? y1 < y0 : x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // a along the longer axis, b across it.
  const double a0 = steep ? y0 : x0, b0 = steep ? x0 : y0, a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
  const int majorEnd = steep ? height : width, minorEnd = steep ? width : height;
  const double half = pen / 2.0;
  const double slope = a1 == a0 ? 0 : (b1 - b0) / (a1 - a0);
  const int first = std::max(0, Round(a0 - half)), last = std::min(majorEnd, Round(a1 + half));
  // The rectangle so far: steps from `start`, pixels `low` to `high` across.
  bool open = false;
  int start = first, low = 0, high = 0;
  for (int a = first; a <= last; a++) {
    const bool step = a < last;  // past the last step, the last rectangle ends
    int from = 0, to = 0;
    if (step) {
      const double middle = a + 0.5;
      const double along = middle < a0 ? a0 : middle > a1 ? a1 : middle;  // the pen stays square beyond the ends
      const int b = Round(b0 + (along - a0) * slope - half);
      from = b < 0 ? 0 : b;
      to = b + pen < minorEnd ? b + pen : minorEnd;
      if (open && from == low && to == high) continue;
    }
    if (open && high > low) {
      if (steep) Add(low, start, high - low, a - start);
      else Add(start, low, a - start, high - low);
    }
    open = step;
    start = a;
    low = from;
    high = to;
  }
  return count;
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* RectanglesToPage() { return rectangles; }

// The same line as a path: the length of its text, at PathToPage(), in UTF-8.
EMSCRIPTEN_KEEPALIVE int LinePath(double density, int pen, int width, int height, int fromX, int fromY, int toX,
                                  int toY) {
  pathLength = 0;
  const int rectangleCount = LineRectangles(density, pen, width, height, fromX, fromY, toX, toY);
  for (const std::int32_t* r = rectangles; r < rectangles + 4 * rectangleCount; r += 4) {
    if (pathLength + 32 > kMostPathLength) break;
    Write('M');
    Write(r[0]);
    Write(' ');
    Write(r[1]);
    Write('h');
    Write(r[2]);
    Write('v');
    Write(r[3]);
    Write('h');
    Write(-r[2]);
    Write('z');
  }
  return pathLength;
}

EMSCRIPTEN_KEEPALIVE const char* PathToPage() { return path; }

}  // extern "C"
