// The device pixels a letter's outline covers, each either in or out, for
// the page's board (board.js): the page has each letter's outline from the
// font it was built with, and the pixels are worked out here, where the code
// runs compiled from its first call, rather than in the page's script as it
// starts, or with the canvas's own font, which the browser would have to
// find, draw with and read back before the first triangle is shown. It keeps
// to fixed buffers: the page's first call compiles each function it reaches.
//
// An outline is a list of steps in font units, the y axis upwards:
// 0 x y starts a contour (closing the one before), 1 x y is a line to (x, y),
// 2 cx cy x y a quadratic curve through control point (cx, cy). A pixel is
// in where the outline, filled by the nonzero rule, covers at least 40 % of
// it: about where a font engine's edge, read at half its opacity, is.
#include <emscripten.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int kSubrows = 8;  // rows sampled in each pixel row, each covered exactly across
constexpr float kCoveredShare = 0.4F;
// A letter up to 96 pixels an em (15 board pixels at a density of 6); a
// larger one, or a longer outline, is left to the canvas's font.
constexpr int kMostRows = 128, kMostColumns = 96;
constexpr int kMostSteps = 2048;
constexpr int kMostCrossings = 16;  // in one sampled row

std::int16_t outline[kMostSteps];
int outlineLength = 0;
float crossingX[kMostRows * kSubrows][kMostCrossings];
std::int8_t crossingWay[kMostRows * kSubrows][kMostCrossings];  // +1 where the outline goes down, -1 up
std::uint8_t crossings[kMostRows * kSubrows];
float covered[kMostRows][kMostColumns];
std::int16_t cover[kMostRows * kMostColumns * 2];

float penX = 0, penY = 0;
float reachX = 0, reachY = 0;  // how far right and down the outline goes

// The edge from the pen to (x, y), where it crosses each sampled row's
// middle, kept in order along that row.
void LineTo(float x, float y) {
  const float top = std::fmin(penY, y), bottom = std::fmax(penY, y);
  for (int row = static_cast<int>(std::fmax(0.0F, std::ceil(top * kSubrows - 0.5F)));
       row < kMostRows * kSubrows && (static_cast<float>(row) + 0.5F) / kSubrows < bottom; row++) {
    const float at = (static_cast<float>(row) + 0.5F) / kSubrows;
    const float crossing = penX + (at - penY) * (x - penX) / (y - penY);
    int k = crossings[row];
    if (k == kMostCrossings) continue;
    crossings[row]++;
    for (; k > 0 && crossingX[row][k - 1] > crossing; k--) {
      crossingX[row][k] = crossingX[row][k - 1];
      crossingWay[row][k] = crossingWay[row][k - 1];
    }
    crossingX[row][k] = crossing;
    crossingWay[row][k] = y > penY ? 1 : -1;
  }
  penX = x;
  penY = y;
  reachX = std::fmax(reachX, x);
  reachY = std::fmax(reachY, y);
}

// The outline's edges in device pixels, y downwards, curves in steps of
// about a pixel; false where it reaches past the buffers.
bool Cross(float scale, float baseline) {
  float startX = 0, startY = 0;
  bool open = false;  // a contour begun, to be closed
  const auto x = [&](int i) { return static_cast<float>(outline[i]) * scale; };
  const auto y = [&](int i) { return baseline - static_cast<float>(outline[i]) * scale; };
  for (int i = 0; i + 2 < outlineLength;) {
    const int step = outline[i];
    const int end = step == 2 ? i + 5 : i + 3;
    if (end > outlineLength) break;
    for (int k = i + 1; k < end; k += 2) {
      if (x(k) < 0 || x(k) >= kMostColumns - 1 || y(k + 1) >= kMostRows - 1) return false;
    }
    if (step == 0) {
      if (open) LineTo(startX, startY);
      penX = startX = x(i + 1);
      penY = startY = y(i + 2);
      open = true;
    } else if (step == 1) {
      LineTo(x(i + 1), y(i + 2));
    } else {
      const float fromX = penX, fromY = penY, cx = x(i + 1), cy = y(i + 2), toX = x(i + 3), toY = y(i + 4);
      const int steps = 2 + static_cast<int>(std::fabs(toX - fromX) + std::fabs(toY - fromY));
      for (int s = 1; s <= steps; s++) {
        const float t = static_cast<float>(s) / static_cast<float>(steps), u = 1 - t;
        LineTo(u * u * fromX + 2 * u * t * cx + t * t * toX, u * u * fromY + 2 * u * t * cy + t * t * toY);
      }
    }
    i = end;
  }
  if (open) LineTo(startX, startY);
  return true;
}

// Adds to each pixel of its row the share of each sampled row inside the outline.
void Span(int row) {
  int winding = 0;
  for (int k = 0; k + 1 < crossings[row]; k++) {
    winding += crossingWay[row][k];
    if (winding == 0) continue;
    const float from = std::fmax(0.0F, crossingX[row][k]), to = crossingX[row][k + 1];
    for (int x = static_cast<int>(from); static_cast<float>(x) < to; x++) {
      covered[row / kSubrows][x] += (std::fmin(to, static_cast<float>(x + 1)) - std::fmax(from, static_cast<float>(x))) / kSubrows;
    }
  }
}

}  // namespace

extern "C" {

// Room for an outline of `length` numbers, which the page writes; none
// past the room there is.
EMSCRIPTEN_KEEPALIVE std::int16_t* OutlineFromPage(int length) {
  outlineLength = length < 0 ? 0 : length > kMostSteps ? kMostSteps : length;
  return outline;
}

// The pixels the outline from the page covers at `size` pixels an em, from
// the top left corner of its em box, its baseline `ascent` font units below
// it: how many, their x, y pairs row after row at CoverToPage(). None where
// the letter is larger than the room kept for it.
EMSCRIPTEN_KEEPALIVE int CoverLetter(float size, int unitsPerEm, int ascent) {
  for (std::uint8_t& count : crossings) count = 0;
  for (auto& row : covered) for (float& share : row) share = 0;
  reachX = reachY = 0;
  if (!(size > 0) || unitsPerEm <= 0) return 0;
  const float scale = size / static_cast<float>(unitsPerEm);
  if (!Cross(scale, std::round(static_cast<float>(ascent) * scale))) return 0;
  const int rows = static_cast<int>(reachY) + 1, columns = static_cast<int>(reachX) + 1;
  for (int row = 0; row < rows * kSubrows; row++) Span(row);
  int pixels = 0;
  for (int y = 0; y < rows; y++) {
    for (int x = 0; x < columns; x++) {
      if (covered[y][x] < kCoveredShare) continue;
      cover[2 * pixels] = static_cast<std::int16_t>(x);
      cover[2 * pixels + 1] = static_cast<std::int16_t>(y);
      pixels++;
    }
  }
  return pixels;
}

EMSCRIPTEN_KEEPALIVE const std::int16_t* CoverToPage() { return cover; }

}  // extern "C"
