#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vertiso {

// Colours use the classic Windows layout: low byte red, then green, then blue.
using TColor = std::uint32_t;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clAqua = 0x00FFFF00;

constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// One vertex in board pixels: origin top left, x to the right, y downwards.
struct TGeoPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::string Name;

  friend bool operator==(const TGeoPoint&, const TGeoPoint&) = default;
};

// The three vertices A, B, C, numbered 1 to 3 as the pupil reads them.
class TTriplet {
 public:
  TGeoPoint& operator[](int number) { return points_.at(Slot(number)); }
  const TGeoPoint& operator[](int number) const { return points_.at(Slot(number)); }

  friend bool operator==(const TTriplet&, const TTriplet&) = default;

 private:
  static std::size_t Slot(int number) {
    if (number < 1 || number > 3) throw std::out_of_range("vertex number must be 1, 2 or 3");
    return static_cast<std::size_t>(number - 1);
  }

  std::array<TGeoPoint, 3> points_{};
};

// The drawing board's current size in pixels, read afresh by every rule.
struct BoardSize {
  std::int32_t W = 0;
  std::int32_t H = 0;
};

}  // namespace vertiso
